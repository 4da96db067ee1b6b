#include "browser/silnik_listy.h"

#include "browser/porzadek_sortowania.h"
#include "browser/scalanie.h"
#include "common/cp1250.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <numeric>
#include <string_view>
#include <thread>

#include <sys/resource.h>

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
void zapiszRekordy(plik::Zapis &z, const plik::Rekordy &r, const std::vector<qint32> &porzadek, QByteArray &bufor,
                   const Postep &postep = {})
{
    z.postep(postep, qint64(porzadek.size()) * r.rozmiarRekordu());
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

ListaZawczasu::ListaZawczasu(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki,
                             int widok)
    : m_silnik(p), m_pliki(pliki), m_widok(widok)
{
    PlikiListy bezPlikuListy = pliki;
    bezPlikuListy.lista.clear();
    m_silnik.otworz(korzen, bezPlikuListy);
    // Qt takes the first thread that uses it for the program's main thread: that must be this one, not
    // the worker, whatever it touches first (a QFile is a QObject).
    QThread::currentThread();
    m_watek = std::async(std::launch::async, [this] {
        // Work ahead gives way to the program's own thread, which is making its windows meanwhile. On
        // Linux the priority is the thread's own; elsewhere it would be the whole program's.
#if defined(Q_OS_LINUX)
        setpriority(PRIO_PROCESS, 0, 10);
#endif
        m_wynik = m_silnik.budujListe(m_widok, nullptr, m_linie, [this](qint64 z, qint64 c) {
            m_zrobione = z;
            m_calosc = c;
        });
    });
}

ListaZawczasu::~ListaZawczasu() { m_watek.wait(); }

SilnikListy::SilnikListy(ParametryPrzegladarki parametry) : m_p(std::move(parametry)) {}
SilnikListy::~SilnikListy() = default;

void SilnikListy::przyjmij(std::unique_ptr<ListaZawczasu> lista) { m_zawczasu = std::move(lista); }

bool SilnikListy::wezListeZawczasu(ListaZawczasu &z, int widok, bool zFiltrem, LinieListy &linie,
                                   const Postep &postep)
{
    while (z.m_watek.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (postep && z.m_calosc > 0)
            postep(z.m_zrobione, z.m_calosc);
    SilnikListy &s = z.m_silnik;
    // The base as it is now is the one the lines were made from: the same file, not written since.
    plik::Znacznik teraz;
    if (zFiltrem || widok != z.m_widok || s.m_korzen != m_korzen || z.m_pliki != m_pliki || !z.m_wynik ||
        !plik::znacznik(sciezka(m_korzen, m_pliki.baza), teraz) || !(teraz == s.m_baza.znacznik()))
        return false;
    m_baza = std::move(s.m_baza);
    m_lista.reset();
    m_listaZalegla = !m_pliki.lista.isEmpty();
    std::swap(linie, z.m_linie);
    if (postep)
        postep(3000, 3000);
    return true;
}

Wynik SilnikListy::zapiszZaleglaListe()
{
    if (!std::exchange(m_listaZalegla, false))
        return Wynik::sukces();
    // The records the lines were made from, as budujListe writes them when it lists every record.
    const QString lista = sciezka(m_korzen, m_pliki.lista);
    const qint64 kiedy = plik::terazNs();
    if (Wynik w = plik::zapiszWprost(lista, m_baza.rekordy().bajty()); !w)
        return w;
    zapamietajListe(lista, {}, kiedy);
    return Wynik::sukces();
}

void SilnikListy::zapamietajListe(const QString &lista, const QStringList &wzorce, qint64 kiedy)
{
    plik::Znacznik zapisana;
    if (plik::znacznik(lista, zapisana))
        m_lista = ZapisanaLista{m_baza.znacznik(), wzorce, zapisana, kiedy};
}

Wynik SilnikListy::odswiezBaze(const QString &baza, const Postep &postep)
{
    plik::Rekordy dawne = m_baza.rekordy();
    Wynik w = m_baza.odswiez(baza, m_p.rozmiarRekordu, postep);
    if (dawne.bajty().data() != m_baza.rekordy().bajty().data()) {
        // The records read before go on a thread of their own: a base replaced since is removed from
        // the disk and the memory only when its mapping goes, which takes long for a large file.
        if (m_zwalnianie.valid())
            m_zwalnianie.wait();
        m_zwalnianie = std::async(std::launch::async, [d = std::move(dawne)]() mutable { d = plik::Rekordy(); });
    }
    return w;
}

void SilnikListy::otworz(const QString &korzen, const PlikiListy &pliki)
{
    m_listaZalegla = false;
    m_korzen = korzen;
    m_pliki = pliki;
    m_baza.zapomnij();
    m_lista.reset();
}

Wynik SilnikListy::budujListe(int widok, const QStringList *wzorce, LinieListy &linie, const Postep &postep)
{
    QStringList teksty = wzorce ? *wzorce : QStringList();
    if (std::all_of(teksty.cbegin(), teksty.cend(), [](const QString &t) { return t.isEmpty(); }))
        teksty.clear(); // a filter of empty rows lets every record through
    m_listaZalegla = false; // this build writes the list file
    if (m_zawczasu) {
        const std::unique_ptr<ListaZawczasu> z = std::move(m_zawczasu);
        if (wezListeZawczasu(*z, widok, !teksty.isEmpty(), linie, postep))
            return z->m_wynik;
    }
    linie.wyczysc(m_p.szerokoscLinii, m_p.szerokoscTekstu);
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    const QString lista = sciezka(m_korzen, m_pliki.lista);
    const bool zListaPliku = !m_pliki.lista.isEmpty();
    if (Wynik w = odswiezBaze(baza, etapPostepu(postep, 0, 3)); !w) {
        m_lista.reset();
        if (zListaPliku)
            (void)plik::zapiszWprost(lista, {}); // a build empties the list file before it reads the base
        return w;
    }

    // Progress in thirds: reading the base, making the lines, writing the list file.
    const plik::Rekordy &r = m_baza.rekordy();
    const qint64 n = qMax<qint64>(r.size(), 1);
    const Filtr filtr(m_p, teksty);
    const WidokListy *v = widok >= 1 && widok <= m_p.widoki.size() ? &m_p.widoki[widok - 1] : nullptr;
    std::vector<qint32> wybrane;

    // The list file holds the records listed. It is written again only when they may differ from what
    // this engine wrote into it last. When it lists every record it is written beside the making of the
    // lines, from the same mapped base.
    plik::Znacznik obecna;
    const bool bezZmian = m_lista && m_lista->baza == m_baza.znacznik() && m_lista->wzorce == teksty &&
                          plik::znacznik(lista, obecna) && obecna == m_lista->lista &&
                          m_baza.znacznik().zmiana < m_lista->kiedy - plik::ZiarnoCzasuNs;
    const bool piszListe = !bezZmian && zListaPliku;
    const qint64 kiedy = plik::terazNs();
    Wynik zapis = Wynik::sukces();
    std::jthread pisarz;
    if (piszListe) {
        m_lista.reset();
        if (teksty.isEmpty())
            pisarz = std::jthread([&zapis, &lista, &baza, &r, znacznik = m_baza.znacznik()] {
                // The records of a mapped base are the file's on the disk: the system copies them, unless
                // another desk has replaced the file since it was mapped.
                if (r.mapowane())
                    zapis = plik::kopiujWprost(baza, lista, r.bajty().size(), &znacznik);
                if (!r.mapowane() || !zapis)
                    zapis = plik::zapiszWprost(lista, r.bajty());
            });
    }

    linie.rezerwuj(r.size(), r.size() * m_p.szerokoscTekstu);
    // The view text, cut where a line cuts it.
    const qsizetype szerokosc = qMax(m_p.szerokoscTekstu, 0);
    std::vector<char> tekst(size_t(szerokosc) + 1);
    constexpr qsizetype Naprzod = 8; // records ahead whose fields are fetched while this one is made
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QByteArrayView rekord = r[i];
        if (v && i + Naprzod < r.size())
            for (const PoleListy &pole : v->pola)
                __builtin_prefetch(r[i + Naprzod].data() + pole.offset);
        if (!teksty.isEmpty()) {
            if (!filtr.przechodzi(m_p, rekord))
                continue;
            wybrane.push_back(qint32(i));
        }
        // The view text: its fields joined with single spaces (an empty field keeps its space).
        qsizetype d = 0;
        if (v)
            for (int j = 0; j < v->pola.size() && d < szerokosc; ++j) {
                if (j > 0)
                    tekst[size_t(d++)] = ' ';
                const QByteArrayView pole = bajtyPola(rekord, v->pola[j].offset, v->pola[j].pojemnosc);
                const qsizetype ile = qMin(pole.size(), szerokosc - d);
                std::memcpy(tekst.data() + d, pole.data(), size_t(qMax<qsizetype>(ile, 0)));
                d += qMax<qsizetype>(ile, 0);
            }
        linie.dodaj(QByteArrayView(tekst.data(), qMin(d, szerokosc)), i + 1);
        if (postep && (i & 0xFFFF) == 0xFFFF)
            postep(1000 + i * 1000 / n, 3000);
    }

    if (piszListe && !teksty.isEmpty()) {
        plik::Zapis z(lista, plik::Zapis::Wprost);
        zapiszRekordy(z, r, wybrane, m_bufor, etapPostepu(postep, 2, 3));
        zapis = z.zakoncz();
    }
    if (pisarz.joinable())
        pisarz.join();
    if (piszListe && zapis)
        zapamietajListe(lista, teksty, kiedy);
    if (postep)
        postep(3000, 3000);
    if (r.uszkodzone()) {
        m_lista.reset();
        return zmienionyPodczasOdczytu(baza);
    }
    return zapis;
}

Wynik SilnikListy::przepisz(const QString &baza, const std::vector<qint32> &porzadek, const Postep &postep)
{
    // Progress in thirds: reading (done by the caller), writing the new base file, then the rest.
    const plik::Rekordy &r = m_baza.rekordy();
    QByteArray ogon; // a last record cut short is not a record, and stays at the end of the file
    if (Wynik w = plik::ogon(baza, m_p.rozmiarRekordu, ogon); !w)
        return w;
    // The new base is written aside and goes to the disk while the scratch file gets the same bytes,
    // copied from it by the system; it replaces the base once both are done.
    plik::Zapis nowa(baza, plik::Zapis::Atomowo);
    zapiszRekordy(nowa, r, porzadek, m_bufor, etapPostepu(postep, 1, 3));
    nowa.dopisz(ogon);
    if (Wynik w = nowa.kopiujDo(sciezka(m_korzen, m_p.plikRoboczy)); !w)
        return w;
    if (r.uszkodzone())
        return zmienionyPodczasOdczytu(baza); // the base stays as it was
    if (Wynik w = nowa.zakoncz(); !w)
        return w;
    if (postep) // the new file can be shorter than the old one: the work is done all the same
        postep(3000, 3000);
    return Wynik::sukces();
}

Wynik SilnikListy::sortuj(int klucz, bool malejaco, const Postep &postep)
{
    m_zawczasu.reset();
    m_listaZalegla = false; // the rebuild that follows writes it
    if (klucz < 1 || klucz > m_p.klucze.size())
        return Wynik::sukces();
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    if (Wynik w = odswiezBaze(baza, etapPostepu(postep, 0, 3)); !w)
        return w;
    // Descending is the exact reverse of ascending, ties included.
    std::vector<qint32> porzadek = silnik::porzadekRosnacy(m_baza.rekordy(), m_p.klucze[klucz - 1].pole);
    if (malejaco)
        std::reverse(porzadek.begin(), porzadek.end());
    return przepisz(baza, porzadek, postep);
}

Wynik SilnikListy::usun(qint64 k, const QByteArray &przeczytany, qint64 &gdzie, const Postep &postep)
{
    m_zawczasu.reset();
    m_listaZalegla = false; // the rebuild that follows writes it
    gdzie = plik::Nieodnaleziony;
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    if (Wynik w = odswiezBaze(baza, etapPostepu(postep, 0, 3)); !w)
        return w;
    // The record shown is removed wherever it stands now; the list position alone may name another.
    gdzie = plik::odszukaj(m_baza.rekordy(), k, przeczytany, silnik::tenSam(m_p, przeczytany));
    if (gdzie < 0)
        return Wynik::sukces();
    std::vector<qint32> porzadek(static_cast<size_t>(m_baza.rekordy().size()));
    std::iota(porzadek.begin(), porzadek.end(), 0);
    porzadek.erase(porzadek.begin() + gdzie);
    return przepisz(baza, porzadek, postep);
}

Wynik SilnikListy::zapiszZmiane(qint64 k, const QByteArray &przeczytany, const QByteArray &nowy, ZmianaWpisu &z)
{
    m_zawczasu.reset();
    m_listaZalegla = false; // the rebuild that follows writes it
    z = ZmianaWpisu();
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    if (Wynik w = odswiezBaze(baza); !w)
        return w;
    z.gdzie = plik::odszukaj(m_baza.rekordy(), k, przeczytany, silnik::tenSam(m_p, przeczytany));
    if (z.gdzie < 0)
        return Wynik::sukces();
    z.naDysku = m_baza.rekordy()[z.gdzie].toByteArray();
    QByteArray doZapisu = nowy;
    if (z.naDysku != przeczytany) {
        const ScalenieWpisu s = scalWpis(m_p, przeczytany, nowy, z.naDysku);
        z.zInnego = s.zInnego;
        z.konflikty = s.konflikty;
        if (!s.konflikty.isEmpty())
            return Wynik::sukces();
        doZapisu = s.rekord;
    }
    if (Wynik w = plik::zapisz(baza, m_p.rozmiarRekordu, z.gdzie, doZapisu); !w)
        return w;
    z.zapisany = true;
    return Wynik::sukces();
}

qint64 SilnikListy::odszukaj(qint64 k, const QByteArray &przeczytany, QByteArray *teraz) const
{
    const qint64 gdzie = plik::odszukaj(m_baza.rekordy(), k, przeczytany, silnik::tenSam(m_p, przeczytany));
    if (gdzie >= 0 && teraz)
        *teraz = m_baza.rekordy()[gdzie].toByteArray();
    return gdzie;
}

bool SilnikListy::bazaBezZmian() const
{
    plik::Znacznik teraz;
    return plik::znacznik(sciezka(m_korzen, m_pliki.baza), teraz) && teraz == m_baza.znacznik();
}

Wynik SilnikListy::czytajRekord(qint64 k, QByteArray &rekord) const
{
    return plik::czytaj(sciezka(m_korzen, m_pliki.baza), m_p.rozmiarRekordu, k, rekord);
}

Wynik SilnikListy::dopisz(const QByteArray &rekord)
{
    m_zawczasu.reset();
    m_listaZalegla = false; // the rebuild that follows writes it
    const QString baza = sciezka(m_korzen, m_pliki.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    return plik::dopisz(baza, m_p.rozmiarRekordu, rekord);
}

namespace silnik {

Wynik budujListe(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int widok,
                 const QStringList *wzorce, LinieListy &linie, const Postep &postep)
{
    SilnikListy s(p);
    s.otworz(korzen, pliki);
    return s.budujListe(widok, wzorce, linie, postep);
}

Wynik sortuj(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int klucz, bool malejaco,
             const Postep &postep)
{
    SilnikListy s(p);
    s.otworz(korzen, pliki);
    return s.sortuj(klucz, malejaco, postep);
}

Wynik usun(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, qint64 k,
           const QByteArray &przeczytany, qint64 &gdzie, const Postep &postep)
{
    SilnikListy s(p);
    s.otworz(korzen, pliki);
    return s.usun(k, przeczytany, gdzie, postep);
}

plik::TenSam tenSam(const ParametryPrzegladarki &p, const QByteArray &przeczytany)
{
    if (p.identyfikator.pojemnosc == 0)
        return [przeczytany](QByteArrayView r) { return r == QByteArrayView(przeczytany); };
    const PoleListy id = p.identyfikator;
    const QByteArray szukany = bajtyPola(przeczytany, id.offset, id.pojemnosc).toByteArray();
    return [id, szukany](QByteArrayView r) { return bajtyPola(r, id.offset, id.pojemnosc) == QByteArrayView(szukany); };
}

QString komunikatNieodnalezionego(qint64 gdzie)
{
    if (gdzie == plik::Niejednoznaczny)
        return QStringLiteral("Wpisu nie można jednoznacznie odnaleźć: w bazie jest kilka wpisów, które mogą nim "
                              "być. Nic nie zapisano; lista została odświeżona.");
    return QStringLiteral("Wpis został w międzyczasie zmieniony lub usunięty na innym stanowisku. Nic nie zapisano; "
                          "lista została odświeżona.");
}

} // namespace silnik
