#include "lokatio/koperta_ustawienia.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

namespace koperta {

namespace {

constexpr int PojemnoscNadawcy = 80, PojemnoscPozycji = 5, PojemnoscNadawcyXY = 50, PojemnoscNazwy = 230;

// Offsets in the defaults record (the four left edges come first, then the four tops).
constexpr int PoczatekNadawcy = 0;
constexpr int PoczatekLewych = 4 * (PojemnoscNadawcy + 1);                      // 324
constexpr int PoczatekGornych = PoczatekLewych + 4 * (PojemnoscPozycji + 1);    // 348
constexpr int PoczatekOdstepu = PoczatekGornych + 4 * (PojemnoscPozycji + 1);   // 372
constexpr int PoczatekLewegoNadawcy = PoczatekOdstepu + PojemnoscPozycji + 1;   // 378
constexpr int PoczatekGornegoNadawcy = PoczatekLewegoNadawcy + PojemnoscNadawcyXY + 1; // 429
static_assert(PoczatekGornegoNadawcy + PojemnoscNadawcyXY + 1 == RozmiarUstalen);

// Offsets in the logo record.
constexpr int PoczatekLewegoLogo = PojemnoscNazwy + 1;                 // 231
constexpr int PoczatekGornegoLogo = PoczatekLewegoLogo + PojemnoscPozycji + 1; // 237
static_assert(PoczatekGornegoLogo + PojemnoscPozycji + 1 == RozmiarLogo);

// The three choice bytes of a profile.
constexpr int BajtRozmiaru = RozmiarUstalen + RozmiarLogo; // 723
static_assert(BajtRozmiaru + 3 == RozmiarProfilu);

QByteArray dopelnij(const QByteArray &rekord, int rozmiar)
{
    QByteArray r = rekord.left(rozmiar);
    r.append(QByteArray(rozmiar - r.size(), '\0'));
    return r;
}

// The record a file holds now: its first record, or nothing when it is missing or too short.
QByteArray terazWPliku(const QString &s, int rozmiar)
{
    QByteArray r;
    if (!istnieje(s) || !plik::czytaj(s, rozmiar, 0, r))
        return {};
    return r;
}

} // namespace

Ustalenia Ustalenia::domyslne()
{
    Ustalenia u;
    u.lewe = {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")};
    u.gorne = u.lewe;
    u.odstep = u.lewyNadawcy = u.gornyNadawcy = QStringLiteral("5");
    return u;
}

QByteArray Ustalenia::doBajtow() const
{
    QByteArray r(RozmiarUstalen, '\0');
    for (int i = 0; i < 4; ++i)
        wpiszPole(r, PoczatekNadawcy + i * (PojemnoscNadawcy + 1), PojemnoscNadawcy, nadawca[i]);
    for (int i = 0; i < LiczbaRozmiarow; ++i) {
        wpiszPole(r, PoczatekLewych + i * (PojemnoscPozycji + 1), PojemnoscPozycji, lewe[i]);
        wpiszPole(r, PoczatekGornych + i * (PojemnoscPozycji + 1), PojemnoscPozycji, gorne[i]);
    }
    wpiszPole(r, PoczatekOdstepu, PojemnoscPozycji, odstep);
    wpiszPole(r, PoczatekLewegoNadawcy, PojemnoscNadawcyXY, lewyNadawcy);
    wpiszPole(r, PoczatekGornegoNadawcy, PojemnoscNadawcyXY, gornyNadawcy);
    return r;
}

Ustalenia Ustalenia::zBajtow(const QByteArray &rekord)
{
    const QByteArray r = dopelnij(rekord, RozmiarUstalen);
    Ustalenia u;
    for (int i = 0; i < 4; ++i)
        u.nadawca[i] = czytajPole(r, PoczatekNadawcy + i * (PojemnoscNadawcy + 1), PojemnoscNadawcy);
    for (int i = 0; i < LiczbaRozmiarow; ++i) {
        u.lewe[i] = czytajPole(r, PoczatekLewych + i * (PojemnoscPozycji + 1), PojemnoscPozycji);
        u.gorne[i] = czytajPole(r, PoczatekGornych + i * (PojemnoscPozycji + 1), PojemnoscPozycji);
    }
    u.odstep = czytajPole(r, PoczatekOdstepu, PojemnoscPozycji);
    u.lewyNadawcy = czytajPole(r, PoczatekLewegoNadawcy, PojemnoscNadawcyXY);
    u.gornyNadawcy = czytajPole(r, PoczatekGornegoNadawcy, PojemnoscNadawcyXY);
    return u;
}

QByteArray Logo::doBajtow() const
{
    QByteArray r(RozmiarLogo, '\0');
    wpiszPole(r, 0, PojemnoscNazwy, nazwa);
    wpiszPole(r, PoczatekLewegoLogo, PojemnoscPozycji, lewy);
    wpiszPole(r, PoczatekGornegoLogo, PojemnoscPozycji, gorny);
    return r;
}

Logo Logo::zBajtow(const QByteArray &rekord)
{
    const QByteArray r = dopelnij(rekord, RozmiarLogo);
    return {czytajPole(r, 0, PojemnoscNazwy), czytajPole(r, PoczatekLewegoLogo, PojemnoscPozycji),
            czytajPole(r, PoczatekGornegoLogo, PojemnoscPozycji)};
}

QByteArray Profil::doBajtow() const
{
    QByteArray r = ustalenia.doBajtow() + logo.doBajtow() + QByteArray(3, '\0');
    r[BajtRozmiaru] = char(rozmiar);
    r[BajtRozmiaru + 1] = char(drukujObrazek);
    r[BajtRozmiaru + 2] = char(poziomo);
    return r;
}

Profil Profil::zBajtow(const QByteArray &rekord)
{
    const QByteArray r = dopelnij(rekord, RozmiarProfilu);
    Profil p;
    p.ustalenia = Ustalenia::zBajtow(r.left(RozmiarUstalen));
    p.logo = Logo::zBajtow(r.mid(RozmiarUstalen, RozmiarLogo));
    p.rozmiar = quint8(r[BajtRozmiaru]);
    p.drukujObrazek = quint8(r[BajtRozmiaru + 1]);
    p.poziomo = quint8(r[BajtRozmiaru + 2]);
    return p;
}

QString sciezkaUstalen(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\ADMINI\\dane_kop_1.dat")); }

QString sciezkaLogo(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\ADMINI\\dane_kop_log_1.dat")); }

QString katalogProfili(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\Koperty")); }

Wynik utworzGdyBrak(const QString &korzen)
{
    if (Wynik w = plik::utworzGdyBrak(sciezkaLogo(korzen), QByteArray(RozmiarLogo, '\0')); !w)
        return w;
    return plik::utworzGdyBrak(sciezkaUstalen(korzen), Ustalenia::domyslne().doBajtow());
}

Wynik czytajDomyslne(const QString &korzen, Domyslne &d)
{
    d.bajtyLogo.clear();
    d.bajtyUstalen.clear();
    if (Wynik w = plik::czytaj(sciezkaLogo(korzen), RozmiarLogo, 0, d.bajtyLogo); !w)
        return w;
    d.logo = Logo::zBajtow(d.bajtyLogo);
    if (Wynik w = plik::czytaj(sciezkaUstalen(korzen), RozmiarUstalen, 0, d.bajtyUstalen); !w)
        return w;
    d.ustalenia = Ustalenia::zBajtow(d.bajtyUstalen);
    return Wynik::sukces();
}

Wynik zapiszDomyslne(const QString &korzen, const Ustalenia &u, const Logo &l, const Domyslne &wczytane, bool &zmienione)
{
    zmienione = false;
    const QString ustalenia = sciezkaUstalen(korzen), logo = sciezkaLogo(korzen);
    BlokadaPliku blokadaUstalen(ustalenia);
    if (!blokadaUstalen.wziete())
        return blokadaUstalen.blad(ustalenia);
    BlokadaPliku blokadaLogo(logo);
    if (!blokadaLogo.wziete())
        return blokadaLogo.blad(logo);
    if (terazWPliku(ustalenia, RozmiarUstalen) != wczytane.bajtyUstalen
        || terazWPliku(logo, RozmiarLogo) != wczytane.bajtyLogo) {
        zmienione = true;
        return Wynik::sukces();
    }
    if (Wynik w = plik::zastap(ustalenia, u.doBajtow()); !w)
        return w;
    return plik::zastap(logo, l.doBajtow());
}

Wynik czytajProfil(const QString &sciezka, Profil &p)
{
    QByteArray r;
    if (Wynik w = plik::czytaj(sciezka, RozmiarProfilu, 0, r); !w)
        return w;
    p = Profil::zBajtow(r);
    return Wynik::sukces();
}

Wynik zapiszProfil(const QString &sciezka, const Profil &p) { return plik::zastap(sciezka, p.doBajtow()); }

} // namespace koperta
