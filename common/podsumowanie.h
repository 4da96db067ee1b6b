#pragma once
// Cost summary of a stay: gross and VAT per category over the six ledgers, split by VAT rate, and the
// VAT breakdown of the settlement built on it.
//
// Every line counts, whatever its rate (a line without a rate is at 0 %). The VAT of a category is
// computed once per rate on the gross sum at that rate (three 23 % lines of 1.00 give 0.56, not
// 3 × 0.19), each rounded to two decimals as its text shows it and a negative VAT taken as 0.
#include "common/koszty.h"

#include <QMap>
#include <array>

namespace koszty {

// A VAT rate in hundredths of a percent, as its two-decimal text shows it: " 8.00" is 800.
int setneStawki(double stawkaProcent);
// The rate as the settlement prints it in its breakdown: "8%", "23%", "22%", "5.5%", "0%".
QString etykietaStawki(int setne);
constexpr int Stawka8 = 800, Stawka23 = 2300;

// Gross amounts by rate (hundredths of a percent).
using BruttoWgStawek = QMap<int, double>;

struct SumaKategorii {
    BruttoWgStawek brutto; // gross of the lines by rate; a rate is here when a line in use carries it
    double bruttoWStawce(int setne) const { return brutto.value(setne); }
    double suma() const;   // S(k): every line
    double vat() const;    // V(k): the VAT of each rate's gross, added up
};

struct Podsumowanie {
    std::array<SumaKategorii, LiczbaKategorii> kategorie{}; // index 0 = code 1
    int przeczytane = 0;     // categories read, in ledger order (6 unless a ledger failed)
    BruttoWgStawek razem;    // overall gross by rate over the categories read
    double suma() const;     // S(1) + ... + S(6)
    double sumaVat() const;  // V(1) + ... + V(6)
    void dodaj(int kod, const SumaKategorii &s); // category kod (1..6) read: its figures and the overall ones
};

// The figures of one ledger, and of the six ledgers of a stay.
SumaKategorii podsumujRejestr(const RejestrKosztow &r);
Podsumowanie podsumujRejestry(const std::array<RejestrKosztow, LiczbaKategorii> &rejestry);

// Reads the six ledgers of the key in category order (it creates none). A ledger that cannot be read
// stops the summary there with its error: p holds the categories before it (p.przeczytane of them)
// and the failing category is p.przeczytane + 1.
Wynik podsumuj(const QString &korzen, const QString &klucz, Podsumowanie &p);

// ---- What the summary view shows ------------------------------------------------------------------

// Header row: "Grupa kosztów", "Suma", "Vat [PLN]".
QList<QString> naglowkiPodsumowania();

struct WierszPodsumowania {
    QString nazwa; // "Konsumpcja", "Transport", "Sala konferencyjna", "Internet", "Serwis kawowy", "Inne"
    QString suma;  // S(k), "%8.2f"
    QString vat;   // V(k), "%7.2f"
};
// Rows 1 to p.przeczytane of the grid (the rows after a failed ledger stay empty).
QList<WierszPodsumowania> wierszePodsumowania(const Podsumowanie &p);
QString tekstSumy(const Podsumowanie &p);    // "sumakosztow": S total, "%12.2f"
QString tekstSumyVat(const Podsumowanie &p); // "sumakosztowvat": V total, "%7.2f"

// ---- VAT breakdown of the settlement -----------------------------------------------------------

// One row of the breakdown: the gross at a rate, its VAT (rounded, negative taken as 0) and the net.
struct WierszStawki {
    int stawka = 0; // hundredths of a percent
    double brutto = 0, vat = 0, netto = 0;
};

// Lodging plus costs split by rate. The lodging has its own line (its VAT keeps its sign) and joins
// the row of its rate. The rows are 8 % and 23 % always, then every other rate that occurs (among the
// costs, or the lodging's rate when the lodging is not 0), in ascending order of rate.
struct RozbicieVat {
    double noclegBrutto = 0, noclegVat = 0, noclegNetto = 0; // the lodging line
    QList<WierszStawki> stawki;
    WierszStawki wiersz(int stawka) const;                    // the row of a rate (zeros when absent)
    double brutto() const;                                    // "Razem" gross and "Do zapłaty"
    double vat() const;
    double netto() const;
};
RozbicieVat rozbicieVat(const Podsumowanie &p, double noclegBrutto, double stawkaNoclegu);

} // namespace koszty
