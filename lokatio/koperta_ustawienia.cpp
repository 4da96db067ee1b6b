/*
 * Converts the envelope settings between their fields and fixed-size byte records, and links each
 * record to its file under the data root. Every text field takes its width plus one byte, at
 * offsets worked out from the widths. A profile is the defaults record, then the logo record, then
 * three choice bytes. Before decoding, a short input is padded with zero bytes. Saving the
 * defaults takes both file locks and writes only while both files still hold what czytajDomyslne
 * read, so that read must come before the save.
 */
#include "lokatio/koperta_ustawienia.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

namespace koperta {

namespace {

// Field widths in characters. Each field takes one byte more than its width, so a sender line
// spans 81 bytes.
constexpr int PojemnoscNadawcy = 80, PojemnoscPozycji = 5, PojemnoscNadawcyXY = 50, PojemnoscNazwy = 230;

// Offsets in the defaults record (the four left edges come first, then the four tops).
constexpr int PoczatekNadawcy = 0;
constexpr int PoczatekLewych = 4 * (PojemnoscNadawcy + 1);                      // 324
constexpr int PoczatekGornych = PoczatekLewych + 4 * (PojemnoscPozycji + 1);    // 348
constexpr int PoczatekOdstepu = PoczatekGornych + 4 * (PojemnoscPozycji + 1);   // 372
constexpr int PoczatekLewegoNadawcy = PoczatekOdstepu + PojemnoscPozycji + 1;   // 378
constexpr int PoczatekGornegoNadawcy = PoczatekLewegoNadawcy + PojemnoscNadawcyXY + 1; // 429
// Ties the computed layout to the declared size: 429 + 50 + 1 = 480. A width changed without
// changing RozmiarUstalen fails to compile.
static_assert(PoczatekGornegoNadawcy + PojemnoscNadawcyXY + 1 == RozmiarUstalen);

// Offsets in the logo record.
constexpr int PoczatekLewegoLogo = PojemnoscNazwy + 1;                 // 231
constexpr int PoczatekGornegoLogo = PoczatekLewegoLogo + PojemnoscPozycji + 1; // 237
static_assert(PoczatekGornegoLogo + PojemnoscPozycji + 1 == RozmiarLogo);

// The three choice bytes of a profile.
constexpr int BajtRozmiaru = RozmiarUstalen + RozmiarLogo; // 723
// The choices sit at 723, 724 and 725, which makes the profile 726 bytes.
static_assert(BajtRozmiaru + 3 == RozmiarProfilu);

// Cuts the record to rozmiar and fills any shortfall with zeros, so every later offset lies inside
// the array. A 100-byte input for 243 gets 143 zero bytes; a longer input loses its tail.
QByteArray dopelnij(const QByteArray &rekord, int rozmiar)
{
    QByteArray r = rekord.left(rozmiar);
    r.append(QByteArray(rozmiar - r.size(), '\0'));
    return r;
}

// Whether a file holds now what was read from it: the same record, or none when none was read.
template <class T> bool bezZmian(const PlikRekordu<T> &p, bool wczytany, const T &rekord)
{
    // When the file does not exist, an error result is used in place of a read, so having no
    // record now compares equal to having read none.
    const WynikZ<T> teraz = p.istnieje() ? p.czytaj() : WynikZ<T>(Wynik::blad(p.sciezka(), {}));
    // A file that exists but cannot be read also gives ok false. It therefore matches only a call
    // whose records were not read.
    return teraz.ok == wczytany && (!wczytany || *teraz == rekord);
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
    // The four sender lines start at 0, 81, 162 and 243.
    for (int i = 0; i < 4; ++i)
        wpiszPole(r, PoczatekNadawcy + i * (PojemnoscNadawcy + 1), PojemnoscNadawcy, nadawca[i]);
    for (int i = 0; i < LiczbaRozmiarow; ++i) {
        // The left edges start at 324, 330, 336 and 342, and the tops at 348 + 6 × i.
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
    // The two sub-records are joined end to end and followed by three zero bytes, which the next
    // lines overwrite.
    QByteArray r = ustalenia.doBajtow() + logo.doBajtow() + QByteArray(3, '\0');
    // Each choice is stored as its byte with no range check, so a value outside 1-4 is written as
    // it is.
    r[BajtRozmiaru] = char(rozmiar);
    r[BajtRozmiaru + 1] = char(drukujObrazek);
    r[BajtRozmiaru + 2] = char(poziomo);
    return r;
}

Profil Profil::zBajtow(const QByteArray &rekord)
{
    const QByteArray r = dopelnij(rekord, RozmiarProfilu);
    Profil p;
    // Each part is decoded from its own slice, so the sub-records' offsets count from the start of
    // that slice.
    p.ustalenia = Ustalenia::zBajtow(r.left(RozmiarUstalen));
    p.logo = Logo::zBajtow(r.mid(RozmiarUstalen, RozmiarLogo));
    // Reading through quint8 keeps bytes 128-255 as written instead of turning them negative.
    p.rozmiar = quint8(r[BajtRozmiaru]);
    p.drukujObrazek = quint8(r[BajtRozmiaru + 1]);
    p.poziomo = quint8(r[BajtRozmiaru + 2]);
    return p;
}

QString sciezkaUstalen(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\ADMINI\\dane_kop_1.dat")); }

QString sciezkaLogo(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\ADMINI\\dane_kop_log_1.dat")); }

QString katalogProfili(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\Koperty")); }

PlikRekordu<Ustalenia> plikUstalen(const QString &korzen) { return PlikRekordu<Ustalenia>(sciezkaUstalen(korzen)); }

PlikRekordu<Logo> plikLogo(const QString &korzen) { return PlikRekordu<Logo>(sciezkaLogo(korzen)); }

Wynik utworzGdyBrak(const QString &korzen)
{
    // The logo file is made first. If that fails, the defaults file is not tried.
    if (Wynik w = plikLogo(korzen).utworzGdyBrak({}); !w)
        return w;
    return plikUstalen(korzen).utworzGdyBrak(Ustalenia::domyslne());
}

Wynik czytajDomyslne(const QString &korzen, Domyslne &d)
{
    // The flags are cleared first. If the defaults file then fails, only wczytaneLogo is true, so
    // zapiszDomyslne compares just the logo against a file with a record.
    d.wczytaneLogo = d.wczytaneUstalenia = false;
    const WynikZ<Logo> logo = plikLogo(korzen).czytaj();
    if (!logo)
        return logo;
    d.logo = *logo;
    d.wczytaneLogo = true;
    const WynikZ<Ustalenia> ustalenia = plikUstalen(korzen).czytaj();
    if (!ustalenia)
        return ustalenia;
    d.ustalenia = *ustalenia;
    d.wczytaneUstalenia = true;
    return Wynik::sukces();
}

Wynik zapiszDomyslne(const QString &korzen, const Ustalenia &u, const Logo &l, const Domyslne &wczytane, bool &zmienione)
{
    // Cleared first, so any error return leaves it false.
    zmienione = false;
    const PlikRekordu<Ustalenia> ustalenia = plikUstalen(korzen);
    const PlikRekordu<Logo> logo = plikLogo(korzen);
    BlokadaPliku blokadaUstalen(ustalenia.sciezka());
    // The defaults file is locked before the logo file. A failed lock returns its error before
    // anything is compared or written.
    if (!blokadaUstalen.wziete())
        return blokadaUstalen.blad(ustalenia.sciezka());
    BlokadaPliku blokadaLogo(logo.sciezka());
    if (!blokadaLogo.wziete())
        return blokadaLogo.blad(logo.sciezka());
    // If either file differs from what was read, neither is written and the result is still
    // success. The caller must check zmienione as well as the result.
    if (!bezZmian(ustalenia, wczytane.wczytaneUstalenia, wczytane.ustalenia)
        || !bezZmian(logo, wczytane.wczytaneLogo, wczytane.logo)) {
        zmienione = true;
        return Wynik::sukces();
    }
    // The defaults file is written first. A failure there leaves the logo file unwritten.
    if (Wynik w = ustalenia.zapisz(u); !w)
        return w;
    return logo.zapisz(l);
}


} // namespace koperta
