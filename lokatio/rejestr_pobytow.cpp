#include "lokatio/rejestr_pobytow.h"

#include "common/plik.h"
#include "common/sciezki.h"

namespace {
const QString PlikNowegoWpisu = QStringLiteral("\\DANE\\wpis.dat");
const QString PlikZapamietanego = QStringLiteral("\\DANE\\wpis_pam.dat");

Wynik zapiszPodBlokada(const QString &sciezkaBazy, bool dopisz, qint64 k, const QByteArray &rekord)
{
    BlokadaPliku blokada(sciezkaBazy);
    if (!blokada.wziete())
        return blokada.blad(sciezkaBazy);
    if (dopisz)
        return plik::dopisz(sciezkaBazy, RekordPobytu::Rozmiar, rekord);
    return plik::zapisz(sciezkaBazy, RekordPobytu::Rozmiar, k, rekord);
}
} // namespace

Wynik RejestrPobytow::otworz(bool &utworzono) const
{
    utworzono = false;
    if (Wynik w = utworzLicznikGdyBrak(m_korzen, m_zestaw); !w)
        return w;
    if (istnieje(sciezka(m_korzen, m_zestaw.baza)))
        return Wynik::sukces();
    utworzono = true;
    return utworzBazeGdyBrak(m_korzen, m_zestaw);
}

Wynik RejestrPobytow::czytaj(qint64 k, QByteArray &rekord) const
{
    return plik::czytaj(sciezka(m_korzen, m_zestaw.baza), RekordPobytu::Rozmiar, k, rekord);
}

Wynik RejestrPobytow::zapisz(qint64 k, const QByteArray &rekord) const
{
    return zapiszPodBlokada(sciezka(m_korzen, m_zestaw.baza), false, k, rekord);
}

Wynik RejestrPobytow::dopisz(const QByteArray &rekord) const
{
    return zapiszPodBlokada(sciezka(m_korzen, m_zestaw.baza), true, 0, rekord);
}

Wynik RejestrPobytow::czytajLicznik(qint32 &c) const { return ::czytajLicznik(m_korzen, m_zestaw, c); }

Wynik RejestrPobytow::wezIdentyfikator(qint32 &c) const { return ::wezIdentyfikator(m_korzen, m_zestaw, c); }

Wynik RejestrPobytow::zapiszNowyWpis(const QByteArray &rekord) const
{
    return plik::zastap(sciezka(m_korzen, PlikNowegoWpisu), rekord);
}

Wynik RejestrPobytow::zapamietaj(const QByteArray &rekord) const
{
    return plik::zastap(sciezka(m_korzen, PlikZapamietanego), rekord);
}

Wynik RejestrPobytow::czytajZapamietany(QByteArray &rekord) const
{
    return plik::czytaj(sciezka(m_korzen, PlikZapamietanego), RekordPobytu::Rozmiar, 0, rekord);
}

Wynik RejestrPobytow::doArchiwum(const QByteArray &pobyt) const
{
    const ZestawBazy archiwum = ZestawBazy::archiwalna();
    if (Wynik w = utworzBazeGdyBrak(m_korzen, archiwum); !w)
        return w;
    return zapiszPodBlokada(sciezka(m_korzen, archiwum.baza), true, 0, pobyt);
}
