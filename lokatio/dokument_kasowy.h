#pragma once
// Cash documents KP (receipt) and KW (payout): numbering files, fixed-text files, saved documents
// (*.kpw) and the amount arithmetic of the document window. No widgets here.
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kasa {

enum Rodzaj { Nieustawiony = 0, KP = 1, KW = 2 };

constexpr int LiczbaWierszy = 10;

// ---- Numbering: \DOKUMENTY\nrkp.dat / nrkw.dat, one 15-byte record --------------------------------

constexpr int RozmiarNumeracji = 15;
constexpr int PojemnoscRozszerzenia = 10;

struct Numeracja {
    static constexpr int Rozmiar = RozmiarNumeracji;
    qint32 numer = 1;      // the number the next printed document of this kind gets
    QString rozszerzenie;  // printed after the number and "/", at most 10 characters stored
    QByteArray doBajtow() const;
    static Numeracja zBajtow(const QByteArray &rekord);
};

QString sciezkaNumeracji(const QString &korzen, Rodzaj rodzaj); // \DOKUMENTY\nrkp.dat or nrkw.dat
inline PlikRekordu<Numeracja> plikNumeracji(const QString &sciezka) { return PlikRekordu<Numeracja>(sciezka); }
QString sciezkaTresci(const QString &korzen, Rodzaj rodzaj);    // \DOKUMENTY\kptresc.dat or kwtresc.dat
QString wzglednaSciezkaTresci(Rodzaj rodzaj);                   // "\DOKUMENTY\kptresc.dat" ...

// The numbering file's store: utworzGdyBrak({}) makes it with number 1 and an empty extension; a missing
// or short file does not read.
// Takes a number for a printout, under a lock between desktops: reads the record, writes it back with
// the number plus one, and gives what was read. When the file cannot be read or written back nothing
// is taken (the file is unchanged) and the error is returned.
Wynik wezNumer(const QString &sciezka, Numeracja &wziety);

// ---- Saved document *.kpw: one 4020-byte record of twenty 200-character fields ---------------------

constexpr int PojemnoscKomorki = 200;
constexpr int RozmiarKomorki = PojemnoscKomorki + 1;
constexpr int RozmiarDokumentu = 2 * LiczbaWierszy * RozmiarKomorki; // 4020

// The grid of a document: titles and amounts of rows 1 to 10 (always ten each).
struct Tabela {
    QStringList tytuly = QStringList(LiczbaWierszy);
    QStringList kwoty = QStringList(LiczbaWierszy);
    bool operator==(const Tabela &) const = default;
};

QByteArray doBajtow(const Tabela &t);          // cells cut to 200 characters
Tabela tabelaZBajtow(const QByteArray &rekord); // rekord holds at least one whole record
Wynik zapiszDokument(const QString &sciezka, const Tabela &t); // replaces the file with one record
Wynik czytajDokument(const QString &sciezka, Tabela &t);       // a file shorter than a record is an error

// ---- Amounts -------------------------------------------------------------------------------------

// Amount format of the window: two decimals, a point, right-aligned in 8 ("   12.00").
QString formatKwoty(double wartosc);
// Amount texts are numbers with a point; leading and trailing blanks are allowed and a text that is
// not wholly a number ("12..5") reads as 0.
// Amount normalisation of one cell: a text that reads as a non-zero number is written back in the
// amount format; one that reads as 0 (empty and malformed included) stays exactly as it is.
QString wyrownaj(const QString &kwota);
// Sum of the amount texts read as numbers.
double suma(const QStringList &kwoty);
// The text the cash field becomes on Enter or on leaving it: its value in the amount format.
QString wyrownajGotowke(const QString &tekst);

// ---- Fixed texts ---------------------------------------------------------------------------------

// The lines of a fixed-text file, as stored.
Wynik czytajTresci(const QString &sciezka, QStringList &linie);

// ---- Captions by kind ------------------------------------------------------------------------------

QString tytulPanelu(Rodzaj r);   // "Dowód wpłaty" / "Dowód wypłaty"
QString tytulOkna(Rodzaj r);     // "Dokument Kp" / "Dokument Kw"
QString etykietaKontrahenta(Rodzaj r); // "Od kogo" / "Komu"

} // namespace kasa
