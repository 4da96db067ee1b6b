/*
 * Holds a guest's texts in field order; conversion to and from bytes goes through RekordGoscia,
 * which writes them over a base record.
 */
#include "common/gosc.h"

Gosc Gosc::zRekordu(const QByteArray &rekord) { return zTekstow(RekordGoscia(rekord).teksty()); }

Gosc Gosc::zTekstow(const QStringList &teksty)
{
    Gosc g;
    for (int i = 0; i < RekordGoscia::LiczbaPol; ++i)
        g.m_teksty[i] = teksty.value(i);
    return g;
}

QStringList Gosc::teksty() const { return QStringList(m_teksty.begin(), m_teksty.end()); }

QByteArray Gosc::doRekordu(const QByteArray &podstawa) const
{
    RekordGoscia r(podstawa);
    r.ustawWszystkie(teksty());
    return r.bajty();
}
