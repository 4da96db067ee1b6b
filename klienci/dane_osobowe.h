#pragma once
// A guest's personal data across the data root: who is looked for, every place the suite holds data
// about them (the guest base, the stays of the current and archive bases, the notes of those stays, the
// reservations of kalendor, the copies of records the programs keep, and any other file that names
// them), and what erasing does to each place. The search reads and changes nothing; erasing is dane_osobowe_usuwanie.h.
#include "common/wynik.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dane_osobowe {

// A person as the owner names them: surname and first name, compared as the guest list sorts (Polish
// collation, letter case aside, blanks around ignored). A phone or an e-mail, when given, narrows the
// search to records that carry one of them (digits of a phone compared, an e-mail without case).
struct Osoba {
    QString nazwisko, imie, telefon, poczta;
    QString opis() const; // "Nowak Jan"
    bool operator==(const Osoba &) const = default;
};

// One stay picked out by itself (a stay past its retention): its identifier in one base, and its guest.
struct WskazanyPobyt {
    QString baza; // the base file as Trafienie::plik names it ("\DANE\umowy_ar.dat")
    QString id;
    Osoba osoba;
    bool operator==(const WskazanyPobyt &) const = default;
};

// What is looked for, or erased: people everywhere (their guest records, their stays with the notes of
// those stays, and what other files say of them), and single stays with their notes.
struct Plan {
    QList<Osoba> osoby;
    QList<WskazanyPobyt> pobyty;
    bool pusty() const { return osoby.isEmpty() && pobyty.isEmpty(); }
};

enum class Rodzaj {
    Gosc,       // a record of the guest base: erasing removes it
    Pobyt,      // a stay of a base: erasing replaces its personal fields, the rest stays
    KopiaWpisu, // a copy of a guest or stay record (a list file, a remembered or last entry): as its original
    Rezerwacja, // a reservation of kalendor: as a stay (kept, cancelled ones too, without the personal data)
    Notatka,    // a stay's detail note: erasing removes the file
    Wzmianka,   // a line or field of another file that names the guest: replaced where it names them
    Plik,       // a file made about the guest alone (a guest card, an export): erasing removes it
    Roboczy,    // the scratch file of sorting and deleting: erasing empties it
    InnyPlik,   // a file of a kind the programs do not know that names the guest: not changed
};

struct PoleDanych {
    QString nazwa;   // the caption ("Nazwisko", "Od daty"); empty for a line of a note
    QString wartosc;
    bool operator==(const PoleDanych &) const = default;
};

// One place that holds data about the guest.
struct Trafienie {
    Rodzaj rodzaj = Rodzaj::Gosc;
    QString plik;    // relative to the data root, as the programs spell it ("\DANE\persona.dat")
    QString rola;    // what the file is: "baza gości", "archiwum pobytów", "notatka pobytu", ...
    QString miejsce; // "rekord 3", "wiersz 5", "pole 2 rekordu 1", "bajt 120"; empty for a whole file
    QString opis;    // the place in one line, for the list
    QList<PoleDanych> dane; // what this place holds about the guest
    QString skutek;  // what erasing does here
};

// What the data root holds about the people and stays of a plan.
struct Przeszukanie {
    Plan plan;
    QList<Trafienie> trafienia;
    QStringList pominiete; // files too large to be searched, as shown
};

// Searches every file of the data root (and of the root the network setting names, when it is another)
// except the copies of skrzyniak and the lock files. A damaged file of a known kind (a record file whose
// last record is cut short, a settings record of another size) or one that cannot be read stops the
// search with its error. Nothing is written.
[[nodiscard]] Wynik znajdz(const QString &korzen, const Plan &plan, Przeszukanie &p);

// The guest of a stay (lokatio's "Dane osobowe gościa"): the surname and first name of the stay with this
// identifier in the current base (or the archive). No such stay, or one without a guest: an error
// naming the base.
[[nodiscard]] WynikZ<Osoba> osobaPobytu(const QString &korzen, const QString &id, bool archiwum);

// Texts compared as the guest list compares them: Polish collation without regard to case, blanks at
// both ends ignored.
bool takieSame(const QString &a, const QString &b);
// Whether a record with these texts belongs to the person (see Osoba).
bool nalezyDo(const Osoba &o, const QString &nazwisko, const QString &imie, const QString &telefon,
              const QString &poczta);

// The fixed text that replaces personal data.
QString usunieto(); // "usunięto"

QString nazwaRodzaju(Rodzaj r); // "gość", "pobyt", ... (the exports' kind names)

} // namespace dane_osobowe
