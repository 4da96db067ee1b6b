#include "common/plik_rejestru.h"

#include "common/kwoty.h"
#include "common/plik.h"

#include <algorithm>

namespace koszty {

namespace {
Wynik bezRejestru() { return Wynik::blad(QString(), QStringLiteral("Nie wybrano rejestru kosztów.")); }

Wynik czytajBezBlokady(const QString &s, RejestrKosztow &r)
{
    QByteArray rekord;
    if (Wynik w = plik::czytaj(s, RozmiarRejestru, 0, rekord); !w)
        return w;
    r = rejestrZBajtow(rekord);
    return Wynik::sukces();
}

// The same line for the user: the description as it stands, amount and rate as the numbers they show.
bool taSama(const LiniaKosztu &a, const LiniaKosztu &b)
{
    return a.opis == b.opis && zaokraglij2(a.brutto()) == zaokraglij2(b.brutto()) &&
           zaokraglij2(a.vatProcent()) == zaokraglij2(b.vatProcent());
}
} // namespace

QString trescZmianyRejestru()
{
    return QStringLiteral("Koszty zmieniono w innym programie – wczytano je ponownie. Wprowadź zmiany jeszcze raz.");
}

Wynik PlikRejestru::utworzGdyBrak() const
{
    if (!wybrany())
        return bezRejestru();
    const BlokadaPliku blokada(m_sciezka);
    if (!blokada.wziete())
        return blokada.blad(m_sciezka);
    return plik::utworzGdyBrak(m_sciezka, QByteArray(RozmiarRejestru, '\0'));
}

Wynik PlikRejestru::czytaj(RejestrKosztow &r) const
{
    // A rewrite replaces the file in one step, so a reader needs no lock: it sees the old or the new record.
    return wybrany() ? czytajBezBlokady(m_sciezka, r) : bezRejestru();
}

Wynik PlikRejestru::zastap(const RejestrKosztow &r) const
{
    if (!wybrany())
        return bezRejestru();
    const BlokadaPliku blokada(m_sciezka);
    if (!blokada.wziete())
        return blokada.blad(m_sciezka);
    return plik::zastap(m_sciezka, doBajtow(r));
}

template <class Zmiana> Wynik PlikRejestru::zmien(Zmiana &&zmiana, RejestrKosztow &teraz) const
{
    if (!wybrany())
        return bezRejestru();
    const BlokadaPliku blokada(m_sciezka);
    if (!blokada.wziete())
        return blokada.blad(m_sciezka);
    RejestrKosztow r;
    if (Wynik w = czytajBezBlokady(m_sciezka, r); !w)
        return w;
    if (zmiana(r))
        if (Wynik w = plik::zastap(m_sciezka, doBajtow(r)); !w)
            return w;
    teraz = std::move(r);
    return Wynik::sukces();
}

Wynik PlikRejestru::zastapJesliBezZmian(const RejestrKosztow &wczytany, const RejestrKosztow &nowy, bool &zapisany,
                                        RejestrKosztow &teraz) const
{
    zapisany = false;
    return zmien(
        [&](RejestrKosztow &r) {
            if (r.linie != wczytany.linie)
                return false;
            r = nowy;
            return zapisany = true;
        },
        teraz);
}

Wynik PlikRejestru::zaksieguj(const LiniaKosztu &linia, int &numer, RejestrKosztow &teraz) const
{
    numer = 0;
    return zmien(
        [&](RejestrKosztow &r) {
            for (int n = 1; n <= LiczbaLinii; ++n)
                if (!r.linie.at(n - 1).uzywana()) {
                    r.linie[n - 1] = linia;
                    numer = n;
                    return true;
                }
            return false;
        },
        teraz);
}

Wynik PlikRejestru::wycofaj(int wiersz, const LiniaKosztu &widziana, bool &wycofana, RejestrKosztow &teraz) const
{
    wycofana = false;
    return zmien(
        [&](RejestrKosztow &r) {
            if (!widziana.uzywana())
                return false;
            qsizetype i = wiersz - 1;
            if (i < 0 || i >= r.linie.size() || !taSama(r.linie.at(i), widziana)) {
                i = std::find_if(r.linie.cbegin(), r.linie.cend(),
                                 [&](const LiniaKosztu &l) { return taSama(l, widziana); }) - r.linie.cbegin();
                if (i == r.linie.size())
                    return false;
            }
            r.linie.removeAt(i);
            r.linie.removeIf([](const LiniaKosztu &l) { return !l.uzywana(); });
            r.linie.resize(LiczbaLinii);
            return wycofana = true;
        },
        teraz);
}

} // namespace koszty
