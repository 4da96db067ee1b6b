// Settlement printout on the recording canvas: positions, fonts, the VAT arithmetic, both print modes,
// the detail list's page breaks; and a real PDF through the print dialog seam.
#include "common/drukarka.h"
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/plotno_zapis.h"
#include "common/okna/czcionka_druku.h"
#include "common/ustawienia_druku.h"
#include "lokatio/dokument_kasowy.h"
#include "lokatio/okna/druk_rozliczenia.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include "common/sesja.h"

#include <gtest/gtest.h>

namespace {

using koszty::LiniaKosztu;
using koszty::RejestrKosztow;
using Rejestry = std::array<RejestrKosztow, koszty::LiczbaKategorii>;

// Copies the given lines into slots 0, 1, 2 … in order. Every later slot keeps its default value,
// so a register built from a short list has free slots after it.
RejestrKosztow rejestr(const QList<LiniaKosztu> &linie)
{
    RejestrKosztow r;
    for (int i = 0; i < linie.size(); ++i)
        r.linie[i] = linie[i];
    return r;
}

// Categories are numbered from 1 in the summary, so register k goes in as category k + 1.
koszty::Podsumowanie podsumuj(const Rejestry &rejestry)
{
    koszty::Podsumowanie p;
    for (int k = 0; k < koszty::LiczbaKategorii; ++k)
        p.dodaj(k + 1, koszty::podsumujRejestr(rejestry[k]));
    return p;
}

// The worked example: lodging 300.00 at rate 8, consumption 100.00 at 23 %.
DaneRozliczenia przyklad(const QString &stawka = "8", int tryb = 1)
{
    // The form gives 3 days of lodging at 100.00, that is 300.00; the consumption comes only from
    // the one register line below.
    DaneRozliczenia d;
    d.formularz = {"Kowalski", "Jan", "ul. Polna 7", "31-000 Kraków", "2007-06-19", "2007-06-22", "3",
                   "  100.00", "  300.00", "gotówka"};
    Rejestry r;
    r[0] = rejestr({{"Obiad", "  100.00", "23.00"}});
    d.podsumowanie = podsumuj(r);
    // Index 4 is the account and index 5 the bank; TrybyDrukuIPolaFirmy blanks these two to test
    // when their labels are left out.
    d.firma.linie = {"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "736-000-11-22", "12 3456", "Bank Górski"};
    d.stawkaNoclegu = stawka;
    d.trybDruku = tryb;
    d.czcionka = {"Arial", 10, 2 /* italic */, Qt::black};
    d.dataRozliczenia = "05-03-2008";
    d.stopka = "Lokatio - stopka";
    return d;
}

// Draws only the main settlement page, through a Drukarka wrapping a fresh recording canvas, and
// returns what was recorded.
PlotnoZapis strona(const DaneRozliczenia &d)
{
    PlotnoZapis p;
    Drukarka dr(p);
    rysujRozliczenie(dr, d);
    return p;
}

// An expected text with its place in the canvas's page coordinates.
struct Tekst {
    QString tekst;
    int x, y;
};

// Every expected text must be drawn at its place.
void sprawdzTeksty(const PlotnoZapis &p, const QList<Tekst> &oczekiwane)
{
    // Each expected text must match a text on page 1 exactly, in content and in both coordinates.
    // On failure the message lists every recorded text joined by '|', so the actual place can be
    // read off.
    for (const Tekst &t : oczekiwane) {
        bool jest = false;
        for (const auto &w : p.tekstyNaStronie(1))
            jest = jest || (w.tekst == t.tekst && w.x == t.x && w.y == t.y);
        EXPECT_TRUE(jest) << "\"" << t.tekst.toStdString() << "\" at " << t.x << "," << t.y << "\n"
                          << p.teksty().join('|').toStdString();
    }
}

// Expected recorded font height for a point size, negated. For example 10 pt gives 10 * 25 / 72 =
// 3.47, which rounds to 3, so -3; 15 pt gives 5.21, so -5; 13 pt gives 4.51, so -5.
int wysokosc(int punkty) { return -qRound(punkty * 25 / 72.0); }

} // namespace

TEST(Rozliczenie, PrzykladZeStawkaNoclegow8)
{
    // Lodging 300.00 gross at rate 8 gives net 300 / 1.08 = 277.78 and VAT 22.22; consumption
    // 100.00 at 23 % gives net 81.30 and VAT 18.70; so the total row is 400.00 / 40.92 / 359.08.
    // Cost rows are 6 units apart, from y 118 down to "Inne koszty" at 154. Rate rows are 5 apart.
    // The double space in the words line is where the tens and units words are empty.
    const PlotnoZapis p = strona(przyklad("8"));
    ASSERT_EQ(p.liczbaStron(), 1);
    EXPECT_TRUE(p.zakonczony());
    sprawdzTeksty(p, {
        {"Noclegi ( 3  X  100.00)", 12, 118}, {"    300.00", 91, 118}, {"     22.22", 116, 118}, {"    277.78", 141, 118},
        {"Konsumpcja", 12, 124},             {"    100.00", 91, 124}, {"     18.70", 116, 124}, {"     81.30", 141, 124},
        {"Inne koszty", 12, 154},            {"      0.00", 91, 154},
        {"Razem", 80, 160},                  {"    400.00", 91, 160}, {"     40.92", 116, 160}, {"    359.08", 141, 160},
        {"8%", 12, 186},  {"    277.78", 32, 186}, {"     22.22", 52, 186}, {"    300.00", 72, 186},
        {"23%", 12, 191}, {"     81.30", 32, 191}, {"     18.70", 52, 191}, {"    100.00", 72, 191},
        {"Do zapłaty :     400.00 zł", 10, 200},
        {"Słownie : czterysta  złotych ", 10, 205},
    });
}

// Rates are listed in the order they first appear: 8 % and 23 % first, then 5 % and 22 %. The 8 %
// row stays even though it is all zeros.
TEST(Rozliczenie, KazdaStawkaLiczySieWSumachIMaWlasnyWiersz)
{
    // Lodging at the default rate 22.00 and a consumption line at 5 %: both are in every total; their
    // rates get rows after 8 % and 23 %, and what follows the breakdown moves down by those rows.
    DaneRozliczenia d = przyklad("22.00");
    Rejestry r;
    r[0] = rejestr({{"Obiad", "  100.00", "23.00"}, {"Piwo", "   10.00", " 5.00"}});
    d.podsumowanie = podsumuj(r);
    // Lodging at 22 %: 300 / 1.22 = 245.90, VAT 54.10. Beer at 5 %: 10 / 1.05 = 9.52, VAT 0.48. So
    // consumption becomes 110.00 with VAT 18.70 + 0.48 = 19.18. Two extra rate rows of 5 units
    // move the amount due from 200 to 210 and the signature from 235 to 245, while the footer
    // stays at 270.
    const PlotnoZapis p = strona(d);
    sprawdzTeksty(p, {
        {"    300.00", 91, 118}, {"     54.10", 116, 118}, {"    245.90", 141, 118},
        {"    110.00", 91, 124}, {"     19.18", 116, 124}, {"     90.82", 141, 124},
        {"    410.00", 91, 160}, {"     73.28", 116, 160}, {"    336.72", 141, 160},
        {"8%", 12, 186},  {"      0.00", 32, 186}, {"      0.00", 52, 186}, {"      0.00", 72, 186},
        {"23%", 12, 191}, {"     81.30", 32, 191}, {"     18.70", 52, 191}, {"    100.00", 72, 191},
        {"5%", 12, 196},  {"      9.52", 32, 196}, {"      0.48", 52, 196}, {"     10.00", 72, 196},
        {"22%", 12, 201}, {"    245.90", 32, 201}, {"     54.10", 52, 201}, {"    300.00", 72, 201},
        {"Do zapłaty :     410.00 zł", 10, 210},
        {"Słownie : czterysta dziesięć złotych ", 10, 215},
        {"Podpis osoby upoważnionej", 130, 245}, {"do dokonania rozliczenia", 130, 250},
        {"Lokatio - stopka", 10, 270},
    });
    // Counts the 20-wide rate-grid cells between y 180 and 205: a header row and four rate rows at
    // 185 … 200, each with four columns, give 5 * 4 = 20.
    int ramkiStawek = 0;
    for (const auto &w : p.prostokatyNaStronie(1))
        ramkiStawek += w.y >= 180 && w.y2 <= 205 && w.x2 - w.x == 20;
    EXPECT_EQ(ramkiStawek, 5 * 4);
}

TEST(Rozliczenie, UkladStronyWedlugTabeliKrokow)
{
    const PlotnoZapis p = strona(przyklad());
    sprawdzTeksty(p, {
        {"Wystawca :", 10, 5}, {"Klient :", 105, 5},
        {"Pensjonat Pod Jodłą", 14, 12}, {"ul. Leśna 1", 14, 16}, {"34-500 Zakopane", 14, 20},
        {"Kowalski Jan", 109, 12}, {"ul. Polna 7", 109, 16}, {"31-000 Kraków", 109, 20},
        {"Nip :", 14, 29}, {"736-000-11-22", 25, 29}, {"Konto :", 14, 32}, {"12 3456", 25, 32},
        {"Bank :", 14, 35}, {"Bank Górski", 25, 35},
        {"Rozliczenie kosztów", 80, 55},
        {"Okres pobytu :", 10, 75}, {"2007-06-19 2007-06-22", 40, 75},
        {"Liczba dni pobytu :", 10, 79}, {"3", 40, 79},
        {"Forma zapłaty :", 10, 83}, {"gotówka", 40, 83},
        {"Data rozliczenia :", 10, 87}, {"05-03-2008", 40, 87},
        {"Nazwa towaru lub usługi", 12, 109}, {"Brutto [PLN]", 91, 109}, {"Vat [PLN]", 116, 109},
        {"Netto [PLN]", 141, 109}, {"Uwagi", 166, 109},
        {"Transport", 12, 130}, {"Organizacja konferencji", 12, 136}, {"Internet", 12, 142},
        {"Serwis kawowy", 12, 148},
        {"Rozbicie kwot w/g stawek podatku Vat:", 10, 175},
        {"Stawka", 12, 181}, {"Netto", 32, 181}, {"Vat", 52, 181}, {"Brutto", 72, 181},
        {"Podpis osoby upoważnionej", 130, 235}, {"do dokonania rozliczenia", 130, 240},
        {"Lokatio - stopka", 10, 270},
    });

    // Frames in drawing order, as x, y, x + width, y + height.
    QList<QRect> oczekiwane;
    // Builds each expected frame from its two corners, the same way the recorded frames are turned
    // into QRect below, so both lists compare corner for corner.
    auto r = [&](int x, int y, int w, int h) { oczekiwane.append(QRect(QPoint(x, y), QPoint(x + w, y + h))); };
    // Each party box is three nested frames, each shifted and grown by one unit, drawn in that
    // order.
    for (int i = 0; i < 3; ++i)
        r(10 + i, 10, 80 + i, 30 + i);
    for (int i = 0; i < 3; ++i)
        r(105 + i, 10, 80 + i, 30 + i);
    r(10, 107, 80, 10);
    for (int x : {90, 115, 140, 165})
        r(x, 107, 25, 10);
    // Seven cost rows at y 117, 123 … 153, each with a 100-wide name frame and four column frames.
    for (int y = 117; y <= 153; y += 6) {
        r(10, y, 100, 6);
        r(90, y, 80, 6);
        r(115, y, 25, 6);
        r(140, y, 25, 6);
        r(165, y, 25, 6);
    }
    // The total row at 159 has no name frame, only the four column frames.
    r(90, 159, 80, 6);
    r(115, 159, 25, 6);
    r(140, 159, 25, 6);
    r(165, 159, 25, 6);
    // In the example the rate grid has three rows: the header plus the 8 % and 23 % rates.
    for (int y : {180, 185, 190})
        for (int x : {10, 30, 50, 70})
            r(x, y, 20, 5);
    QList<QRect> ramki;
    for (const auto &w : p.prostokatyNaStronie(1))
        ramki.append(QRect(QPoint(w.x, w.y), QPoint(w.x2, w.y2)));
    // Comparing whole lists also checks the drawing order and that no other frame was drawn on
    // page 1.
    EXPECT_EQ(ramki, oczekiwane);
}

TEST(Rozliczenie, CzcionkiIGrubosc)
{
    // Print style italic (2): plain texts carry it again, bold ones are bold only.
    const PlotnoZapis p = strona(przyklad());
    // Style numbers as used here: 0 regular, 1 bold, 2 italic, the print font's style in this
    // example.
    struct Przypadek { QString tekst; QString czcionka; int punkty; int styl; };
    const Przypadek przypadki[] = {
        {"Wystawca :", "Arial", 10, 2},           {"Pensjonat Pod Jodłą", "Arial", 10, 1},
        {"Kowalski Jan", "Arial", 10, 1},         {"Nip :", "Arial", 10, 2},
        {"Rozliczenie kosztów", "Arial", 15, 1},  {"Okres pobytu :", "Arial", 10, 1},
        {"gotówka", "Arial", 10, 2},              {"Brutto [PLN]", "Arial", 10, 1},
        {"Konsumpcja", "Courier New", 9, 2},      {"Razem", "Courier New", 9, 2},
        {"Rozbicie kwot w/g stawek podatku Vat:", "Arial", 10, 1},
        {"Stawka", "Arial", 10, 2},               {"23%", "Courier New", 8, 2},
        {"Do zapłaty :     400.00 zł", "Arial", 13, 1},
        {"Słownie : czterysta  złotych ", "Arial", 10, 2},
        {"Podpis osoby upoważnionej", "Arial", 10, 0}, {"Lokatio - stopka", "Arial", 9, 0},
    };
    for (const Przypadek &c : przypadki) {
        // The assert stops this case at a missing text instead of dereferencing null below.
        const auto *w = p.znajdz(c.tekst);
        ASSERT_NE(w, nullptr) << c.tekst.toStdString();
        EXPECT_EQ(w->czcionka, c.czcionka) << c.tekst.toStdString();
        EXPECT_EQ(w->wysokosc, wysokosc(c.punkty)) << c.tekst.toStdString();
        EXPECT_EQ(w->styl, c.styl) << c.tekst.toStdString();
    }
}

// Mode 1 prints Polish letters and mode 0 their plain-ASCII forms. The "Konto :" or "Bank :" label
// is left out when its company field is empty, while "Nip :" still prints.
TEST(Rozliczenie, TrybyDrukuIPolaFirmy)
{
    struct Przypadek {
        int tryb;
        QString konto, bank;
        QStringList sa, nieMa;
    };
    const Przypadek przypadki[] = {
        {1, "12 3456", "", {"Rozliczenie kosztów", "Forma zapłaty :", "Nazwa towaru lub usługi", "Konto :",
                            "Do zapłaty :     400.00 zł", "Słownie : czterysta  złotych ", "Podpis osoby upoważnionej"},
         {"Bank :"}},
        {0, "", "Bank Górski", {"Rozliczenie kosztow", "Forma zaplaty :", "Nazwa towaru lub uslugi", "Bank :",
                                "Do zaplaty :     400.00 zl", "Slownie : czterysta  zlotych ", "Podpis osoby upowaznionej"},
         {"Konto :", "Rozliczenie kosztów"}},
        {1, "", "", {"Nip :"}, {"Konto :", "Bank :"}},
    };
    for (const Przypadek &c : przypadki) {
        DaneRozliczenia d = przyklad("8", c.tryb);
        d.firma.linie[4] = c.konto;
        d.firma.linie[5] = c.bank;
        const QStringList teksty = strona(d).teksty();
        for (const QString &t : c.sa)
            EXPECT_TRUE(teksty.contains(t)) << c.tryb << ": " << t.toStdString();
        for (const QString &t : c.nieMa)
            EXPECT_FALSE(teksty.contains(t)) << c.tryb << ": " << t.toStdString();
    }
    DaneRozliczenia d = przyklad("8", 0);
    // With this total the amount due is 115.00, and in mode 0 the words are printed without
    // diacritics too.
    d.formularz.razem = "   15.00"; // total 115.00
    EXPECT_TRUE(strona(d).teksty().contains("Slownie : sto pietnascie zlotych ")) << strona(d).teksty().join('|').toStdString();
}

// ---- Detail list ------------------------------------------------------------------------------

namespace {
// Lines "Pozycja 1" … "Pozycja N", each 123.00 gross at the given rate, filling register slots
// from 0.
QList<LiniaKosztu> linie(int ile, const QString &stawka = "23.00")
{
    QList<LiniaKosztu> l;
    for (int i = 0; i < ile; ++i)
        l.append({QStringLiteral("Pozycja %1").arg(i + 1), "  123.00", stawka});
    return l;
}
// The page length is passed as text, the same way the settlement data carries it.
PlotnoZapis szczegoly(const Rejestry &r, const QString &dlugosc = "35")
{
    DaneRozliczenia d = przyklad();
    d.dlugoscStrony = dlugosc;
    PlotnoZapis p;
    Drukarka dr(p);
    rysujSzczegoly(dr, d, r);
    return p;
}
} // namespace

TEST(RozliczenieSzczegoly, CzterdziesciLiniiPrzyDlugosci35)
{
    Rejestry r;
    r[0] = rejestr(linie(40));
    // Slots 40 and 41 stay free before this line. The line still prints, and its 5 % rate is still
    // listed.
    r[0].linie[45] = {"Woda", "    5.00", " 5.00"}; // a free line between is skipped, rate 5 still listed
    r[0].linie[42] = {"", "   99.00", "23.00"};   // no description: not listed
    const PlotnoZapis p = szczegoly(r);
    ASSERT_EQ(p.liczbaStron(), 2);
    EXPECT_TRUE(p.zakonczony());
    const auto strona1 = p.tekstyNaStronie(1);
    EXPECT_EQ(strona1[0].tekst, "Konsumpcja :");
    EXPECT_TRUE(strona1[0].pogrubiony());
    EXPECT_EQ(strona1[1].tekst, "Nazwa");
    EXPECT_EQ(strona1[1].y, 13);
    int naStronie1 = 0;
    for (const auto &w : strona1)
        naStronie1 += w.tekst.startsWith("Pozycja") ? 1 : 0;
    EXPECT_EQ(naStronie1, 35);
    const auto *pierwsza = p.znajdz("Pozycja 1");
    EXPECT_EQ(pierwsza->x, 11);
    EXPECT_EQ(pierwsza->y, 21);
    const auto *ostatniaNa1 = p.znajdz("Pozycja 35");
    EXPECT_EQ(ostatniaNa1->y, 21 + 34 * 6);

    const auto *p36 = p.znajdz("Pozycja 36");
    EXPECT_EQ(p36->strona, 2);
    EXPECT_EQ(p36->y, 11);
    EXPECT_EQ(p.znajdz("Nazwa", 1)->strona, 2) << "no header row repeated before the lines";
    EXPECT_GT(p.znajdz("Nazwa", 1)->y, p.znajdz("Woda")->y);
    const auto *woda = p.znajdz("Woda");
    EXPECT_EQ(woda->y, 11 + 5 * 6);
    // The line's texts: gross as stored, its VAT at its own rate.
    QStringList wiersz;
    for (const auto &w : p.tekstyNaStronie(2))
        if (w.y == woda->y)
            wiersz << w.tekst;
    // Its VAT is 5.00 - 5.00 / 1.05 = 0.238, which rounds to 0.24; a 123.00 line at 23 % has VAT
    // exactly 23.00.
    EXPECT_EQ(wiersz, (QStringList{"Woda", "    5.00", "    0.24"}));
    EXPECT_NE(p.znajdz("   23.00"), nullptr); // 123.00 at 23 %
    // The next title sits one row below "Woda" (41 + 6 = 47), moved up 1 and down 5, giving 51;
    // unlike the consumption title it is not bold.
    EXPECT_EQ(p.znajdz("Transport :")->y, 11 + 6 * 6 - 1 + 5);
    EXPECT_FALSE(p.znajdz("Transport :")->pogrubiony());
    EXPECT_EQ(p.znajdz("Inne koszty :")->strona, 2);
}

TEST(RozliczenieSzczegoly, KazdaStronaWKolorzeIStyluCzcionkiDruku)
{
    // The print font's colour and italic style must reach every text on both pages. Only the
    // consumption title overrides the style, and it is bold.
    DaneRozliczenia d = przyklad();
    d.czcionka = {"Arial", 10, 2 /* italic */, QColor(0, 0, 128)};
    Rejestry r;
    r[0] = rejestr(linie(40));
    r[5] = rejestr(linie(2));
    PlotnoZapis p;
    Drukarka dr(p);
    rysujSzczegoly(dr, d, r);
    ASSERT_EQ(p.liczbaStron(), 2);
    for (const auto &w : p.rodzaju(PlotnoZapis::Rodzaj::Tekst)) {
        EXPECT_EQ(w.kolorCzcionki, QColor(0, 0, 128)) << w.opis().toStdString();
        EXPECT_EQ(w.styl, w.tekst == "Konsumpcja :" ? 1 : 2) << w.opis().toStdString();
    }
}

TEST(RozliczenieSzczegoly, TytulPoPodzialeStrony)
{
    struct Przypadek {
        int konsumpcja, transport;
        QString tytul;
        int strona, y;
    };
    // With 30 consumption lines the transport title still fits on page 1, at 20 + 30 * 6 + 5 =
    // 205; with 31 it moves to the top of page 2.
    const Przypadek przypadki[] = {
        {31, 0, "Transport :", 2, 10},                // after consumption: the title at y 10
        {0, 28, "Organizacja konferencji :", 2, 15},  // after a later category: at y 15
        {30, 0, "Transport :", 1, 20 + 30 * 6 + 5},  // 31 + 4 lines still fit: no break
    };
    for (const Przypadek &c : przypadki) {
        Rejestry r;
        r[0] = rejestr(linie(c.konsumpcja));
        r[1] = rejestr(linie(c.transport));
        const PlotnoZapis p = szczegoly(r);
        const auto *t = p.znajdz(c.tytul);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->strona, c.strona) << c.konsumpcja << "/" << c.transport;
        EXPECT_EQ(t->y, c.y) << c.konsumpcja << "/" << c.transport;
    }
}

TEST(RozliczenieSzczegoly, ZerowaDlugoscStronyDajeLiniePoStronie)
{
    Rejestry r;
    r[2] = rejestr(linie(3));
    const PlotnoZapis p = szczegoly(r, "abc");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(p.znajdz(QStringLiteral("Pozycja %1").arg(i))->y, i == 1 ? p.znajdz("Pozycja 1")->y : 10 + 1);
    EXPECT_GE(p.liczbaStron(), 3);
}

// ---- Whole printout through the print dialog ----------------------------------------------------

struct DrukRozliczenia : ::testing::Test {
    // Each test gets its own data tree and a session on its root. StalyZegar is kept as a member,
    // and SkryptDialogow holds the scripted dialog answers and records what was shown.
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    StalyZegar zegar;
    SkryptDialogow skrypt;
    void SetUp() override
    {
        ASSERT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen()));
        ASSERT_TRUE(PlikRekordu<UstawienieTekstowe>(sciezkaStawkiVat(drzewo.korzen())).zapisz({"8"}));
        DaneFirmy f;
        f.linie = {"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "736-000-11-22", "12 1020 3040", "Bank Górski"};
        ASSERT_TRUE(plikFirmy(drzewo.korzen()).zapisz(f));
        // Stay 1027 has only its first-category register on disk; the other categories' files are
        // absent until the printout creates them.
        ASSERT_TRUE(koszty::PlikRejestru(drzewo.korzen(), "1027", 1).zastap(rejestr({{"Obiad", "  100.00", "23.00"}, {"Woda", "    5.00", " 5.00"}})));
    }
    DaneRozliczenia dane()
    {
        DaneRozliczenia d = przyklad();
        // The company, lodging rate and page length are cleared; the preview test fills them with
        // przygotujRozliczenie from the files written in SetUp.
        d.firma = {};
        d.stopka = stopkaRozliczenia();
        d.stawkaNoclegu.clear();
        d.dlugoscStrony.clear();
        return d;
    }
};

TEST_F(DrukRozliczenia, PdfStronyGlownejISzczegolow)
{
    const QString pdf = katalogArtefaktow() + "/rozliczenie.pdf";
    const QString pdfSzczegolow = katalogArtefaktow() + "/rozliczenie_szczegoly.pdf";
    QFile::remove(pdf);
    QFile::remove(pdfSzczegolow);
    // The print dialog is answered with a PDF path and the details question with Tak. The details
    // go to a second file, named after the first with "_szczegoly" added.
    skrypt.pdf(pdf).tak();
    EXPECT_TRUE(drukujRozliczenie(sesja, dane(), drzewo.korzen(), "1027"));
    EXPECT_EQ(skrypt.pokazane, (QStringList{"drukarka", "pytanie: Drukować szczegóły ?"}));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(QFile::exists(pdfSzczegolow));
    // The missing ledgers of the stay were created for the detail list.
    EXPECT_EQ(drzewo.bajty("\\KOSZTY\\1027_transport_vat.dat").size(), koszty::RozmiarRejestru);
}

TEST_F(DrukRozliczenia, BrakPlikuFirmyAnulowanieINie)
{
    // Without the company file the printout fails with an error message, before any print dialog
    // is shown.
    QFile::remove(drzewo.sciezka("\\ADMINI\\firma.dat"));
    EXPECT_FALSE(drukujRozliczenie(sesja, dane(), drzewo.korzen(), "1027"));
    ASSERT_EQ(skrypt.pokazane.size(), 1);
    EXPECT_TRUE(skrypt.pokazane[0].startsWith("blad: ")) << "before the print dialog";

    // An empty company record is enough to get past the check; an empty PDF path then cancels the
    // print dialog, and the call returns false.
    ASSERT_TRUE(plikFirmy(drzewo.korzen()).zapisz({}));
    skrypt.pdf(QString());
    EXPECT_FALSE(drukujRozliczenie(sesja, dane(), drzewo.korzen(), "1027"));
    EXPECT_EQ(skrypt.pokazane.last(), "drukarka");

    const QString pdf = QDir(drzewo.korzen()).filePath("r.pdf");
    // Answering Nie to the details question still counts as a successful print, but no details
    // file is written.
    skrypt.pdf(pdf).nie();
    EXPECT_TRUE(drukujRozliczenie(sesja, dane(), drzewo.korzen(), "1027"));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(QDir(drzewo.korzen()).filePath("r_szczegoly.pdf")));
    // The bill is drawn from the stay's ledgers as they are (a missing one created empty).
    EXPECT_EQ(drzewo.bajty("\\KOSZTY\\1027_transport_vat.dat").size(), koszty::RozmiarRejestru);
}

TEST_F(DrukRozliczenia, PodgladPokazujeStronyWydrukuINieZuzywaNumerowKasowych)
{
    for (kasa::Rodzaj r : {kasa::KP, kasa::KW})
        ASSERT_TRUE(kasa::plikNumeracji(kasa::sciezkaNumeracji(drzewo.korzen(), r)).utworzGdyBrak({}));
    // Snapshot of both numbering files, so the end of the test can check that printing and
    // previews leave them unchanged.
    const QByteArray nrkp = drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), nrkw = drzewo.bajty("\\DOKUMENTY\\nrkw.dat");

    // What the printout draws, on the recording canvas: the bill of the stay's ledgers as they are.
    DaneRozliczenia d = dane();
    // Builds what the printout should draw the same way it does: settings loaded, the print font
    // read, the stay's registers created and read, and the summary taken from them. Both canvases
    // are then finished, so their descriptions match the previews.
    ASSERT_TRUE(przygotujRozliczenie(d, drzewo.korzen(), drzewo.korzen()));
    ASSERT_TRUE(CzytajFonty(sesja, d.czcionka));
    Rejestry rejestry;
    ASSERT_TRUE(koszty::utworzRejestryPobytu(drzewo.korzen(), "1027"));
    ASSERT_TRUE(koszty::czytajRejestryPobytu(drzewo.korzen(), "1027", rejestry));
    d.podsumowanie = koszty::podsumujRejestry(rejestry);
    PlotnoZapis glowna;
    Drukarka g(glowna);
    rysujRozliczenie(g, d);
    glowna.zakoncz();
    PlotnoZapis szczegoly;
    Drukarka s(szczegoly);
    rysujSzczegoly(s, d, rejestry);
    szczegoly.zakoncz();

    // Looked at and closed: nothing printed, no question about the details.
    skrypt.podglad();
    // Closing the preview without printing returns false and skips the details question.
    EXPECT_FALSE(drukujRozliczenie(sesja, dane(), drzewo.korzen(), "1027"));
    EXPECT_EQ(skrypt.pokazane, (QStringList{"drukarka", "podglad"}));

    // Printed from the preview, then the details looked at and closed.
    const QString pdf = QDir(drzewo.korzen()).filePath("z_podgladu.pdf");
    // Here the preview prints to the PDF and the details question is answered Tak. The details
    // then open in a further preview that is closed, so no details file appears.
    skrypt.podglad(pdf).tak().kolejnyPodglad();
    EXPECT_TRUE(drukujRozliczenie(sesja, dane(), drzewo.korzen(), "1027"));
    // The first two entries belong to the earlier preview that was only closed.
    EXPECT_EQ(skrypt.pokazane.mid(2),
              (QStringList{"drukarka", "podglad", "pytanie: Drukować szczegóły ?", "podglad"}));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(QDir(drzewo.korzen()).filePath("z_podgladu_szczegoly.pdf")));

    // Three previews in all: the main page twice, once per run, and the details once. Each must
    // match the canvas built above.
    ASSERT_EQ(skrypt.podglady.size(), 3);
    EXPECT_EQ(skrypt.podglady[0], glowna.opis());
    EXPECT_EQ(skrypt.podglady[1], glowna.opis());
    EXPECT_EQ(skrypt.podglady[2], szczegoly.opis());
    EXPECT_EQ(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), nrkp);
    EXPECT_EQ(drzewo.bajty("\\DOKUMENTY\\nrkw.dat"), nrkw);
    // Every scripted answer must have been used, so no dialog expected by the script was skipped.
    EXPECT_TRUE(skrypt.wszystkieZuzyte());
}
