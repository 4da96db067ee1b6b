#include "kuchnia/rejestr_kuchni.h"

#include "common/kwoty.h"

using namespace koszty;

namespace kuchnia {

void KlawiaturaIlosci::zacznij()
{
    m_wpisane.clear();
    m_ile = QStringLiteral("1");
}

void KlawiaturaIlosci::znak(QChar c)
{
    // A quantity has one decimal point: a second one would make it no number at all.
    if (c == u'.' && m_wpisane.contains(u'.'))
        return;
    m_wpisane += c;
    m_ile = m_wpisane;
}

void KlawiaturaIlosci::C() { m_ile.clear(); }

void KlawiaturaIlosci::kasuj()
{
    m_wpisane.clear();
    m_ile.clear();
}

QString opisKonsumpcji(const QString &nazwa, const QString &ile) { return nazwa + QStringLiteral(" (X ") + ile + u')'; }

LiniaKosztu liniaKonsumpcji(const QString &nazwa, const QString &cena, const QString &ile, double stawka)
{
    const double kwota = czytajKwote(cena) * czytajKwote(ile);
    return normalizujLinieKuchni(opisKonsumpcji(nazwa, ile), kwotaTekst(kwota, SzerokoscKwoty), stawka);
}

RejestrKosztow rejestrZWierszy(const QStringList &opisy, const QStringList &kwoty, const QList<double> &stawki)
{
    RejestrKosztow r;
    for (int i = 0; i < LiczbaLinii; ++i)
        r.linie[i] = normalizujLinieKuchni(opisy.value(i), kwoty.value(i), stawki.value(i));
    return r;
}

QList<double> stawkiLinii(const RejestrKosztow &r)
{
    QList<double> stawki;
    stawki.reserve(LiczbaLinii);
    for (const LiniaKosztu &l : r.linie)
        stawki.append(l.vatProcent());
    return stawki;
}

QString tekstSumy(const QStringList &kwoty) { return kwotaTekst(sumaKwot(kwoty), SzerokoscKwoty); }

QStringList listaProduktow(const DefinicjeKonsumpcji &d)
{
    QStringList lista;
    lista.reserve(d.pozycje.size());
    for (const PozycjaKonsumpcji &p : d.pozycje)
        lista.append(tekstNaLiscie(p));
    return lista;
}

Wynik czytajDefinicjeKuchni(const QString &korzen, DefinicjeKonsumpcji &d)
{
    const QString s = sciezkaDefinicji(korzen);
    if (Wynik w = utworzDefinicjeGdyBrak(s); !w)
        return w;
    return czytajDefinicje(s, d);
}

} // namespace kuchnia
