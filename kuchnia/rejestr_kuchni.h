#pragma once
// The kitchen's consumption register: the quantity keypad, the line a booking writes, the record the
// register's save writes, the sum, and the product list from the consumption definitions.
#include "common/koszty.h"
#include "common/plik.h"
#include "common/wynik.h"

#include <QStringList>

namespace kuchnia {

// The quantity keypad. "Wstaw" starts it with the quantity 1; the first key replaces it. "C" empties
// the shown quantity only (the next key goes on from the keys typed so far), "Kasuj ilość" empties both,
// Backspace takes back the last key. A quantity has at most 7 digits and one point.
class KlawiaturaIlosci {
public:
    static constexpr int NajwiecejCyfr = 7;
    void zacznij();
    void znak(QChar c); // "0" to "9" and "."
    void C();
    void kasuj();
    void cofnij();      // Backspace
    const QString &ile() const { return m_ile; }
    // "Ok" only with a quantity that books something: 0 (or a lone point) books nothing.
    bool gotowa() const;

private:
    QString m_wpisane;
    QString m_ile;
};

// "Kawa (X 2)".
QString opisKonsumpcji(const QString &nazwa, const QString &ile);
// The line a booking writes: the description (cut to 50), price × quantity as "%8.2f", the product's
// rate as "%5.2f". Texts that are not numbers count by their leading numeric part.
koszty::LiniaKosztu liniaKonsumpcji(const QString &nazwa, const QString &cena, const QString &ile, double stawka);

// A line above this amount is booked only after "Czy na pewno … ?".
constexpr double KwotaDoPotwierdzenia = 10000.0;
bool wymagaPotwierdzenia(const koszty::LiniaKosztu &l);
QString pytanieOKwote(const koszty::LiniaKosztu &l);

// How the kitchen stores a line it writes (the register's save): a described line's amount as
// "%8.2f", a free line without amount; every line's rate as "%5.2f", " 0.00" on a free line.
koszty::LiniaKosztu liniaKuchni(const koszty::LiniaKosztu &l);
// The sum of the amounts shown ("sumakosztow"), "%8.2f".
QString tekstSumy(const QStringList &kwoty);

// The product list: entry k = 1 to 1001 as "name price", empty entries included.
QStringList listaProduktow(const koszty::DefinicjeKonsumpcji &d);
// The consumption definitions, created when missing (153153 zero bytes), read whole. odczytany: the
// file's stamp taken before the reading, so that a change made during it is seen again.
[[nodiscard]] Wynik czytajDefinicjeKuchni(const QString &korzen, koszty::DefinicjeKonsumpcji &d,
                                          plik::Znacznik *odczytany = nullptr);

} // namespace kuchnia
