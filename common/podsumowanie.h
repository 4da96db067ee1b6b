#pragma once
// Cost summary of a stay: gross and VAT per category over the six ledgers, by the rates 8 % and 23 %,
// and the VAT breakdown of the settlement built on it.
//
// Only lines whose rate reads as exactly 8 or exactly 23 take part; lines at any other rate or
// without a rate are in no figure here (the category view's own sum counts every line). The VAT of
// a category is computed once per rate on its gross sum (three 23 % lines of 1.00 give 0.56, not
// 3 × 0.19), each rounded to two decimals as its text shows it.
#include "common/koszty.h"

#include <array>

namespace koszty {

struct SumaKategorii {
    double brutto8 = 0, brutto23 = 0; // G8(k), G23(k): gross of the lines at 8 % and at 23 %
    double vat8 = 0, vat23 = 0;       // VAT of those sums, rounded, negative taken as 0
    double suma() const { return brutto8 + brutto23; } // S(k)
    double vat() const { return vat8 + vat23; }        // V(k)
};

struct Podsumowanie {
    std::array<SumaKategorii, LiczbaKategorii> kategorie{}; // index 0 = code 1
    int przeczytane = 0;     // categories read, in ledger order (6 unless a ledger failed)
    double razem8 = 0;       // overall gross at 8 % over the categories read
    double razem23 = 0;      // overall gross at 23 %
    double suma() const;     // S(1) + ... + S(6)
    double sumaVat() const;  // V(1) + ... + V(6)
};

// The figures of one ledger.
SumaKategorii podsumujRejestr(const RejestrKosztow &r);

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

// Lodging plus costs split by the two rates. Lodging counts in the totals only when its rate is
// exactly 8 or 23; at any other rate it has its own line (its VAT keeps its sign) and no part in
// the totals.
struct RozbicieVat {
    double noclegBrutto = 0, noclegVat = 0, noclegNetto = 0; // the lodging line
    double brutto8 = 0, vat8 = 0, netto8 = 0;                // T8, V8, N8
    double brutto23 = 0, vat23 = 0, netto23 = 0;             // T23, V23, N23
    double brutto() const { return brutto8 + brutto23; }     // "Razem" gross and "Do zapłaty"
    double vat() const { return vat8 + vat23; }
    double netto() const { return netto8 + netto23; }
};
RozbicieVat rozbicieVat(const Podsumowanie &p, double noclegBrutto, double stawkaNoclegu);

} // namespace koszty
