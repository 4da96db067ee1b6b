#pragma once
// Cost ledgers of a stay and the consumption definitions: file formats shared by lokatio and kuchnia.
//
// Cost ledger: \KOSZTY\<key><suffix>, one record of exactly 76500 bytes, no header. Three consecutive
// arrays of 500 short text fields of capacity 50 (51 bytes each): descriptions at (n-1)*51, gross
// amounts at 25500 + (n-1)*51, VAT rates in percent at 51000 + (n-1)*51, for lines n = 1 to 500.
// Amounts are written "%8.2f" ("   13.00"; wider values are not cut), rates "%5.2f" (" 8.00").
// Lines are positional (line n is grid row n); a line is in use when its description is not empty.
// An empty ledger is 76500 zero bytes. lokatio leaves the rate of a free line empty, kuchnia writes
// " 0.00" there; both read as rate 0.
//
// Consumption definitions: \KOSZTY\def_konsumpcja.dat, one record of exactly 153153 bytes: three
// arrays of 1001 fields of capacity 50 (item name, gross unit price, VAT rate), texts as typed.
//
// Reading needs the whole record: a shorter (truncated) file is reported as a file error and never
// read in part, so a damaged ledger is not mistaken for a smaller bill. Writing replaces the file
// atomically with exactly one record, under the ledger's lock (common/plik_rejestru.h). Texts are cut
// to 50 characters on storing.
#include "common/wynik.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace koszty {

constexpr int PojemnoscPola = 50;
constexpr int RozmiarPola = PojemnoscPola + 1;
constexpr int LiczbaLinii = 500;
constexpr int RozmiarRejestru = 3 * LiczbaLinii * RozmiarPola;     // 76500
constexpr int LiczbaPozycji = 1001;
constexpr int RozmiarDefinicji = 3 * LiczbaPozycji * RozmiarPola;  // 153153
constexpr int SzerokoscKwoty = 8;
constexpr int SzerokoscStawki = 5;

// ---- Categories ---------------------------------------------------------------------------------

// Category codes, also the order in which every reader visits the ledgers of a stay.
enum KodKategorii { Konsumpcja = 1, Transport, Konferencje, Internet, Kawa, Inne };
constexpr int LiczbaKategorii = 6;

struct Kategoria {
    int kod;                    // 1 to 6
    QString przycisk;           // objectName of its button on the main window ("SpeedButton12")
    QString napis;              // caption of the button ("Konsumpcja")
    QString tytul;              // title of the panel view, Label23 ("Inne koszty")
    QString przyrostek;         // file-name suffix after the key ("_konsumpcja_vat.dat")
    QString naglowekOpisu;      // header of the description column ("Co podano")
    QString wierszPodsumowania; // row label in the summary view ("Sala konferencyjna")
};

// The six categories in ledger order (index 0 = code 1).
const QList<Kategoria> &kategorie();
// The category of a code 1 to 6 (a code out of range gives consumption).
const Kategoria &kategoria(int kod);

// Headers of the amount and rate columns of every category view.
inline QString naglowekBrutto() { return QStringLiteral("Brutto"); }
inline QString naglowekStawki() { return QStringLiteral("Vat [%]"); }

// ---- Ledger lines ------------------------------------------------------------------------------

// One cost line as its three texts (as stored, or as typed into the grid).
struct LiniaKosztu {
    QString opis;   // description; the line is in use when it is not empty
    QString kwota;  // gross amount text
    QString stawka; // VAT rate text in percent
    bool uzywana() const { return !opis.isEmpty(); }
    double brutto() const;     // czytajKwote(kwota): an empty or malformed text is 0
    double vatProcent() const; // czytajKwote(stawka)
    bool operator==(const LiniaKosztu &) const = default;
};

// A whole ledger: always LiczbaLinii lines, linie[n - 1] is line n.
struct RejestrKosztow {
    QList<LiniaKosztu> linie = QList<LiniaKosztu>(LiczbaLinii);
    bool operator==(const RejestrKosztow &) const = default;
};

// The 76500-byte record: zero bytes, then the fields of every line (missing lines stay empty).
QByteArray doBajtow(const RejestrKosztow &r);
// Decodes a record; bytes missing at its end read as zero (empty fields).
RejestrKosztow rejestrZBajtow(const QByteArray &rekord);

// Path of a ledger: korzen + "\KOSZTY\" + key + suffix of the category. The key is the stay
// identifier as shown beside "ID meldunku" ("1027"), or "1a" to "10a" for the kitchen's outside
// guests. An empty key (the first record of the archive) names the ledgers by their suffixes alone
// ("_konsumpcja_vat.dat").
QString sciezkaRejestru(const QString &korzen, const QString &klucz, int kodKategorii);
// Whether a key can name ledgers: a decimal identifier of at most 10 digits, "1a" to "10a", or empty.
// Keys come from stored records, and a damaged base can hold anything ("../../../x"): every ledger
// operation refuses a path not made of a valid key and a category suffix, as a file error.
bool kluczPoprawny(const QString &klucz);
// A ledger path: no ".." anywhere, and a name of a valid key followed by a category suffix; anything
// else gives the file error that names the key.
Wynik sprawdzSciezkeRejestru(const QString &sciezka);

// A grid line as lokatio's "Zapisz koszty" stores it: the description cut to 50 characters; for a
// described line the amount as "%8.2f" and the rate as "%5.2f" of their numbers (an empty amount
// becomes "    0.00", an empty rate " 0.00"); a line without description loses amount and rate.
LiniaKosztu normalizujLinie(const LiniaKosztu &komorki);
// The same for the kitchen register, whose rate is kept as a number per row: the amount as above,
// the rate "%5.2f" on every line, also a free one (" 0.00").
LiniaKosztu normalizujLinieKuchni(const QString &opis, const QString &kwota, double stawka);

// Sum of the amounts of all 500 lines, whatever their rate (the total of a category view).
double sumaKategorii(const RejestrKosztow &r);
// The same over amount texts as shown in a grid column.
double sumaKwot(const QList<QString> &kwoty);

// ---- Consumption definitions ---------------------------------------------------------------------

struct PozycjaKonsumpcji {
    QString nazwa;
    QString cena;   // gross unit price as typed
    QString stawka; // VAT rate in percent as typed
    bool operator==(const PozycjaKonsumpcji &) const = default;
};

// All 1001 entries: pozycje[k - 1] is entry k.
struct DefinicjeKonsumpcji {
    QList<PozycjaKonsumpcji> pozycje = QList<PozycjaKonsumpcji>(LiczbaPozycji);
};

QByteArray doBajtow(const DefinicjeKonsumpcji &d);
DefinicjeKonsumpcji definicjeZBajtow(const QByteArray &rekord);

QString sciezkaDefinicji(const QString &korzen); // korzen + "\KOSZTY\def_konsumpcja.dat"
Wynik utworzDefinicjeGdyBrak(const QString &sciezka); // 153153 zero bytes when missing
Wynik czytajDefinicje(const QString &sciezka, DefinicjeKonsumpcji &d); // whole record or an error
Wynik zapiszDefinicje(const QString &sciezka, const DefinicjeKonsumpcji &d);

// Text of an entry in the pick list: name + " " + price text.
QString tekstNaLiscie(const PozycjaKonsumpcji &p);
// The grid line lokatio's pick list fills for an entry and the multiplier text as typed:
// "Kawa (X2)", price × multiplier as "%8.2f", rate as "%5.2f".
LiniaKosztu liniaZDefinicji(const PozycjaKonsumpcji &p, const QString &mnoznik);

} // namespace koszty
