/*
 * Prints two A4 portrait reports through Drukarka: arrivals and departures day by day, and one
 * month's occupancy per apartment with a bar chart. Both begin with poczatek(), which sets the
 * print style, portrait orientation, canvas, scale and a bold title. They then lay rows of height
 * Wiersz down the page and start a new page, continuing at 8, when the next block would pass
 * DolStrony. Both end with ZakonczWydruk(). Table rows come from wiersz(), which works from a
 * column table, so a column's place, heading and cut are changed in that table alone.
 */
#include "kalendor/wydruki.h"

#include "common/drukarka.h"
#include "kalendor/daty.h"

#include <QImage>
#include <QLocale>

namespace kalendor {

namespace {
// One table column: its left edge and width in page units, its heading, and how many characters of
// a cell's text are printed.
struct Kolumna {
    int x, szerokosc;
    const char16_t *tytul;
    int ciecie; // characters kept
};
constexpr int Wiersz = 6;
constexpr int DolStrony = 272; // the last row starts above it (A4 portrait)

constexpr Kolumna KolumnyRuchu[] = {{10, 16, u"Apartament", 10}, {26, 44, u"Gość", 28},  {70, 28, u"Telefon", 16},
                                    {98, 10, u"Osoby", 3},       {108, 34, u"Pobyt", 22}, {142, 58, u"Status, uwagi", 42}};
constexpr Kolumna KolumnyOblozenia[] = {{10, 40, u"Apartament", 20}, {50, 25, u"Noce", 6}, {75, 30, u"Obłożenie", 10},
                                        {105, 40, u"Przychód", 15}};

// Draws every column's frame first, then each text one unit in from the frame's corner. A bold row
// (the headings, the totals) prints its texts uncut; other cells keep only ciecie characters. A
// missing text prints empty through QStringList::value().
template <size_t N> void wiersz(Drukarka &d, int y, const Kolumna (&k)[N], const QStringList &teksty, bool pogrub = false)
{
    for (const Kolumna &c : k)
        d.Prostokat(c.x, y, c.szerokosc, Wiersz);
    d.Pogrub(pogrub);
    for (size_t i = 0; i < N; ++i)
        d.PiszTekst(k[i].x + 1, y + 1, pogrub ? teksty.value(int(i)) : teksty.value(int(i)).left(k[i].ciecie));
    d.Pogrub(false);
}

template <size_t N> QStringList tytuly(const Kolumna (&k)[N])
{
    QStringList t;
    for (const Kolumna &c : k)
        t.append(QString::fromUtf16(c.tytul));
    return t;
}

QString krotko(const QDate &d) { return d.toString(QStringLiteral("dd.MM")); }

void poczatek(Drukarka &d, const CzcionkaDruku &czcionka, const QString &tytul, const CzcionkaDruku &f)
{
    ustawStylDruku(d, czcionka);
    d.UstawPionowo();
    d.plotno().rozpocznij();
    d.UstawSkale();
    // The title is five points larger than the body's font, which is set back before the first
    // row.
    d.UstawCzcionke(f.nazwa, f.rozmiar + 5);
    d.Pogrub(true);
    d.PiszTekst(10, 6, tytul);
    d.Pogrub(false);
    d.UstawCzcionke(f.nazwa, f.rozmiar);
}
} // namespace

void drukujPrzyjazdy(Drukarka &d, const QList<DzienRuchu> &dni, const CzcionkaDruku &czcionka)
{
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    const QLocale l(QLocale::Polish, QLocale::Poland);
    poczatek(d, czcionka, QStringLiteral("Przyjazdy i wyjazdy"), f);
    int y = 16;
    // Breaks the page when wierszy more rows from y would pass DolStrony: at y = 260, three rows
    // need 260 + 18 = 278 > 272, so a new page starts.
    auto miejsce = [&](int wierszy) {
        if (y + wierszy * Wiersz > DolStrony) {
            d.NowaStrona();
            y = 8;
        }
    };
    for (const DzienRuchu &dzien : dni) {
        const QString data = l.toString(dzien.dzien, QStringLiteral("dddd, d MMMM yyyy"));
        // Each day gives two sections, arrivals (0) then departures (1). miejsce(3) keeps a
        // section's heading, column heads and first row on one page; an empty list prints "brak"
        // instead of a table.
        for (int rodzaj = 0; rodzaj < 2; ++rodzaj) {
            const QList<Ruch> &lista = rodzaj == 0 ? dzien.przyjazdy : dzien.wyjazdy;
            miejsce(3);
            d.Pogrub(true);
            d.PiszTekst(10, y, (rodzaj == 0 ? QStringLiteral("Przyjazdy – ") : QStringLiteral("Wyjazdy – ")) + data +
                                   QStringLiteral(" (%1)").arg(lista.size()));
            d.Pogrub(false);
            y += Wiersz;
            if (lista.isEmpty()) {
                d.PiszTekst(12, y, QStringLiteral("brak"));
                y += Wiersz + 2;
                continue;
            }
            wiersz(d, y, KolumnyRuchu, tytuly(KolumnyRuchu), true);
            y += Wiersz;
            for (const Ruch &r : lista) {
                miejsce(1);
                QString status = r.status;
                // The deposit, when above zero, and the remarks are added after the status, and
                // the whole cell is still cut to 42 characters.
                if (r.zadatekGrosze > 0)
                    status += QStringLiteral(", zadatek ") + tekstKwoty(r.zadatekGrosze, 0);
                if (!r.uwagi.isEmpty())
                    status += QStringLiteral("; ") + r.uwagi;
                wiersz(d, y, KolumnyRuchu,
                       {r.apartament, r.gosc, r.telefon, r.osoby > 0 ? QString::number(r.osoby) : QString(),
                        QStringLiteral("%1 – %2, nocy %3").arg(krotko(r.przyjazd), krotko(r.wyjazd)).arg(r.przyjazd.daysTo(r.wyjazd)),
                        status});
                y += Wiersz;
            }
            y += 3;
        }
    }
    d.ZakonczWydruk();
}

void drukujOblozenie(Drukarka &d, const Oblozenie &o, const CzcionkaDruku &czcionka)
{
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    const QLocale l(QLocale::Polish, QLocale::Poland);
    poczatek(d, czcionka,
             QStringLiteral("Obłożenie: ") + l.standaloneMonthName(o.miesiac.month()) + QLatin1Char(' ') +
                 QString::number(o.miesiac.year()),
             f);
    d.PiszTekst(10, 13, QStringLiteral("Dni w miesiącu: %1, apartamentów: %2").arg(o.dni).arg(o.apartamenty.size()));
    int y = 20;
    wiersz(d, y, KolumnyOblozenia, tytuly(KolumnyOblozenia), true);
    y += Wiersz;
    for (const ObciazenieApartamentu &a : o.apartamenty) {
        if (y + Wiersz > DolStrony) {
            d.NowaStrona();
            y = 8;
        }
        wiersz(d, y, KolumnyOblozenia,
               {a.apartament, QString::number(a.noce), tekstProcentu(a.procent), tekstKwoty(a.przychodGrosze, 12)});
        y += Wiersz;
    }
    wiersz(d, y, KolumnyOblozenia,
           {QStringLiteral("Razem"), QString::number(o.noce), tekstProcentu(o.procent), tekstKwoty(o.przychodGrosze, 12)},
           true);
    y += Wiersz + 8;

    // Bars: each apartment's share of the month, 100 % over 100 units.
    QImage wypelnienie(1, 1, QImage::Format_RGB32);
    wypelnienie.fill(QColor(74, 134, 206));
    // The chart's heading is kept on a page together with its first bar.
    if (y + 2 * Wiersz > DolStrony) {
        d.NowaStrona();
        y = 8;
    }
    d.Pogrub(true);
    d.PiszTekst(10, y, QStringLiteral("Obłożenie apartamentów"));
    d.Pogrub(false);
    y += Wiersz + 1;
    for (const ObciazenieApartamentu &a : o.apartamenty) {
        if (y + Wiersz > DolStrony) {
            d.NowaStrona();
            y = 8;
        }
        d.PiszTekst(10, y, a.apartament);
        d.Prostokat(40, y, 100, 5);
        // The share is clamped to 0–100 and rounded to units of the 100-unit frame, so 47.6 %
        // fills 48. A share under 0.5 % rounds to 0 and draws no fill.
        const int dlugosc = int(qRound(qBound(0.0, a.procent, 100.0)));
        if (dlugosc > 0)
            d.Obraz(40, y, dlugosc, 5, wypelnienie);
        d.PiszTekst(143, y, tekstProcentu(a.procent));
        y += Wiersz + 1;
    }
    d.ZakonczWydruk();
}

} // namespace kalendor
