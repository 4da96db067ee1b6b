/*
 * Implements the kitchen register's helpers: the quantity keypad, the booking line priced from a
 * product and a typed quantity, a line's stored form, the sum text, and the reading of the
 * definitions. The keypad keeps the keys typed apart from the quantity shown, so "C" can blank the
 * display while typing goes on.
 */
#include "kuchnia/rejestr_kuchni.h"

#include "common/kwoty.h"

#include <algorithm>

using namespace koszty;

namespace kuchnia {

void KlawiaturaIlosci::zacznij()
{
    m_wpisane.clear();
    // The shown quantity starts at "1" while nothing is typed, so the first key replaces it rather
    // than following it.
    m_ile = QStringLiteral("1");
}

void KlawiaturaIlosci::znak(QChar c)
{
    // A quantity has one decimal point: a second one would make it no number at all.
    if (c == u'.' && m_wpisane.contains(u'.'))
        return;
    // Only digits count toward NajwiecejCyfr, so with "1234567" an eighth digit is refused but a
    // point is still taken.
    if (c != u'.' && std::count_if(m_wpisane.cbegin(), m_wpisane.cend(), [](QChar z) { return z.isDigit(); }) >=
                         NajwiecejCyfr)
        return;
    m_wpisane += c;
    m_ile = m_wpisane;
}

// The typed keys stay, so "25", then "C", then "3" shows "253".
void KlawiaturaIlosci::C() { m_ile.clear(); }

void KlawiaturaIlosci::kasuj()
{
    m_wpisane.clear();
    m_ile.clear();
}

void KlawiaturaIlosci::cofnij()
{
    m_wpisane.chop(1);
    m_ile = m_wpisane;
}

bool KlawiaturaIlosci::gotowa() const { return czytajKwote(m_ile) > 0; }

QString opisKonsumpcji(const QString &nazwa, const QString &ile) { return nazwa + QStringLiteral(" (X ") + ile + u')'; }

LiniaKosztu liniaKonsumpcji(const QString &nazwa, const QString &cena, const QString &ile, double stawka)
{
    // A price of "2.50" and a quantity of "3" give 7.5, written as text of width SzerokoscKwoty.
    const double kwota = czytajKwote(cena) * czytajKwote(ile);
    return normalizujLinieKuchni(opisKonsumpcji(nazwa, ile), kwotaTekst(kwota, SzerokoscKwoty), stawka);
}

bool wymagaPotwierdzenia(const LiniaKosztu &l) { return l.brutto() > KwotaDoPotwierdzenia; }

QString pytanieOKwote(const LiniaKosztu &l)
{
    return QStringLiteral("Czy na pewno wstawić „%1” na kwotę %2 zł ?").arg(l.opis, l.kwota.trimmed());
}

LiniaKosztu liniaKuchni(const LiniaKosztu &l) { return normalizujLinieKuchni(l.opis, l.kwota, l.vatProcent()); }

QString tekstSumy(const QStringList &kwoty) { return kwotaTekst(sumaKwot(kwoty), SzerokoscKwoty); }

QStringList listaProduktow(const DefinicjeKonsumpcji &d)
{
    QStringList lista;
    lista.reserve(d.pozycje.size());
    for (const PozycjaKonsumpcji &p : d.pozycje)
        lista.append(tekstNaLiscie(p));
    return lista;
}

Wynik czytajDefinicjeKuchni(const QString &korzen, DefinicjeKonsumpcji &d, plik::Znacznik *odczytany)
{
    const QString s = sciezkaDefinicji(korzen);
    // The stamp is taken before the file is created or read.
    if (odczytany)
        plik::znacznik(s, *odczytany);
    if (Wynik w = utworzDefinicjeGdyBrak(s); !w)
        return w;
    return czytajDefinicje(s, d);
}

} // namespace kuchnia
