#include "browser/silnik_listy.h"

#include "browser/porzadek_sortowania.h"
#include "common/cp1250.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

Wynik zmienionyPodczasOdczytu(const QString &s)
{
    return Wynik::blad(s, QStringLiteral("Plik został zmieniony przez inny program podczas odczytu."));
}

std::string_view widok(QByteArrayView b) { return {b.data(), size_t(b.size())}; }

// The filter rows in the code page of the records. A pattern with a character the code page lacks
// occurs in no field, so no record passes.
struct Filtr {
    QList<QByteArray> wzorce; // empty pattern: the row is satisfied
    bool zaden = false;

    Filtr(const ParametryPrzegladarki &p, const QStringList &teksty)
    {
        for (int i = 0; i < p.filtry.size() && i < teksty.size(); ++i) {
            QByteArray b;
            if (!teksty[i].isEmpty() && !doCp1250Dokladnie(teksty[i], b))
                zaden = true;
            wzorce.append(b);
        }
    }
    // SprKlucz: every pattern that is not empty occurs in its field, with case.
    bool przechodzi(const ParametryPrzegladarki &p, QByteArrayView rekord) const
    {
        if (zaden)
            return false;
        for (int i = 0; i < wzorce.size(); ++i) {
            const PoleListy &pole = p.filtry[i].pole;
            if (!wzorce[i].isEmpty() &&
                widok(bajtyPola(rekord, pole.offset, pole.pojemnosc)).find(widok(wzorce[i])) == std::string_view::npos)
                return false;
        }
        return true;
    }
};

// Writes records in the given order, runs of neighbours at once and scattered ones gathered in `bufor`.
void zapiszRekordy(plik::Zapis &z, const plik::Rekordy &r, const std::vector<qint32> &porzadek, QByteArray &bufor)
{
    constexpr qsizetype Porcja = 1 << 19;
    bufor.reserve(Porcja);
    bufor.resize(0);
    const qsizetype rozmiar = r.rozmiarRekordu();
    for (size_t i = 0; i < porzadek.size();) {
        size_t j = i + 1;
        while (j < porzadek.size() && porzadek[j] == porzadek[j - 1] + 1)
            ++j;
        const QByteArrayView ciag(r[porzadek[i]].data(), qsizetype(j - i) * rozmiar);
        if (bufor.size() + ciag.size() > Porcja) {
            z.dopisz(bufor);
            bufor.resize(0);
        }
        if (ciag.size() >= Porcja)
            z.dopisz(ciag);
        else
            bufor.append(ciag);
        i = j;
    }
    z.dopisz(bufor);
    bufor.resize(0);
}

} // namespace

void SilnikListy::otworz(const QString &korzen, const PlikiListy &pliki)
{
    m_korzen = korzen;
    m_pliki = pliki;
    m_baza.zapomnij();
    m_lista.reset();
}

Wynik SilnikListy::budujListe(int widok, const QStringList *wzorce, LinieListy &linie)
{
    linie.wyczysc(m_p.szerokoscLinii, m_p.szerokoscTekstu);
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    const QString lista = sciezka(m_korzen, m_pliki.lista);
    QStringList teksty = wzorce ? *wzorce : QStringList();
    if (std::all_of(teksty.cbegin(), teksty.cend(), [](const QString &t) { return t.isEmpty(); }))
        teksty.clear(); // a filter of empty rows lets every record through
    if (Wynik w = m_baza.odswiez(baza, m_p.rozmiarRekordu); !w) {
        m_lista.reset();
        (void)plik::zapiszWprost(lista, {}); // a build empties the list file before it reads the base
        return w;
    }

    const plik::Rekordy &r = m_baza.rekordy();
    const Filtr filtr(m_p, teksty);
    const WidokListy *v = widok >= 1 && widok <= m_p.widoki.size() ? &m_p.widoki[widok - 1] : nullptr;
    std::vector<qint32> wybrane;
    linie.rezerwuj(r.size(), r.size() * m_p.szerokoscTekstu);
    QByteArray tekst;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QByteArrayView rekord = r[i];
        if (!teksty.isEmpty()) {
            if (!filtr.przechodzi(m_p, rekord))
                continue;
            wybrane.push_back(qint32(i));
        }
        // The view text: its fields joined with single spaces (an empty field keeps its space).
        tekst.resize(0);
        if (v)
            for (int j = 0; j < v->pola.size(); ++j) {
                if (j > 0)
                    tekst.append(' ');
                tekst.append(bajtyPola(rekord, v->pola[j].offset, v->pola[j].pojemnosc));
            }
        linie.dodaj(tekst, i + 1);
    }

    // The list file holds the records listed. It is written again only when they may differ from what
    // this engine wrote into it last.
    plik::Znacznik obecna;
    const bool bezZmian = m_lista && m_lista->baza == m_baza.znacznik() && m_lista->wzorce == teksty &&
                          plik::znacznik(lista, obecna) && obecna == m_lista->lista &&
                          m_baza.znacznik().zmiana < m_lista->kiedy - plik::ZiarnoCzasuNs;
    Wynik zapis = Wynik::sukces();
    if (!bezZmian) {
        m_lista.reset();
        const qint64 kiedy = plik::terazNs();
        plik::Zapis z(lista, plik::Zapis::Wprost);
        if (teksty.isEmpty())
            z.dopisz(r.bajty());
        else
            zapiszRekordy(z, r, wybrane, m_bufor);
        zapis = z.zakoncz();
        plik::Znacznik zapisana;
        if (zapis && plik::znacznik(lista, zapisana))
            m_lista = ZapisanaLista{m_baza.znacznik(), teksty, zapisana, kiedy};
    }
    if (r.uszkodzone()) {
        m_lista.reset();
        return zmienionyPodczasOdczytu(baza);
    }
    return zapis;
}

Wynik SilnikListy::przepisz(const QString &baza, const std::vector<qint32> &porzadek)
{
    const plik::Rekordy &r = m_baza.rekordy();
    plik::Zapis roboczy(sciezka(m_korzen, m_p.plikRoboczy), plik::Zapis::Wprost);
    zapiszRekordy(roboczy, r, porzadek, m_bufor);
    if (Wynik w = roboczy.zakoncz(); !w)
        return w;
    plik::Zapis nowa(baza, plik::Zapis::Atomowo);
    zapiszRekordy(nowa, r, porzadek, m_bufor);
    if (r.uszkodzone())
        return zmienionyPodczasOdczytu(baza); // the base stays as it was
    return nowa.zakoncz();
}

Wynik SilnikListy::sortuj(int klucz, bool malejaco)
{
    if (klucz < 1 || klucz > m_p.klucze.size())
        return Wynik::sukces();
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    if (Wynik w = m_baza.odswiez(baza, m_p.rozmiarRekordu); !w)
        return w;
    // Descending is the exact reverse of ascending, ties included.
    std::vector<qint32> porzadek = silnik::porzadekRosnacy(m_baza.rekordy(), m_p.klucze[klucz - 1].pole);
    if (malejaco)
        std::reverse(porzadek.begin(), porzadek.end());
    return przepisz(baza, porzadek);
}

Wynik SilnikListy::usun(qint64 k)
{
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    if (Wynik w = m_baza.odswiez(baza, m_p.rozmiarRekordu); !w)
        return w;
    std::vector<qint32> porzadek(static_cast<size_t>(m_baza.rekordy().size()));
    std::iota(porzadek.begin(), porzadek.end(), 0);
    if (k >= 0 && k < qint64(porzadek.size()))
        porzadek.erase(porzadek.begin() + k);
    return przepisz(baza, porzadek);
}

namespace silnik {

Wynik budujListe(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int widok,
                 const QStringList *wzorce, LinieListy &linie)
{
    SilnikListy s(p);
    s.otworz(korzen, pliki);
    return s.budujListe(widok, wzorce, linie);
}

Wynik sortuj(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int klucz, bool malejaco)
{
    SilnikListy s(p);
    s.otworz(korzen, pliki);
    return s.sortuj(klucz, malejaco);
}

Wynik usun(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, qint64 k)
{
    SilnikListy s(p);
    s.otworz(korzen, pliki);
    return s.usun(k);
}

} // namespace silnik
