/*
 * Prints the heading once, then steps y down by 5 for each line. After every 51 lines it starts a
 * new page with y back at 5; on the first page the heading takes 10 units before the first line.
 */
#include "common/wydruk_notatnika.h"

#include "common/drukarka.h"

void wydrukNotatnika(Drukarka &d, const CzcionkaDruku &czcionka, const QString &naglowek, const QStringList &linie)
{
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    d.UstawStyl(f.styl);
    d.KolorCzcionki(f.kolor);
    if (!d.RozpocznijWydruk(0, 0))
        return;
    int y = 5;
    d.UstawCzcionke(f.nazwa, f.rozmiar + 5);
    d.Pogrub(true);
    d.PiszTekst(10, y + 1, naglowek);
    d.Pogrub(false);
    d.UstawStyl(f.styl);
    d.UstawCzcionke(f.nazwa, f.rozmiar);
    y += 10;
    int naStronie = 0;
    for (const QString &linia : linie) {
        if (naStronie == LINII_NA_STRONIE_NOTATNIKA) {
            d.NowaStrona();
            y = 5;
            naStronie = 0;
        }
        d.PiszTekst(10, y + 1, linia);
        y += 5;
        ++naStronie;
    }
    d.ZakonczWydruk();
}
