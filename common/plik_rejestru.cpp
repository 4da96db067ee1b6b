#include "common/plik_rejestru.h"

#include "common/kwoty.h"
#include "common/plik.h"

#include <algorithm>

namespace koszty {

namespace {
Wynik bezRejestru() { return Wynik::blad(QString(), QStringLiteral("Nie wybrano rejestru kosztów.")); }

// A ledger must be chosen, and its path made of a valid key: a key read from a damaged file never
// names a file elsewhere.
Wynik sprawdz(const QString &s) { return s.isEmpty() ? bezRejestru() : sprawdzSciezkeRejestru(s); }

Wynik czytajBezBlokady(const QString &s, RejestrKosztow &r)
{
    QByteArray rekord;
    if (Wynik w = plik::czytaj(s, RozmiarRejestru, 0, rekord); !w)
        return w;
    r = rejestrZBajtow(rekord);
    return Wynik::sukces();
}

// The record with the stamp of the file it came from: the stamps before and after the reading agree,
// or the file was replaced meanwhile and is read again.
Wynik czytajZeZnacznikiem(const QString &s, RejestrKosztow &r, plik::Znacznik &z)
{
    for (int proba = 0;; ++proba) {
        plik::Znacznik przed, po;
        const bool jest = plik::znacznik(s, przed);
        if (Wynik w = czytajBezBlokady(s, r); !w)
            return w;
        const bool ten = plik::znacznik(s, po);
        if ((jest && ten && po == przed) || proba == 2) {
            z = po;
            return Wynik::sukces();
        }
    }
}

// The first free row takes the line; 0 when every row is in use.
int zaksiegujLinie(RejestrKosztow &r, const LiniaKosztu &linia)
{
    for (int n = 1; n <= LiczbaLinii; ++n)
        if (!r.linie.at(n - 1).uzywana()) {
            r.linie[n - 1] = linia;
            return n;
        }
    return 0;
}

// The rows still in use move up to rows 1, 2, 3, ... in their order; the rows below are free.
void zamknijLuki(RejestrKosztow &r)
{
    r.linie.removeIf([](const LiniaKosztu &l) { return !l.uzywana(); });
    r.linie.resize(LiczbaLinii);
}

// The line seen at row wiersz withdrawn (that row, or the first that holds the same line) and the gap
// closed; false when no row holds it.
bool wycofajLinie(RejestrKosztow &r, int wiersz, const LiniaKosztu &widziana)
{
    if (!widziana.uzywana())
        return false;
    qsizetype i = wiersz - 1;
    if (i < 0 || i >= r.linie.size() || !taSamaLinia(r.linie.at(i), widziana)) {
        i = std::find_if(r.linie.cbegin(), r.linie.cend(),
                         [&](const LiniaKosztu &l) { return taSamaLinia(l, widziana); }) - r.linie.cbegin();
        if (i == r.linie.size())
            return false;
    }
    r.linie.removeAt(i);
    zamknijLuki(r);
    return true;
}
} // namespace

QString trescZmianyRejestru()
{
    return QStringLiteral("Koszty zmieniono w innym programie – wczytano je ponownie. Wprowadź zmiany jeszcze raz.");
}

Wynik PlikRejestru::utworzGdyBrak() const
{
    if (Wynik w = sprawdz(m_sciezka); !w)
        return w;
    return plik::utworzGdyBrak(m_sciezka, QByteArray(RozmiarRejestru, '\0')); // under the ledger's lock
}

Wynik PlikRejestru::czytaj(RejestrKosztow &r) const
{
    // A rewrite replaces the file in one step, so a reader needs no lock: it sees the old or the new record.
    if (Wynik w = sprawdz(m_sciezka); !w)
        return w;
    return czytajBezBlokady(m_sciezka, r);
}

Wynik PlikRejestru::czytaj(RejestrKosztow &r, plik::Znacznik &z) const
{
    if (Wynik w = sprawdz(m_sciezka); !w)
        return w;
    return czytajZeZnacznikiem(m_sciezka, r, z);
}

Wynik PlikRejestru::czytajPodBlokada(RejestrKosztow &r) const
{
    return zmien([](const RejestrKosztow &) { return false; }, r);
}

Wynik PlikRejestru::zastap(const RejestrKosztow &r) const
{
    if (Wynik w = sprawdz(m_sciezka); !w)
        return w;
    const BlokadaPliku blokada(m_sciezka);
    if (!blokada.wziete())
        return blokada.blad(m_sciezka);
    return plik::zastap(m_sciezka, doBajtow(r));
}

template <class Zmiana> Wynik PlikRejestru::zmien(Zmiana &&zmiana, RejestrKosztow &teraz, plik::Znacznik *z) const
{
    if (Wynik w = sprawdz(m_sciezka); !w)
        return w;
    const BlokadaPliku blokada(m_sciezka);
    if (!blokada.wziete())
        return blokada.blad(m_sciezka);
    RejestrKosztow r;
    plik::Znacznik znacznik;
    if (Wynik w = czytajZeZnacznikiem(m_sciezka, r, znacznik); !w)
        return w;
    if (zmiana(r)) {
        if (Wynik w = plik::zastap(m_sciezka, doBajtow(r)); !w)
            return w;
        plik::znacznik(m_sciezka, znacznik);
    }
    teraz = std::move(r);
    if (z)
        *z = znacznik;
    return Wynik::sukces();
}

Wynik PlikRejestru::zaksieguj(const LiniaKosztu &linia, int &numer, RejestrKosztow &teraz) const
{
    numer = 0;
    return zmien([&](RejestrKosztow &r) { return (numer = zaksiegujLinie(r, linia)) != 0; }, teraz);
}

Wynik PlikRejestru::wycofaj(int wiersz, const LiniaKosztu &widziana, bool &wycofana, RejestrKosztow &teraz) const
{
    wycofana = false;
    return zmien([&](RejestrKosztow &r) { return wycofana = wycofajLinie(r, wiersz, widziana); }, teraz);
}

// ---- With the window's model ------------------------------------------------------------------

Wynik PlikRejestru::wczytaj(ModelRejestru &m) const
{
    RejestrKosztow r;
    plik::Znacznik z;
    if (Wynik w = czytaj(r, z); !w)
        return w;
    m.wczytaj(r, z);
    return Wynik::sukces();
}

Wynik PlikRejestru::przeladuj(ModelRejestru &m, QList<KonfliktLinii> &konflikty) const
{
    konflikty.clear();
    RejestrKosztow r;
    plik::Znacznik z;
    if (Wynik w = czytaj(r, z); !w)
        return w;
    konflikty = m.przeladuj(r, z);
    return Wynik::sukces();
}

template <class Zmiana>
Wynik PlikRejestru::zmienZModelem(ModelRejestru &m, Edycje edycje, const Normalizacja &normalizacja,
                                  Zmiana &&zmiana, QList<KonfliktLinii> &konflikty) const
{
    konflikty.clear();
    RejestrKosztow teraz;
    plik::Znacznik z;
    const Wynik w = zmien(
        [&](RejestrKosztow &r) {
            const RejestrKosztow naDysku = r;
            if (edycje == Edycje::Zapisz)
                r = m.nanies(naDysku, normalizacja, konflikty);
            zmiana(r);
            // Free lines are stored the program's way only in a ledger written anyway: never a write for them alone.
            if (r != naDysku && normalizacja)
                for (LiniaKosztu &l : r.linie)
                    if (!l.uzywana())
                        l = normalizacja(l);
            return r != naDysku;
        },
        teraz, &z);
    if (!w) {
        konflikty.clear();
        return w;
    }
    if (edycje == Edycje::Zapisz)
        m.wczytaj(teraz, z);
    else
        konflikty = m.przeladuj(teraz, z);
    return Wynik::sukces();
}

Wynik PlikRejestru::zapisz(ModelRejestru &m, const Normalizacja &normalizacja, QList<KonfliktLinii> &konflikty) const
{
    return zmienZModelem(m, Edycje::Zapisz, normalizacja, [](RejestrKosztow &) {}, konflikty);
}

Wynik PlikRejestru::zaksieguj(const LiniaKosztu &linia, ModelRejestru &m, Edycje edycje,
                              const Normalizacja &normalizacja, int &numer, QList<KonfliktLinii> &konflikty) const
{
    numer = 0;
    return zmienZModelem(m, edycje, normalizacja, [&](RejestrKosztow &r) { numer = zaksiegujLinie(r, linia); },
                         konflikty);
}

Wynik PlikRejestru::wycofaj(int wiersz, ModelRejestru &m, Edycje edycje, const Normalizacja &normalizacja,
                            bool &wycofana, QList<KonfliktLinii> &konflikty) const
{
    wycofana = false;
    konflikty.clear();
    const auto op = [&](const LiniaKosztu &widziana) {
        return zmienZModelem(
            m, edycje, normalizacja, [&](RejestrKosztow &r) { wycofana = wycofajLinie(r, wiersz, widziana); },
            konflikty);
    };
    const auto e = std::find_if(m.edycje().cbegin(), m.edycje().cend(),
                                [&](const EdycjaLinii &e) { return e.wiersz == wiersz; });
    if (edycje == Edycje::Zapisz || e == m.edycje().cend())
        return op(m.linia(wiersz));
    // The row shows an edit that stays unsaved: the user's line goes; an added line was never on disk,
    // a changed one withdraws the line it was made over.
    const EdycjaLinii edycja = *e;
    m.ustaw(wiersz, edycja.przed);
    if (edycja.dodana()) {
        wycofana = edycja.po.uzywana();
        return Wynik::sukces();
    }
    const Wynik w = op(edycja.przed);
    if (!w)
        m.ustaw(wiersz, edycja.po); // nothing done: the edit stays
    return w;
}

Wynik PlikRejestru::usun(const QList<LiniaKosztu> &linie, ModelRejestru &m, int &usuniete,
                         QList<KonfliktLinii> &konflikty) const
{
    usuniete = 0;
    return zmienZModelem(
        m, Edycje::Zostaw, {},
        [&](RejestrKosztow &r) {
            QList<bool> doUsuniecia(LiczbaLinii, false);
            for (const LiniaKosztu &l : linie) {
                if (!l.uzywana())
                    continue;
                for (int i = 0; i < LiczbaLinii; ++i)
                    if (!doUsuniecia.at(i) && taSamaLinia(r.linie.at(i), l)) {
                        doUsuniecia[i] = true;
                        ++usuniete;
                        break;
                    }
            }
            for (int i = 0; i < LiczbaLinii; ++i)
                if (doUsuniecia.at(i))
                    r.linie[i] = {};
            if (usuniete > 0)
                zamknijLuki(r);
            if (std::none_of(r.linie.cbegin(), r.linie.cend(), [](const LiniaKosztu &l) { return l.uzywana(); }))
                r = {};
        },
        konflikty);
}

Wynik utworzRejestryPobytu(const QString &korzen, const QString &klucz)
{
    for (int kod = 1; kod <= LiczbaKategorii; ++kod)
        if (Wynik w = PlikRejestru(korzen, klucz, kod).utworzGdyBrak(); !w)
            return w;
    return Wynik::sukces();
}

Wynik czytajRejestryPobytu(const QString &korzen, const QString &klucz,
                           std::array<RejestrKosztow, LiczbaKategorii> &rejestry)
{
    for (int kod = 1; kod <= LiczbaKategorii; ++kod)
        if (Wynik w = PlikRejestru(korzen, klucz, kod).czytajPodBlokada(rejestry[kod - 1]); !w)
            return w;
    return Wynik::sukces();
}

} // namespace koszty
