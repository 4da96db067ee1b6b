/*
 * Prepares and prints an envelope page. Texts from the edits become capped whole numbers, and the
 * logo position becomes a printer-pixel rectangle at 2.5 pixels per unit. rysujKoperte sets the
 * style and orientation, begins the page, then draws the logo before the texts, ends the job and
 * puts the printer back in portrait.
 */
#include "lokatio/koperta_wydruk.h"

#include "common/drukarka.h"
#include "common/czcionki.h"

#include <QRect>

#include <algorithm>

namespace {

constexpr int NajwiekszaLiczba = 99999;

// C++ division truncates toward zero, so -5 / 2 gives -2 with remainder -1. The step down then
// makes it -3.
long long podloga(long long licznik, long long mianownik) // mianownik > 0
{
    long long q = licznik / mianownik;
    if (licznik % mianownik < 0)
        --q;
    return q;
}

// 2.5 × v to the nearest integer, halves to even.
int razy25Zaokraglone(int v)
{
    const long long piec = 5LL * v;
    const long long q = podloga(piec, 2);
    // v = 1 gives 5, q = 2 and remainder 1; q is even, so the result is 2. v = 3 gives 15 and q =
    // 7, which is odd, so the result is 8.
    return int(piec - 2 * q == 1 && (q & 1) ? q + 1 : q);
}

// 2.5 × v with the fraction dropped.
int razy25Obciete(int v) { return int(podloga(5LL * v, 2)); }

} // namespace

int liczbaZPola(const QString &tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == u' ')
        ++i;
    int wynik = 0;
    for (; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i)
        wynik = std::min(NajwiekszaLiczba, wynik * 10 + (tekst[i].unicode() - u'0'));
    return wynik;
}

QRect miejsceLogo(int lewy, int gorny, QSize rozmiar)
{
    const int x1 = razy25Zaokraglone(lewy), y1 = razy25Zaokraglone(gorny);
    // With lewy 3 and width 10: x1 = round(7.5) = 8, x2 = floor(32.5) = 32, so the width is 24.
    const int x2 = razy25Obciete(rozmiar.width() + lewy), y2 = razy25Obciete(rozmiar.height() + gorny);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

void rysujKoperte(Drukarka &drukarka, const Koperta &k, const CzcionkaDruku &czcionka)
{
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    drukarka.UstawStyl(f.styl);
    drukarka.KolorCzcionki(f.kolor);
    if (k.poziomo)
        drukarka.UstawPoziomo();
    else
        drukarka.UstawPionowo();
    if (!drukarka.plotno().rozpocznij())
        return;
    drukarka.UstawSkale();

    // The logo goes first: the texts print over it.
    if (!k.logo.isNull())
        drukarka.plotno().obraz(miejsceLogo(k.lewyLogo, k.gornyLogo, k.logo.size()), k.logo);

    drukarka.UstawCzcionke(f.nazwa, f.rozmiar);
    for (int i = 0; i < 4; ++i)
        drukarka.PiszTekst(k.lewyNadawcy, k.gornyNadawcy + 1 + i * k.odstep, k.nadawca[i]);

    // The receiver lines run on from the sender's top, below the form of address, indented by 5.
    drukarka.UstawCzcionke(f.nazwa, f.rozmiar);
    drukarka.PiszTekst(k.lewyOdbiorcy, k.gornyOdbiorcy, k.odbiorca[0]);
    for (int i = 1; i < 5; ++i)
        drukarka.PiszTekst(k.lewyOdbiorcy + 5, k.gornyOdbiorcy + k.gornyNadawcy + i * k.odstep, k.odbiorca[i]);

    drukarka.ZakonczWydruk();
    drukarka.UstawPionowo();
}
