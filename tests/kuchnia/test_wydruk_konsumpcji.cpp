// The kitchen's settlement on a recording canvas (25 dpi: one grid unit is one pixel).
#include "common/drukarka.h"
#include "common/plotno_zapis.h"
#include "common/ustawienia_druku.h"
#include "kuchnia/wydruk_konsumpcji.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>

using namespace kuchnia;
using Rodzaj = PlotnoZapis::Rodzaj;

namespace {

// A register: described lines from row 1 on, the ledger holding the same lines with their rates.
DaneWydrukuKonsumpcji dane(const QList<koszty::LiniaKosztu> &linie, const QString &suma)
{
    // The six company lines are indexed from 0; the outside-guest test clears 4 and 5 to drop the
    // Konto and Bank rows.
    DaneWydrukuKonsumpcji d;
    d.firma.linie = {"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "736-000-11-22", "12 1020 3040",
                     "Bank Górski"};
    d.czcionka = {"Arial", 10, 0, Qt::black};
    d.nazwisko = "Kowalski";
    d.imie = "Jan";
    d.adres = "ul. Polna 3";
    d.miejscowosc = "Kraków";
    // Both grid columns hold 500 rows, so rows past the given lines are empty strings that a test
    // can fill as a free row.
    d.opisy = QStringList(500);
    d.kwoty = QStringList(500);
    for (qsizetype i = 0; i < linie.size(); ++i) {
        d.opisy[i] = linie[i].opis;
        d.kwoty[i] = linie[i].kwota;
        // The ledger row at the same index carries the rate; a grid row with nothing stored here
        // prints a VAT of 0.00.
        d.rejestr.linie[i] = linie[i];
    }
    d.suma = suma;
    return d;
}

PlotnoZapis druk(const DaneWydrukuKonsumpcji &d)
{
    PlotnoZapis p;
    Drukarka dr(p);
    rysujRozliczenieKonsumpcji(dr, d);
    return p;
}

// The four frames of a table row at y, h high.
QList<QRect> ramkiWiersza(const PlotnoZapis &p, int y, int h, int strona = 1)
{
    // Keeps, in drawing order, every rectangle on the page whose top is y and bottom y + h; both
    // sides of a comparison go through the same QRect(QPoint, QPoint) form, so its inclusive right
    // and bottom edges do not matter.
    QList<QRect> r;
    for (const auto &w : p.prostokatyNaStronie(strona))
        if (w.y == y && w.y2 == y + h)
            r.append(QRect(QPoint(w.x, w.y), QPoint(w.x2, w.y2)));
    return r;
}

void jestTekst(const PlotnoZapis &p, const QString &t, int x, int y, int strona = 1)
{
    const PlotnoZapis::Wpis *w = p.znajdz(t);
    // ASSERT_NE inside this void helper only leaves the helper, so the calling test goes on; the
    // message lists every text on the canvas.
    ASSERT_NE(w, nullptr) << t.toStdString() << "\n" << p.teksty().join('|').toStdString();
    EXPECT_EQ(w->x, x) << t.toStdString();
    EXPECT_EQ(w->y, y) << t.toStdString();
    EXPECT_EQ(w->strona, strona) << t.toStdString();
}

} // namespace

TEST(WydrukKonsumpcji, OneLineOfKawaForAStayGuest)
{
    // VAT is taken out of the gross at the line's rate: 13.00 × 8 / 108 = 0.963, printed as 0.96.
    const PlotnoZapis p = druk(dane({{"Kawa (X 2)", "   13.00", " 8.00"}}, "   13.00"));
    ASSERT_EQ(p.liczbaStron(), 1);
    EXPECT_TRUE(p.zakonczony());
    EXPECT_FALSE(p.rodzaju(Rodzaj::Orientacja).first().pozioma);

    jestTekst(p, "Wystawca :", 10, 5);
    jestTekst(p, "Klient :", 105, 5);
    jestTekst(p, "Pensjonat Pod Jodłą", 14, 12);
    jestTekst(p, "34-500 Zakopane", 14, 20);
    jestTekst(p, "Kowalski Jan", 109, 12);
    jestTekst(p, "ul. Polna 3", 109, 16);
    jestTekst(p, "Kraków", 109, 20);
    EXPECT_TRUE(p.znajdz("Kowalski Jan")->pogrubiony());
    jestTekst(p, "Nip :", 14, 29);
    jestTekst(p, "736-000-11-22", 25, 29);
    jestTekst(p, "Konto :", 14, 32);
    jestTekst(p, "Bank :", 14, 35);
    EXPECT_FALSE(p.znajdz("Nip :")->pogrubiony());
    jestTekst(p, "Rozliczenie", 80, 55);
    EXPECT_TRUE(p.znajdz("Rozliczenie")->pogrubiony());
    // A 15-point font at 25 dpi is 15 × 25 / 72 = 5.2, so the recorded height is -5.
    EXPECT_EQ(p.znajdz("Rozliczenie")->wysokosc, -qRound(15 * 25 / 72.0));

    // The issuer and client boxes with their heavier edges.
    for (int i = 0; i < 3; ++i) {
        // Each box is drawn three times, step i one unit lower and two units wider: for i = 2 the
        // issuer box runs from (12, 10) to (94, 42).
        EXPECT_EQ(ramkiWiersza(p, 10, 30 + i).count(QRect(QPoint(10 + i, 10), QPoint(90 + 2 * i, 40 + i))), 1);
        EXPECT_EQ(ramkiWiersza(p, 10, 30 + i).count(QRect(QPoint(105 + i, 10), QPoint(185 + 2 * i, 40 + i))), 1);
    }

    // Header row, the line with its VAT, one empty row, the sum row.
    EXPECT_EQ(ramkiWiersza(p, 65, 10),
              (QList<QRect>{QRect(QPoint(10, 65), QPoint(130, 75)), QRect(QPoint(130, 65), QPoint(150, 75)),
                            QRect(QPoint(150, 65), QPoint(170, 75)), QRect(QPoint(170, 65), QPoint(190, 75))}));
    jestTekst(p, "Nazwa", 11, 68);
    jestTekst(p, "Brutto", 131, 68);
    jestTekst(p, "Vat[PLN]", 151, 68);
    jestTekst(p, "Uwagi", 171, 68);
    // Each line row is 6 high from y 75, with its texts one unit right of the cell edge and one
    // unit down.
    EXPECT_EQ(ramkiWiersza(p, 75, 6).size(), 4);
    jestTekst(p, "Kawa (X 2)", 11, 76);
    EXPECT_EQ(p.znajdz("Kawa (X 2)")->czcionka, "Courier New");
    EXPECT_EQ(p.znajdz("Kawa (X 2)")->wysokosc, -qRound(10 * 25 / 72.0));
    jestTekst(p, "   13.00", 131, 76);
    jestTekst(p, "    0.96", 151, 76);
    // The sum row's top is 75 + 6 × (lines + 1): one line and one empty row put it at 87.
    EXPECT_EQ(ramkiWiersza(p, 87, 6).size(), 4);
    jestTekst(p, "RAZEM", 11, 88);
    // Index 1 is the second entry with that text, here the sum row's copy of the line's gross.
    EXPECT_EQ(p.znajdz("   13.00", 1)->x, 131);
    EXPECT_EQ(p.znajdz("   13.00", 1)->y, 88);
    EXPECT_EQ(p.znajdz("    0.96", 1)->y, 88);
    EXPECT_EQ(p.znajdz("Kawa (X 2)", 1), nullptr);
}

TEST(WydrukKonsumpcji, AnOutsideGuestWithoutAccountOrBankAndARateOfZero)
{
    DaneWydrukuKonsumpcji d = dane({{"Woda", "    4.00", ""}, {"Herbata", "    5.00", " 0.00"}}, "    9.00");
    d.goscZZewnatrz = true;
    d.firma.linie[4].clear();
    d.firma.linie[5].clear();
    const PlotnoZapis p = druk(d);
    jestTekst(p, "Klient", 109, 22);
    EXPECT_EQ(p.znajdz("Kowalski Jan"), nullptr);
    EXPECT_EQ(p.znajdz("Konto :"), nullptr);
    EXPECT_EQ(p.znajdz("Bank :"), nullptr);
    jestTekst(p, "Rozliczenie", 80, 55);
    EXPECT_EQ(p.znajdz("    0.00")->y, 76);  // 0.001 taken off gives a negative VAT, printed as 0
    // Rows at 76 and 82, then the empty row, put the VAT total text at 94.
    EXPECT_EQ(p.znajdz("    0.00", 1)->y, 82);
    EXPECT_EQ(p.znajdz("    0.00", 2)->y, 94); // the VAT total
    jestTekst(p, "RAZEM", 11, 94);
}

TEST(WydrukKonsumpcji, PageBreakAfterThePageLengthWithoutRepeatingTheHeader)
{
    QList<koszty::LiniaKosztu> linie;
    for (int i = 1; i <= 37; ++i)
        linie.append({QStringLiteral("Pozycja %1").arg(i), "    1.00", "23.00"});
    DaneWydrukuKonsumpcji d = dane(linie, "   37.00");
    d.dlugoscStrony = "35";
    const PlotnoZapis p = druk(d);
    ASSERT_EQ(p.liczbaStron(), 2);
    // Page 1 holds 35 rows, so the 35th text sits at 75 + 34 × 6 + 1 = 280, and the next page goes
    // on from y 10 with no header.
    jestTekst(p, "Pozycja 35", 11, 75 + 34 * 6 + 1);
    jestTekst(p, "Pozycja 36", 11, 11, 2);
    jestTekst(p, "Pozycja 37", 11, 17, 2);
    EXPECT_EQ(p.tekstyNaStronie(2).count(), 3 * 2 + 3); // two rows and the sum row
    jestTekst(p, "RAZEM", 11, 29, 2);
    EXPECT_EQ(p.znajdz("Vat[PLN]", 1), nullptr);
    EXPECT_EQ(p.znajdz("RAZEM")->strona, 2);
    // 37 × 0.19 VAT.
    EXPECT_EQ(p.znajdz("    7.03")->y, 29);
}

TEST(WydrukKonsumpcji, NoLinesGiveTheHeaderAndTheSumRowAt81)
{
    DaneWydrukuKonsumpcji d = dane({}, "    0.00");
    d.stopka = "Wydruk z programu";
    const PlotnoZapis p = druk(d);
    ASSERT_EQ(p.liczbaStron(), 1);
    EXPECT_EQ(ramkiWiersza(p, 65, 10).size(), 4);
    // With no lines the row at 75 is not framed and the sum row moves up to 81; the footer text
    // sits at 93.
    EXPECT_EQ(ramkiWiersza(p, 75, 6).size(), 0);
    EXPECT_EQ(ramkiWiersza(p, 81, 6).size(), 4);
    jestTekst(p, "RAZEM", 11, 82);
    EXPECT_EQ(p.znajdz("    0.00")->y, 82);
    EXPECT_EQ(p.znajdz("    0.00", 1)->y, 82);
    jestTekst(p, "Wydruk z programu", 10, 93);
}

TEST(WydrukKonsumpcji, AHandTypedLineTakesItsVatFromTheStoredLineAtItsRow)
{
    DaneWydrukuKonsumpcji d = dane({{"Obiad", "  100.00", " 8.00"}}, "  150.00");
    d.opisy[0] = "Obiad duży"; // edited in the grid, not saved
    d.opisy[1] = "Deser";      // typed into a free row
    d.kwoty[1] = "   50.00";
    const PlotnoZapis p = druk(d);
    jestTekst(p, "Obiad duży", 11, 76);
    // The edited description keeps the stored ledger rate of row 0: 100.00 × 8 / 108 = 7.41; the
    // free row 1 has no stored line and gets 0.00.
    EXPECT_EQ(p.znajdz("    7.41")->y, 76);
    jestTekst(p, "Deser", 11, 82);
    jestTekst(p, "   50.00", 131, 82);
    EXPECT_EQ(p.znajdz("    0.00")->y, 82);
    EXPECT_EQ(p.znajdz("    7.41", 1)->y, 94);
}

TEST(WydrukKonsumpcji, ReadsTheCompanyAndThePageLengthOrStops)
{
    DrzewoDanych drzewo;
    DaneWydrukuKonsumpcji d;
    // The company file is checked first, then the page length; each missing one makes preparation
    // return false.
    EXPECT_FALSE(przygotujWydrukKonsumpcji(drzewo.korzen(), d)); // no firma.dat
    ASSERT_TRUE(plikFirmy(drzewo.korzen()).utworzGdyBrak({}));
    EXPECT_FALSE(przygotujWydrukKonsumpcji(drzewo.korzen(), d)); // no wiersze.dat
    ASSERT_TRUE(PlikRekordu<UstawienieTekstowe>(sciezkaDlugosciStrony(drzewo.korzen())).zapisz({"12"}));
    ASSERT_TRUE(przygotujWydrukKonsumpcji(drzewo.korzen(), d));
    // The "12" from the settings file becomes the number of rows per page.
    EXPECT_EQ(d.liczbaWierszyStrony(), 12);
}
