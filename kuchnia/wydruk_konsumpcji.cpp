/*
 * Prepares and draws the kitchen's consumption settlement on a Drukarka. przygotujWydrukKonsumpcji
 * loads the company record and the page length into DaneWydrukuKonsumpcji, and ustawRejestr fills
 * the shown rows and the sum from a ledger. rysujRozliczenieKonsumpcji then draws the issuer and
 * client boxes, the title and the header row, one row per non-empty description, page breaks by
 * the page's row count, the sum row and an optional footer. opisy, kwoty and rejestr.linie are
 * matched by index, so each row's VAT comes from the ledger line at the same position as its
 * description.
 */
#include "kuchnia/wydruk_konsumpcji.h"

#include "common/drukarka.h"
#include "common/kwoty.h"
#include "common/ustawienia_druku.h"
#include "ustawienia_budowy.h"

#include <algorithm>

using namespace koszty;

namespace kuchnia {

namespace {
// A fixed-width font for the data rows, so amounts padded to SzerokoscKwoty line up in their
// column.
const QString Courier = QStringLiteral("Courier New");
// Row height in page units; it is also the step between rows and the blank gap left before the sum
// row.
constexpr int WysokoscWiersza = 6;

// A table row: four frames (name, gross, VAT, remarks) and the three texts.
void wiersz(Drukarka &dr, int y, int wysokosc, const QString &nazwa, const QString &brutto, const QString &vat,
            int przesuniecie)
{
    // The name column runs from x 10 to 130, followed by three 20-wide columns at 130, 150 and
    // 170. Each text sits one unit right of its frame's left edge and przesuniecie units below its
    // top.
    dr.Prostokat(10, y, 120, wysokosc);
    dr.Prostokat(130, y, 20, wysokosc);
    dr.Prostokat(150, y, 20, wysokosc);
    dr.Prostokat(170, y, 20, wysokosc);
    dr.PiszTekst(11, y + przesuniecie, nazwa);
    dr.PiszTekst(131, y + przesuniecie, brutto);
    dr.PiszTekst(151, y + przesuniecie, vat);
}
} // namespace

int DaneWydrukuKonsumpcji::liczbaWierszyStrony() const
{
    // Values above 1e9 are clamped so the int conversion cannot overflow, and fractions are
    // truncated ("35.7" gives 35). A value of 0 or less makes the drawing break the page after
    // every row.
    const double l = czytajKwote(dlugoscStrony);
    return l > 1e9 ? 1000000000 : int(l);
}

void DaneWydrukuKonsumpcji::ustawRejestr(const RejestrKosztow &r)
{
    // opisy and kwoty are rebuilt in ledger order, so index n-1 of each list matches
    // rejestr.linie[n-1]. The shown sum is then computed from those amount texts.
    rejestr = r;
    opisy.clear();
    kwoty.clear();
    for (const LiniaKosztu &l : r.linie) {
        opisy.append(l.opis);
        kwoty.append(l.kwota);
    }
    suma = kwotaTekst(sumaKwot(kwoty), SzerokoscKwoty);
}

QList<LiniaKosztu> DaneWydrukuKonsumpcji::linieRachunku() const
{
    QList<LiniaKosztu> linie;
    // Positions past the end of a list read as empty through value(), so missing rows are skipped.
    // A ledger shorter than opisy gives a default-constructed rate.
    for (int n = 1; n <= LiczbaLinii; ++n)
        if (!opisy.value(n - 1).isEmpty())
            linie.append({opisy.value(n - 1), kwoty.value(n - 1), rejestr.linie.value(n - 1).stawka});
    return linie;
}

QString stopkaKuchni()
{
    QStringList czesci;
    // Empty parts are dropped so no stray dash appears. A single part comes back without a
    // separator, and two empty parts give an empty text.
    for (const QString &c : {budowa::stopka(), budowa::www()})
        if (!c.isEmpty())
            czesci.append(c);
    return czesci.join(QStringLiteral(" – "));
}

QString vatLinii(const LiniaKosztu &l) { return kwotaTekst(vatZBrutto(l.brutto(), l.vatProcent()).vat, SzerokoscKwoty); }

void rysujRozliczenieKonsumpcji(Drukarka &dr, const DaneWydrukuKonsumpcji &d)
{
    const CzcionkaDruku f = czcionkaWydruku(d.czcionka);
    // stylDruku re-applies the font's style and colour; zwykla also turns bold off first.
    const auto stylDruku = [&] {
        dr.UstawStyl(f.styl);
        dr.KolorCzcionki(f.kolor);
    };
    const auto zwykla = [&] {
        dr.Pogrub(false);
        stylDruku();
    };

    stylDruku();
    dr.UstawPionowo();
    dr.plotno().rozpocznij();
    dr.UstawSkale();
    dr.UstawCzcionke(f.nazwa, f.rozmiar);
    zwykla();

    // Issuer and client.
    dr.PiszTekst(10, 5, QStringLiteral("Wystawca :"));
    dr.PiszTekst(105, 5, QStringLiteral("Klient :"));
    // Each box is drawn three times, each time shifted one unit right and one unit larger, which
    // gives a heavier outline.
    for (int i = 0; i < 3; ++i)
        dr.Prostokat(10 + i, 10, 80 + i, 30 + i);
    for (int i = 0; i < 3; ++i)
        dr.Prostokat(105 + i, 10, 80 + i, 30 + i);
    dr.Pogrub(true);
    dr.PiszTekst(14, 12, d.firma.nazwa1());
    dr.PiszTekst(14, 16, d.firma.nazwa2());
    dr.PiszTekst(14, 20, d.firma.nazwa3());
    // An outside guest gets only "Klient", written lower in the box. A stay guest gets "nazwisko
    // imie" cut to 61 characters, then the address and the town.
    if (d.goscZZewnatrz) {
        dr.PiszTekst(109, 22, QStringLiteral("Klient"));
    } else {
        dr.PiszTekst(109, 12, (d.nazwisko + u' ' + d.imie).left(61));
        dr.PiszTekst(109, 16, d.adres);
        dr.PiszTekst(109, 20, d.miejscowosc);
    }
    zwykla();
    dr.UstawCzcionke(f.nazwa, f.rozmiar);
    dr.PiszTekst(14, 29, QStringLiteral("Nip :"));
    dr.PiszTekst(25, 29, d.firma.nip());
    // The account and bank lines are printed only when they have text.
    if (!d.firma.konto().isEmpty()) {
        dr.PiszTekst(14, 32, QStringLiteral("Konto :"));
        dr.PiszTekst(25, 32, d.firma.konto());
    }
    if (!d.firma.bank().isEmpty()) {
        dr.PiszTekst(14, 35, QStringLiteral("Bank :"));
        dr.PiszTekst(25, 35, d.firma.bank());
    }

    // Title and the header row.
    dr.Pogrub(true);
    dr.UstawCzcionke(f.nazwa, f.rozmiar + 5);
    dr.PiszTekst(80, 55, QStringLiteral("Rozliczenie"));
    dr.UstawCzcionke(f.nazwa, f.rozmiar);
    zwykla();
    // The header row is 10 units high with its text 3 units down, so the data rows start at y 75,
    // just under it.
    wiersz(dr, 65, 10, QStringLiteral("Nazwa"), QStringLiteral("Brutto"), QStringLiteral("Vat[PLN]"), 3);
    dr.PiszTekst(171, 68, QStringLiteral("Uwagi"));

    // One row per described line; the VAT from the ledger as last read, at the same line.
    dr.UstawCzcionke(Courier, f.rozmiar);
    const int naStrone = d.liczbaWierszyStrony();
    int y = 75;
    // c numbers rows on the current page, starting at 1. With naStrone 35, the 35th row raises c
    // to 36, so the next row starts a new page at y 10.
    int c = 1;
    double vatRazem = 0;
    for (int n = 1; n <= LiczbaLinii; ++n) {
        const QString opis = d.opisy.value(n - 1);
        if (opis.isEmpty())
            continue;
        const QString vat = vatLinii(d.rejestr.linie.value(n - 1));
        // The total is built from the printed, rounded texts, so RAZEM equals the sum of the VAT
        // column as shown.
        vatRazem += czytajKwote(vat);
        wiersz(dr, y, WysokoscWiersza, opis, d.kwoty.value(n - 1), vat, 1);
        y += WysokoscWiersza;
        if (++c > naStrone) {
            dr.NowaStrona();
            y = 10;
            c = 1;
        }
    }

    // The sum row, one empty row below the last, and the footer; both whatever the page length.
    y += WysokoscWiersza;
    wiersz(dr, y, WysokoscWiersza, QStringLiteral("RAZEM"), d.suma, kwotaTekst(vatRazem, SzerokoscKwoty), 1);
    if (!d.stopka.isEmpty()) {
        dr.UstawCzcionke(f.nazwa, std::max(f.rozmiar - 2, 6));
        dr.PiszTekst(10, y + 2 * WysokoscWiersza, d.stopka);
    }
    dr.plotno().zakoncz();
}

Wynik przygotujWydrukKonsumpcji(const QString &korzen, DaneWydrukuKonsumpcji &d)
{
    // A failed company read returns at once and leaves d unchanged. A failed page-length read
    // keeps the previous dlugoscStrony but still returns the error, with firma already stored.
    const WynikZ<DaneFirmy> firma = plikFirmy(korzen).czytaj();
    if (!firma)
        return firma;
    d.firma = *firma;
    const WynikZ<UstawienieTekstowe> dlugosc = plikDlugosciStrony(korzen).czytaj();
    if (dlugosc)
        d.dlugoscStrony = dlugosc->tekst;
    return dlugosc;
}

} // namespace kuchnia
