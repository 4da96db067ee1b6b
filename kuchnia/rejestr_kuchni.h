#pragma once
// The kitchen's consumption register: the quantity keypad, the line a booking writes, the record the
// register's save writes, the sum, and the product list from the consumption definitions.
#include "common/koszty.h"
#include "common/wynik.h"

#include <QStringList>

namespace kuchnia {

// The quantity keypad. "Wstaw" starts it with the quantity 1; the first key replaces it. "C" empties
// the shown quantity only (the next key goes on from the keys typed so far), "Kasuj ilość" empties both.
class KlawiaturaIlosci {
public:
    void zacznij();
    void znak(QChar c); // "0" to "9" and "."
    void C();
    void kasuj();
    const QString &ile() const { return m_ile; }
    bool gotowa() const { return !m_ile.isEmpty(); } // "Ok" only with a quantity shown

private:
    QString m_wpisane;
    QString m_ile;
};

// "Kawa (X 2)".
QString opisKonsumpcji(const QString &nazwa, const QString &ile);
// The line a booking writes: the description (cut to 50), price × quantity as "%8.2f", the product's
// rate as "%5.2f". Texts that are not numbers count by their leading numeric part.
koszty::LiniaKosztu liniaKonsumpcji(const QString &nazwa, const QString &cena, const QString &ile, double stawka);

// The register as the window's save writes it: row n from opisy[n-1], kwoty[n-1] and stawki[n-1]; a
// described row keeps its amount as "%8.2f", a free row loses it; every row's rate as "%5.2f" (" 0.00"
// on a free row).
koszty::RejestrKosztow rejestrZWierszy(const QStringList &opisy, const QStringList &kwoty, const QList<double> &stawki);
// The rates of a ledger's lines as numbers (an empty text is 0).
QList<double> stawkiLinii(const koszty::RejestrKosztow &r);
// The sum of the amounts shown ("sumakosztow"), "%8.2f".
QString tekstSumy(const QStringList &kwoty);

// The product list: entry k = 1 to 1001 as "name price", empty entries included.
QStringList listaProduktow(const koszty::DefinicjeKonsumpcji &d);
// The consumption definitions, created when missing (153153 zero bytes), read whole.
[[nodiscard]] Wynik czytajDefinicjeKuchni(const QString &korzen, koszty::DefinicjeKonsumpcji &d);

} // namespace kuchnia
