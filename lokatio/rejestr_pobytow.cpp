#include "lokatio/rejestr_pobytow.h"

#include "browser/silnik_listy.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "lokatio/parametry_rejestru.h"

namespace {
const QString PlikNowegoWpisu = QStringLiteral("\\DANE\\wpis.dat");
const QString PlikZapamietanego = QStringLiteral("\\DANE\\wpis_pam.dat");

Wynik odszukajPobyt(const QString &baza, qint64 k, const QByteArray &przeczytany, qint64 &gdzie)
{
    // Moved meanwhile: the one entry with the same stay identifier, as the list's own delete finds it.
    return plik::odszukaj(baza, RekordPobytu::Rozmiar, k, przeczytany, silnik::tenSam(parametryRejestru(), przeczytany),
                          gdzie);
}
} // namespace

Wynik RejestrPobytow::utworzLicznik() const { return utworzLicznikGdyBrak(m_korzen, m_zestaw); }

Wynik RejestrPobytow::utworzBaze(bool &utworzono) const
{
    utworzono = false;
    if (istnieje(sciezka(m_korzen, m_zestaw.baza)))
        return Wynik::sukces();
    utworzono = true;
    return utworzBazeGdyBrak(m_korzen, m_zestaw);
}

Wynik RejestrPobytow::sprawdzCalosc() const
{
    return plik::sprawdzCalosc(sciezka(m_korzen, m_zestaw.baza), RekordPobytu::Rozmiar);
}

Wynik RejestrPobytow::czytaj(qint64 k, QByteArray &rekord) const
{
    return plik::czytaj(sciezka(m_korzen, m_zestaw.baza), RekordPobytu::Rozmiar, k, rekord);
}

Wynik RejestrPobytow::zapiszWpis(qint64 k, const QByteArray &przeczytany, const QByteArray &rekord,
                                 qint64 &gdzie) const
{
    gdzie = plik::Nieodnaleziony;
    const QString baza = sciezka(m_korzen, m_zestaw.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    if (Wynik w = odszukajPobyt(baza, k, przeczytany, gdzie); !w || gdzie < 0)
        return w;
    return plik::zapisz(baza, RekordPobytu::Rozmiar, gdzie, rekord);
}

Wynik RejestrPobytow::dopisz(const QByteArray &rekord) const
{
    const QString baza = sciezka(m_korzen, m_zestaw.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    return plik::dopisz(baza, RekordPobytu::Rozmiar, rekord);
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

Wynik RejestrPobytow::wymelduj(qint64 k, const QByteArray &przeczytany, const QByteArray &pobyt,
                               const QString &apartament, qint32 &noweId, qint64 &gdzie) const
{
    gdzie = plik::Nieodnaleziony;
    const QString baza = sciezka(m_korzen, m_zestaw.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    if (Wynik w = odszukajPobyt(baza, k, przeczytany, gdzie); !w || gdzie < 0)
        return w;
    {
        const ZestawBazy zestawArchiwum = ZestawBazy::archiwalna();
        const QString archiwum = sciezka(m_korzen, zestawArchiwum.baza);
        BlokadaPliku blokadaArchiwum(archiwum);
        if (!blokadaArchiwum.wziete())
            return blokadaArchiwum.blad(archiwum);
        if (Wynik w = plik::utworzGdyBrakPodBlokada(archiwum, pierwszyRekordBazy(zestawArchiwum)); !w)
            return w;
        if (Wynik w = plik::dopisz(archiwum, RekordPobytu::Rozmiar, pobyt); !w)
            return w;
    }
    if (Wynik w = wezIdentyfikator(noweId); !w)
        return w;
    RekordPobytu pusty;
    pusty.ustaw(RekordPobytu::Id, QString::number(noweId));
    pusty.ustaw(RekordPobytu::Apartament, apartament);
    return plik::zapisz(baza, RekordPobytu::Rozmiar, gdzie, pusty.bajty());
}
