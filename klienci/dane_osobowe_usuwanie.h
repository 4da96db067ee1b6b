#pragma once
// Erasing a guest's personal data (or single stays past their retention) in every file of the data root,
// as one operation on what is on disk:
//  - guest records of the person leave the guest base (and its list and remembered entry);
//  - in their stays, wherever a stay record is kept, every field that names a person (first name,
//    surname, address, town, voivodeship, e-mail, phone, the four lines of remarks) becomes "usunięto",
//    zeroed first so no old character stays behind it; identifiers, apartment, dates, prices, totals and
//    the payment form stay, so settlements and cash documents still add up;
//  - the detail notes of those stays are removed; lines and fields of other files that name the person
//    are replaced by "usunięto"; guest cards and earlier exports about them are removed; the scratch file
//    of sorting is emptied when it holds them;
//  - files of kinds the programs do not know are never changed: they are named, for the owner to see to.
// Copies made by skrzyniak keep the old data until they are removed; the question says until when.
#include "klienci/dane_osobowe.h"

#include <QDateTime>

namespace dane_osobowe {

// What erasing changes, or changed, in one file.
struct ZmianaPliku {
    QString plik; // as shown
    QString rola;
    int zmiany = 0;        // records, lines or fields changed or removed
    bool wzmianki = false; // the changes are mentions in a text (not records)
    bool usuniety = false; // the file is removed
    bool oprozniony = false;
};

struct Usuniecie {
    QList<ZmianaPliku> pliki;
    QList<Trafienie> bezZmian; // places that name the guest and are not changed (files of unknown kinds)
    int gosci = 0;   // guest records removed from the guest base
    int pobytow = 0; // stays of the bases whose personal data goes
    int zmiany() const;
    bool puste() const { return pliki.isEmpty(); }
};

// What erasing the plan would change now; nothing is written. A damaged file stops it with its error.
[[nodiscard]] Wynik przygotujUsuniecie(const QString &korzen, const Plan &plan, Usuniecie &u);

// The time of the oldest copy of this data root in skrzyniak's folder (kept in \Admini\skrzyniak.dat);
// a copy that does not say which data root it is of counts as one. No folder chosen or no copy there:
// an invalid time.
[[nodiscard]] Wynik najstarszaKopia(const QString &korzen, QDateTime &kiedy);

// The question before erasing: whose data, how many records change in which files, what stays as it is,
// and until when the copies keep the data. `kopia`: the oldest copy's time, invalid when there is none;
// `bladKopii`: the copy folder could not be read (the question says so).
QString pytanieOUsuniecie(const QString &czego, const Usuniecie &u, const QDateTime &kopia, bool bladKopii);

// Erases as one operation. The files that take part are those that change, and the base files always;
// their locks are taken in a fixed order (the guest base, the current base, the archive, then by path)
// and held while every file is read again from disk, checked and written. A file that is damaged or
// cannot be read, or a lock that cannot be had, stops it before anything is written, and the error
// names the file. When a write fails, the files written before it stay erased (`wykonane` lists them)
// and the error names the file. A line goes to the log in \ADMINI\ with the time and the counts, never
// whose data: `powod` says why ("na żądanie gościa").
[[nodiscard]] Wynik usun(const QString &korzen, const Plan &plan, const QDateTime &teraz, const QString &powod,
                         Usuniecie &wykonane);

// The log of erasures: korzen + "\ADMINI\usuwanie_danych.dat" (Windows-1250 lines).
QString sciezkaDziennika(const QString &korzen);

// "1 rekord", "3 rekordy", "12 rekordów".
QString liczba(int n, const QString &jeden, const QString &kilka, const QString &wiele);

} // namespace dane_osobowe
