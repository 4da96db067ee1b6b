// The list printout and the card on a recording canvas (25 dpi: one grid unit is one pixel).
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/plotno_zapis.h"
#include "common/rekord_goscia.h"
#include "klienci/wydruki.h"

#include <gtest/gtest.h>

using Rodzaj = PlotnoZapis::Rodzaj;

namespace {
QByteArray gosc(const QStringList &teksty)
{
    RekordGoscia r;
    r.ustawWszystkie(teksty);
    return r.bajty();
}

// Arial 10 at 72 dpi, so a height of n points is n pixels and a grid unit is three pixels.
class WydrukiGosci : public ::testing::Test {
protected:
    CzcionkaDruku czcionka{QStringLiteral("Arial"), 10, 0, Qt::black};
    PlotnoZapis plotno{72}; // 72 dpi: n points are n pixels high
    Drukarka d{plotno};
};
} // namespace

TEST_F(WydrukiGosci, Lista26GosciDrukuje25WierszyIDwudziestySzostyNaDrugiejStronieOdY5)
{
    // The default canvas, at 25 dpi, where grid units and pixels coincide.
    PlotnoZapis p25; // one grid unit per pixel
    Drukarka dr(p25);
    QList<QByteArray> rekordy;
    for (int i = 1; i <= 26; ++i)
        rekordy.append(gosc({QStringLiteral("Gosc%1").arg(i), "Jan"}));
    klienci::drukujListe(dr, rekordy, czcionka);

    ASSERT_EQ(p25.liczbaStron(), 2);
    EXPECT_TRUE(p25.zakonczony());
    const QStringList s1 = p25.teksty(1);
    EXPECT_EQ(s1.first(), "Lista gości");
    // The title sits at grid (11, 6), the column headers below it at y 17.
    EXPECT_EQ(p25.znajdz("Lista gości")->x, 11);
    EXPECT_EQ(p25.znajdz("Lista gości")->y, 6);
    for (const char *t : {"Lp", "Personalia", "Adres", "Miejscowość", "Województwo", "Poczta", "Telefon"}) {
        const auto *w = p25.znajdz(QString::fromUtf8(t));
        ASSERT_NE(w, nullptr) << t;
        EXPECT_EQ(w->y, 17);
        EXPECT_TRUE(w->pogrubiony()) << t;
        EXPECT_EQ(w->strona, 1);
    }
    // Header frames 10 high, row frames 6 high; 7 + 25 × 7 frames on page one, 7 on page two.
    EXPECT_EQ(p25.prostokatyNaStronie(1).size(), 7 + 25 * 7);
    // The first frame on the page is a header frame, 10 units high.
    EXPECT_EQ(p25.prostokatyNaStronie(1).first().y2 - p25.prostokatyNaStronie(1).first().y, 10);
    const auto *w1 = p25.znajdz("Gosc1 Jan");
    EXPECT_EQ(w1->x, 21);
    EXPECT_EQ(w1->y, 26);
    EXPECT_FALSE(w1->pogrubiony());
    // Row n's text sits at 26 + (n − 1)·6; row 25 gives 26 + 144 = 170, the last row that fits on
    // page one.
    EXPECT_EQ(p25.znajdz("Gosc25 Jan")->y, 25 + 24 * 6 + 1);
    EXPECT_EQ(p25.znajdz("Gosc25 Jan")->strona, 1);

    const QStringList s2 = p25.teksty(2);
    // Page two repeats neither the title nor the headers: only the 26th row, whose empty fields
    // print as empty texts.
    EXPECT_EQ(s2, (QStringList{"26", "Gosc26 Jan", "", "", "", "", ""}));
    const auto *w26 = p25.znajdz("26");
    EXPECT_EQ(w26->strona, 2);
    EXPECT_EQ(w26->x, 11);
    EXPECT_EQ(w26->y, 6);
    const auto r2 = p25.prostokatyNaStronie(2);
    ASSERT_EQ(r2.size(), 7);
    // Page two's first row frame starts at y 5 and is 6 high, its text one unit lower at 6.
    EXPECT_EQ(r2[0].y, 5);
    EXPECT_EQ(r2[0].y2, 11);

    // Landscape for the job, portrait again afterwards.
    const auto orientacje = p25.rodzaju(Rodzaj::Orientacja);
    // Two orientation changes: landscape before any page (strona 0), then portrait again after the
    // job.
    ASSERT_EQ(orientacje.size(), 2);
    EXPECT_TRUE(orientacje[0].pozioma);
    EXPECT_EQ(orientacje[0].strona, 0);
    EXPECT_FALSE(orientacje[1].pozioma);
}

TEST_F(WydrukiGosci, PelnaStronaNieDokladaPustejStrony)
{
    // A count that is a multiple of 25 fills its last page exactly and must not add an empty one.
    for (int n : {25, 50}) {
        PlotnoZapis p25;
        Drukarka dr(p25);
        klienci::drukujListe(dr, QList<QByteArray>(n, gosc({"A"})), czcionka);
        EXPECT_EQ(p25.liczbaStron(), n / 25) << n;
        EXPECT_FALSE(p25.tekstyNaStronie(n / 25).isEmpty()) << n;
    }
}

TEST_F(WydrukiGosci, KolumnyListySaPrzycinaneDoSwoichDlugosci)
{
    const QString n40 = QString(30, 'N'), i20 = QString(20, 'I');
    klienci::drukujListe(d, {gosc({n40, i20, QString(50, 'A'), QString(50, 'M'), QString(50, 'W'), QString(50, 'P'),
                                   QString(50, 'T')})}, czcionka);
    // The first 8 texts are the title and the 7 headers. Personalia joins surname, space and first
    // name: 30 + 1 + 20 = 51 characters, cut to 40; Adres is cut to 40, the other columns to 35.
    EXPECT_EQ(plotno.teksty(1).mid(8), (QStringList{"1", (n40 + ' ' + i20).left(40), QString(40, 'A'), QString(35, 'M'),
                                                    QString(35, 'W'), QString(35, 'P'), QString(35, 'T')}));
    // Title in the print font at size + 5, the rest at its size.
    EXPECT_EQ(plotno.znajdz("Lista gości")->wysokosc, -15);
    // The rest of the list uses the print font's own size, 10, so its height is −10.
    EXPECT_EQ(plotno.znajdz("Lp")->wysokosc, -10);
    EXPECT_EQ(plotno.znajdz("Lp")->czcionka, "Arial");
}

TEST_F(WydrukiGosci, KartaDrukujePelneTekstyZFormatki)
{
    // The card prints the 60-character address whole, unlike the list, and keeps portrait, so only
    // one orientation change is recorded.
    klienci::drukujKarte(d, {"Nowak", "Jan", QString(60, 'a'), "Kraków", "małopolskie", "jan@x.pl", "123"}, czcionka);
    ASSERT_EQ(plotno.liczbaStron(), 1);
    EXPECT_TRUE(plotno.zakonczony());
    const auto orientacje = plotno.rodzaju(Rodzaj::Orientacja);
    ASSERT_EQ(orientacje.size(), 1);
    EXPECT_FALSE(orientacje[0].pozioma);

    const auto teksty = plotno.tekstyNaStronie(1);
    struct Oczekiwany {
        QString tekst;
        int y;
        bool pogrubiony;
        int wysokosc;
    };
    // Surname and first name share the first line, bold at size + 5; every following line is 5
    // grid units lower.
    const QList<Oczekiwany> oczekiwane = {
        {"Nowak Jan", 10, true, -15},         {"Adres " + QString(60, 'a'), 25, false, -10},
        {"Miejscowość Kraków", 30, false, -10}, {"Województwo małopolskie", 35, false, -10},
        {"E-mail jan@x.pl", 40, false, -10},    {"Telefon 123", 45, false, -10},
    };
    ASSERT_EQ(teksty.size(), oczekiwane.size());
    for (int i = 0; i < teksty.size(); ++i) {
        SCOPED_TRACE(oczekiwane[i].tekst.toStdString());
        EXPECT_EQ(teksty[i].tekst, oczekiwane[i].tekst);
        EXPECT_EQ(teksty[i].x, 5 * 3); // 72 dpi: three pixels per grid unit
        EXPECT_EQ(teksty[i].y, oczekiwane[i].y * 3);
        EXPECT_EQ(teksty[i].pogrubiony(), oczekiwane[i].pogrubiony);
        EXPECT_EQ(teksty[i].wysokosc, oczekiwane[i].wysokosc);
    }
}

TEST_F(WydrukiGosci, PustaKartaMaSamePodpisy)
{
    // Seven empty values still print every label followed by a space, and the name line becomes a
    // single space.
    klienci::drukujKarte(d, QStringList(7), czcionka);
    EXPECT_EQ(plotno.teksty(), (QStringList{" ", "Adres ", "Miejscowość ", "Województwo ", "E-mail ", "Telefon "}));
}

TEST_F(WydrukiGosci, StylDrukuWracaPoPogrubieniu)
{
    czcionka.styl = Pochylona;
    czcionka.kolor = Qt::blue;
    klienci::drukujKarte(d, {"Nowak", "Jan"}, czcionka);
    // The name line is drawn in a style of its own, after which Adres returns to the italic style
    // and the blue colour that were asked for.
    EXPECT_EQ(plotno.znajdz("Nowak Jan")->styl, 1);
    EXPECT_EQ(plotno.znajdz("Adres ")->styl, Pochylona);
    EXPECT_EQ(plotno.znajdz("Adres ")->kolorCzcionki, QColor(Qt::blue));
}
