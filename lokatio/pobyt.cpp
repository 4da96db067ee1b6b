/*
 * Keeps the stay's texts together with the nights and total derived from them. zRekordu, ustaw and
 * ustawGoscia each end by calling przelicz, so the derived fields follow every change. The record
 * conversions write the texts over a base record. The guest conversions map the seven guest fields
 * through PolaGoscia, index i of the guest record to PolaGoscia[i].
 */
#include "lokatio/pobyt.h"

#include "common/kwoty.h"
#include "lokatio/noce.h"

namespace {
using R = RekordPobytu;
using G = RekordGoscia;

// The guest's fields in the stay record, in guest record order.
constexpr R::Pole PolaGoscia[G::LiczbaPol] = {R::Nazwisko,    R::Imie,   R::Adres,  R::Miejscowosc,
                                              R::Wojewodztwo, R::Poczta, R::Telefon};
} // namespace

Pobyt Pobyt::zRekordu(const QByteArray &rekord)
{
    const RekordPobytu r(rekord);
    Pobyt p;
    for (int i = 0; i < R::LiczbaPol; ++i)
        p.m_teksty[i] = r.tekst(R::Pole(i));
    // m_noce is still 0 here, so a record without both dates totals 0.
    p.przelicz();
    return p;
}

void Pobyt::ustaw(Pole p, const QString &t)
{
    m_teksty[p] = t;
    przelicz();
}

void Pobyt::przelicz()
{
    const QString &od = m_teksty[R::Oddaty], &doDaty = m_teksty[R::Dodaty];
    if (!od.isEmpty() && !doDaty.isEmpty()) {
        // For dates whose day numbers differ by 4, m_noce is 4 and "Ile nocy" becomes "4".
        m_noce = static_cast<double>(liczbaNocy(od, doDaty));
        m_teksty[R::Ilenocy] = QString::number(static_cast<qint64>(m_noce));
    }
    if (doDaty.isEmpty())
        m_teksty[R::Ilenocy].clear();
    // For example, 4 nights at a price text of "150" give Razem "  600.00". With an empty price,
    // Razem keeps its old text.
    if (!m_teksty[R::Cena].isEmpty())
        m_teksty[R::Razem] = kwotaTekst(m_noce * cena(), 8);
}

double Pobyt::cena() const { return zaokraglij2(czytajLiczbe(m_teksty[R::Cena])); }

QString Pobyt::cenaDoZapisu() const { return kwotaTekst(cena(), 8); }

QString Pobyt::cenaDoWydruku() const
{
    const QString &t = m_teksty[R::Cena];
    // A text such as "189..99" reads as 0, so the printout shows "    0.00" instead of the damaged
    // text.
    return t.isEmpty() || jestLiczba(t) ? t : cenaDoZapisu();
}

double Pobyt::razem() const { return czytajKwote(m_teksty[R::Razem]); }

QByteArray Pobyt::doRekorduJakWpisano(const QByteArray &podstawa) const
{
    // Every field is set over podstawa, so bytes outside the field texts keep podstawa's values.
    RekordPobytu r(podstawa);
    for (int i = 0; i < R::LiczbaPol; ++i)
        r.ustaw(R::Pole(i), m_teksty[i]);
    return r.bajty();
}

QByteArray Pobyt::doRekordu(const QByteArray &podstawa) const
{
    // Built from the as-typed record, so both conversions share one field copy; only Cena is then
    // rewritten.
    RekordPobytu r(doRekorduJakWpisano(podstawa));
    r.ustaw(R::Cena, cenaDoZapisu());
    return r.bajty();
}

Gosc Pobyt::gosc() const
{
    Gosc g;
    for (int i = 0; i < G::LiczbaPol; ++i)
        g.ustaw(G::Pole(i), m_teksty[PolaGoscia[i]]);
    return g;
}

void Pobyt::ustawGoscia(const Gosc &g)
{
    for (int i = 0; i < G::LiczbaPol; ++i)
        m_teksty[PolaGoscia[i]] = g.tekst(G::Pole(i));
    przelicz();
}
