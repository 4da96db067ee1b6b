// The arrivals and departures of a day, and the occupancy of a month worked out by hand, with their
// printouts on the recording canvas.
#include "common/drukarka.h"
#include "common/plotno_zapis.h"
#include "kalendor/wydruki.h"
#include "kalendor/zestawienia.h"
#include "pomoc_kalendora.h"

#include <gtest/gtest.h>

using namespace kalendor;
using pomoc::rez;

namespace {
// EXPECT is used rather than ASSERT because gtest's ASSERT cannot stand in a function that returns
// a value.
Terminarz wczytany(const pomoc::Kalendarz &k)
{
    Terminarz t(k.korzen());
    bool zmiana = false;
    EXPECT_TRUE(t.odswiez(zmiana).ok);
    return t;
}
} // namespace

// February 2027 has 28 days. Apartment 1: 30.01–03.02 at 100.00 (2 nights in February), 10.02–15.02 at
// 120.00 (5), 20.02–25.02 cancelled (none), 27.02–02.03 at 200.00 (2): 9 nights, 1200.00, 9/28 = 32.1 %.
// Apartment 2: a stay of lokatio 01.02–08.02 at 150.00: 7 nights, 1050.00, 25.0 %. Apartment 12: nothing.
// Together: 16 nights of 84, 19.0 %, 2250.00.
TEST(Oblozenie, MiesiacPoliczonyRecznie)
{
    pomoc::Kalendarz k({"1", "2", "12"});
    k.dodaj(rez("1", "2027-01-30", "2027-02-03", "Styczniowy", 10000));
    k.dodaj(rez("1", "2027-02-10", "2027-02-15", "Środkowy", 12000));
    Rezerwacja anulowana = k.dodaj(rez("1", "2027-02-20", "2027-02-25", "Anulowany", 99900));
    Rezerwacja po;
    QString odmowa;
    ASSERT_TRUE(k.rezerwacje().anuluj(anulowana, po, odmowa).ok);
    k.dodaj(rez("1", "2027-02-27", "2027-03-02", "Przełomowy", 20000));
    // The stay's price is given as lokatio's right-aligned text.
    k.pobyty({pomoc::pobyt("9", "2", "Stały", "2027-02-01", "2027-02-08", "  150.00")});
    const Terminarz t = wczytany(k);

    // Any day picks its month: 14 February gives 1 February 2027 and 28 days.
    const Oblozenie o = oblozenie(t, QDate(2027, 2, 14));
    EXPECT_EQ(o.miesiac, QDate(2027, 2, 1));
    EXPECT_EQ(o.dni, 28);
    ASSERT_EQ(o.apartamenty.size(), 3);
    EXPECT_EQ(o.apartamenty[0].noce, 9);
    // Only nights inside February are counted. The 30 January reservation adds 2 × 100.00 rather
    // than 4 nights' worth.
    EXPECT_EQ(o.apartamenty[0].przychodGrosze, 120000);
    // 9/28 is 32.14… %, shown to one decimal place.
    EXPECT_EQ(tekstProcentu(o.apartamenty[0].procent), QStringLiteral("32.1 %"));
    EXPECT_EQ(o.apartamenty[1].noce, 7);
    EXPECT_EQ(o.apartamenty[1].przychodGrosze, 105000);
    EXPECT_EQ(tekstProcentu(o.apartamenty[1].procent), QStringLiteral("25.0 %"));
    // An apartment with no nights still gets its own row.
    EXPECT_EQ(o.apartamenty[2].noce, 0);
    EXPECT_EQ(o.noce, 16);
    EXPECT_EQ(o.przychodGrosze, 225000);
    EXPECT_EQ(tekstProcentu(o.procent), QStringLiteral("19.0 %"));

    // The recording canvas keeps every text and drawing, so the printout can be searched.
    PlotnoZapis p;
    Drukarka d(p);
    drukujOblozenie(d, o, {});
    EXPECT_TRUE(p.zakonczony());
    EXPECT_EQ(p.liczbaStron(), 1);
    EXPECT_NE(p.znajdz(QStringLiteral("Obłożenie: luty 2027")), nullptr) << p.opis().join('\n').toStdString();
    EXPECT_NE(p.znajdz(QStringLiteral("     1200.00")), nullptr);
    EXPECT_NE(p.znajdz(QStringLiteral("     2250.00")), nullptr);
    EXPECT_NE(p.znajdz(QStringLiteral("19.0 %")), nullptr);
    // The bars: 100 units for a full month.
    const QList<PlotnoZapis::Wpis> slupki = p.rodzaju(PlotnoZapis::Rodzaj::Obraz);
    // Only apartments 1 and 2 have nights, and two bars are drawn.
    ASSERT_EQ(slupki.size(), 2);
    // At 100 units for a full month, 32.1 % and 25.0 % give widths of 32 and 25.
    EXPECT_EQ(slupki[0].x2 - slupki[0].x, 32);
    EXPECT_EQ(slupki[1].x2 - slupki[1].x, 25);
}

TEST(PrzyjazdyIWyjazdy, DzienINastepnyZRezerwacjiIPobytow)
{
    pomoc::Kalendarz k({"1", "2", "12"});
    Rezerwacja a = rez("12", "2026-12-17", "2026-12-20", "Przyjezdna");
    a.telefon = QStringLiteral("600 700 800");
    a.osoby = 3;
    a.zadatekGrosze = 20000;
    k.dodaj(a);
    k.dodaj(rez("1", "2026-12-18", "2026-12-21", "Jutrzejszy"));
    k.dodaj(rez("2", "2026-12-15", "2026-12-18", "Wyjezdny"));
    Rezerwacja anulowana = k.dodaj(rez("2", "2026-12-18", "2026-12-19", "Anulowany"));
    Rezerwacja po;
    QString odmowa;
    ASSERT_TRUE(k.rezerwacje().anuluj(anulowana, po, odmowa).ok);
    k.pobyty({pomoc::pobyt("4", "1", "Kowalski", "2026-12-10", "2026-12-17")});
    const Terminarz t = wczytany(k);

    // Two days come back: the 17th and the 18th.
    const QList<DzienRuchu> dni = przyjazdyIWyjazdy(t, QDate(2026, 12, 17));
    ASSERT_EQ(dni.size(), 2);
    ASSERT_EQ(dni[0].przyjazdy.size(), 1);
    EXPECT_EQ(dni[0].przyjazdy[0].gosc, QStringLiteral("Przyjezdna Jan"));
    ASSERT_EQ(dni[0].wyjazdy.size(), 1);
    // The stay in lokatio leaving on the 17th counts as a departure, with a status of its own.
    EXPECT_EQ(dni[0].wyjazdy[0].gosc, QStringLiteral("Kowalski"));
    EXPECT_EQ(dni[0].wyjazdy[0].status, QStringLiteral("pobyt w lokatio"));
    // The reservation cancelled for the 18th is left out, leaving only apartment 1's arrival.
    ASSERT_EQ(dni[1].przyjazdy.size(), 1); // the cancelled one is not coming
    EXPECT_EQ(dni[1].przyjazdy[0].apartament, QStringLiteral("1"));
    ASSERT_EQ(dni[1].wyjazdy.size(), 1);
    EXPECT_EQ(dni[1].wyjazdy[0].gosc, QStringLiteral("Wyjezdny Jan"));

    PlotnoZapis p;
    Drukarka d(p);
    drukujPrzyjazdy(d, dni, {});
    EXPECT_TRUE(p.zakonczony());
    // Each heading names the weekday, the date and, in brackets, how many guests arrive or leave.
    EXPECT_NE(p.znajdz(QStringLiteral("Przyjazdy – czwartek, 17 grudnia 2026 (1)")), nullptr)
        << p.opis().join('\n').toStdString();
    EXPECT_NE(p.znajdz(QStringLiteral("Wyjazdy – piątek, 18 grudnia 2026 (1)")), nullptr);
    EXPECT_NE(p.znajdz(QStringLiteral("600 700 800")), nullptr);
    // The period is shown as day and month, with its number of nights.
    EXPECT_NE(p.znajdz(QStringLiteral("17.12 – 20.12, nocy 3")), nullptr);
    // The deposit of 20000 grosze is printed as 200.00 inside a longer line, hence the search for
    // a contained text.
    EXPECT_NE(p.znajdzZawierajacy(QStringLiteral("zadatek 200.00")), nullptr);
}
