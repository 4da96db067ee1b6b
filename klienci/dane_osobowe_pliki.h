#pragma once
// The engine behind finding and erasing a guest's data: the files of a data root sorted by what their
// bytes are, and for one file what it holds about a plan and what it becomes when the plan is erased.
// One pass serves both: the search keeps the hits, the erasure also takes the new contents.
//
// The base files (the guest base, the current and archive bases of stays) are read first: what they
// tell is the pass's Kontekst (dane_osobowe_kontekst.h).
#include "browser/parametry.h"
#include "common/plik.h"
#include "klienci/dane_osobowe_kontekst.h"

#include <QByteArray>

namespace dane_osobowe {

enum class Format {
    Goscie,        // 337-byte guest records
    Pobyty,        // 819-byte stay records
    Rezerwacje,    // \KALENDOR\rezerwacje.dat: 640-byte reservations of kalendor
    Wymeldowanie,  // \DANE\wymeldowanie.dat: a check-out cut short (its stays), settled before erasing
    Roboczy,       // \DANE\spis.bak: the scratch file of either
    NotatkaPobytu, // \OPISY\<identifier>_szczegoly.dat
    Tekst,         // Windows-1250 text: notepads, apartment descriptions, cash document texts, *.txt
    Pola,          // records of short text fields: envelope settings and profiles, cash documents, ledgers
    Eksport,       // the exports of this module in \DOKUMENTY (UTF-8)
    Inny,          // anything else: searched, never changed
};

struct PlikDanych {
    QString sciezka; // on disk
    QString nazwa;   // as shown (Trafienie::plik)
    QString rola;
    Format format = Format::Inny;
    bool baza = false;      // a base file: read before every other
    bool kopia = false;     // Goscie, Pobyty: a list or remembered-entry file, not a base
    bool wpis = false;      // Goscie, Pobyty: a one-entry file (remembered or last entry)
    int rozmiarRekordu = 0; // Goscie, Pobyty, Pola
    QList<PoleListy> pola;  // Pola: the text fields of one record that may name a person
    QString id;             // NotatkaPobytu: the stay identifier of its name
    int ranga = 0;          // order of taking the locks (see uporzadkujDoBlokad)
};

// Sorts files into the order their locks are taken: kalendor's reservations, the guest base, the current
// base, the archive, then the rest by path. The suite's other holders of several locks keep it too:
// kalendor's check-in locks the reservations before the base of stays, check-out the current base
// before the archive.
void uporzadkujDoBlokad(QList<PlikDanych> &pliki);

// The files of the data root and of the root the network setting names (notes, envelopes and cash
// documents follow that setting in lokatio) when it is another existing directory. Left out: the
// copies of skrzyniak and their folder, lock files, symbolic links, and \KOSZTY (ledgers hold no
// names; the ledgers of erased stays are added by the pass). Files of an unknown kind larger than
// NajwiekszyInny are left out and named in `pominiete`.
constexpr qint64 NajwiekszyInny = 64 * 1024 * 1024;
[[nodiscard]] Wynik plikiDanych(const QString &korzen, QList<PlikDanych> &pliki, QStringList &pominiete);
// The six ledgers of a stay that exist, as files of short text fields (the descriptions).
QList<PlikDanych> rejestryPobytu(const QString &korzen, const QString &id);
// The root the network setting names when it is another existing directory, else empty.
QString korzenSieci(const QString &korzen);

// One file: what it holds about the plan and, when erasing changes it, its new content.
struct SkutekPliku {
    QList<Trafienie> trafienia;
    bool zmieniony = false; // nowe holds the new content
    bool usunac = false;    // the file goes
    QByteArray nowe;
    int zmiany = 0;         // records, lines or fields changed or removed (a removed file counts 1)
};
// A damaged file of a known kind is an error naming it; nothing is decided then.
[[nodiscard]] Wynik przejrzyjPlik(const PlikDanych &p, QByteArrayView bajty, Kontekst &k, SkutekPliku &s);

// The whole file, read; a failure names the file. czytajMapa leaves a file on a local disk mapped (its
// bytes are bajty.bajty()), which a large base is read through without a copy.
[[nodiscard]] Wynik czytajPlik(const QString &sciezka, QByteArray &bajty);
[[nodiscard]] Wynik czytajMapa(const QString &sciezka, plik::Rekordy &bajty);

// A pass over the files: the base files first, then the ledgers of the erased stays (once there are
// people to look for in them), then the rest in the order given. `dodajRejestry`: the ledgers are
// added to `pliki` (a pass over the whole root); otherwise only those listed are read.
struct Przeglad {
    QList<PlikDanych> pliki;
    QList<SkutekPliku> skutki; // one per file of `pliki`
};
[[nodiscard]] Wynik przejrzyj(const QString &korzen, const Plan &plan, QList<PlikDanych> pliki, bool dodajRejestry,
                              Przeglad &p);
// A pass over every file of the data root as it is now (plikiDanych, then przejrzyj with the ledgers).
[[nodiscard]] Wynik przejrzyjKorzen(const QString &korzen, const Plan &plan, Przeglad &p, QStringList &pominiete);

} // namespace dane_osobowe
