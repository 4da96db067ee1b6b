// The settlement (main page and detail list), the cash documents and the envelope in the fallback print
// font (no font file): with long values every text stays on its page and clear of the others.
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "lokatio/koperta_ustawienia.h"
#include "lokatio/koperta_wydruk.h"
#include "lokatio/rozliczenie.h"
#include "lokatio/wydruk_kp.h"
#include "support/uklad_wydruku.h"

#include <gtest/gtest.h>

namespace {

using koszty::LiniaKosztu;

// Long but realistic company lines: name, street, town, tax number, account and bank. The
// settlement, the cash documents and the envelope sender all reuse them to push text widths to
// their limit.
const std::array<QString, 6> DlugaFirma{QStringLiteral("Pensjonat Pod Złotą Jodłą Sp. z o.o. Sp. k."),
                                        QStringLiteral("ul. Księdza Józefa Tischnera 125/7"),
                                        QStringLiteral("34-500 Zakopane-Olcza"), QStringLiteral("736-000-11-22"),
                                        QStringLiteral("PL 12 1020 3040 5060 7080 9010 1112"),
                                        QStringLiteral("Bank Gospodarstwa Krajowego O/Nowy Targ")};

// Fills the first `ile` cost lines with the same amount and rate. Each description is cut to 50
// characters, so `ile` must not exceed the number of lines the register holds.
koszty::RejestrKosztow rejestr(int ile, const QString &kwota, const QString &stawka)
{
    koszty::RejestrKosztow r;
    for (int i = 0; i < ile; ++i)
        r.linie[i] = {QStringLiteral("Kolacja degustacyjna z winami regionu dla 2 osób %1").arg(i + 1).left(50), kwota,
                      stawka};
    return r;
}

// Builds a settlement with long name and address lines and a 14-night stay from 2007-12-30 to
// 2008-01-13 at 12345.00, which gives 12345.00 × 14 = 172830.00.
DaneRozliczenia dlugieRozliczenie(int tryb)
{
    DaneRozliczenia d;
    d.formularz = {QStringLiteral("Wielkopolska-Szczebrzeszyńska"), QStringLiteral("Maria Magdalena"),
                   QStringLiteral("ul. Marszałka Józefa Piłsudskiego 123/45 m. 6"),
                   QStringLiteral("47-220 Kędzierzyn-Koźle"), "2007-12-30", "2008-01-13", "14", "12345.00",
                   "172830.00", QStringLiteral("Przelew 14 dni")};
    // Six cost categories with mixed rates and large amounts; category 6 holds a negative amount.
    d.podsumowanie.dodaj(1, koszty::podsumujRejestr(rejestr(3, "1234567.89", "23.00")));
    d.podsumowanie.dodaj(2, koszty::podsumujRejestr(rejestr(2, "  999.99", " 8.00")));
    d.podsumowanie.dodaj(3, koszty::podsumujRejestr(rejestr(1, "12345.67", " 5.00")));
    d.podsumowanie.dodaj(4, koszty::podsumujRejestr(rejestr(1, "  120.00", " 0.00")));
    d.podsumowanie.dodaj(5, koszty::podsumujRejestr(rejestr(4, "  345.50", "23.00")));
    d.podsumowanie.dodaj(6, koszty::podsumujRejestr(rejestr(1, "  -50.00", " 8.00")));
    d.firma.linie = DlugaFirma;
    d.trybDruku = tryb;
    d.dataRozliczenia = "05/03/2008";
    return d;
}

// Fills a cash document with long issuer and counterparty lines and eight titled rows.
DokumentKasowy dlugiDokument(kasa::Rodzaj rodzaj, bool kolor)
{
    DokumentKasowy d;
    d.rodzaj = rodzaj;
    d.numer = "123456";
    d.rozszerzenie = "2008/ZAK01";
    d.data = "05/03/2008";
    d.wystawca = {DlugaFirma[0], DlugaFirma[1], DlugaFirma[2], DlugaFirma[3]};
    d.kontrahent = {QStringLiteral("Maria Magdalena Wielkopolska-Szczebrzeszyńska"),
                    QStringLiteral("ul. Marszałka Józefa Piłsudskiego 123/45 m. 6"),
                    QStringLiteral("47-220 Kędzierzyn-Koźle"), QStringLiteral("NIP 123-456-78-90")};
    const QStringList tytuly{QStringLiteral("Noclegi"), QStringLiteral("Konsumpcja"), QStringLiteral("Transport"),
                             QStringLiteral("Sala konferencyjna"), QStringLiteral("Internet"),
                             QStringLiteral("Serwis kawowy"), QStringLiteral("Inne"),
                             QStringLiteral("Zaliczka na rezerwację apartamentu nr 12")};
    // The nonzero amounts sum to 1000000.00 + 200000.00 + 30000.00 + 4567.89 = 1234567.89, the
    // total checked below.
    const QStringList kwoty{"1000000.00", "  200000.00", "   30000.00", "    4567.89", "     0.00", "     0.00",
                            "     0.00", "     0.00"};
    for (int i = 0; i < tytuly.size(); ++i) {
        d.tabela.tytuly[i] = tytuly[i];
        d.tabela.kwoty[i] = kwoty[i];
    }
    d.kolor = kolor;
    return d;
}

} // namespace

TEST(UkladWydrukowLokatio, RozliczenieISzczegolyBezPlikuCzcionki)
{
    // Runs both print modes of the settlement.
    for (int tryb : {1, 0}) {
        const DaneRozliczenia d = dlugieRozliczenie(tryb);
        // The breakdown must have five rate rows before the layout is judged.
        ASSERT_EQ(d.rozbicie().stawki.size(), 5);
        PlotnoZapis p(DpiUkladu);
        Drukarka dr(p);
        rysujRozliczenie(dr, d);
        EXPECT_EQ(bledyUkladu(p, d.stopka).join('\n').toStdString(), "") << "tryb " << tryb;

        // Twelve lines in every category make the detail list long enough to need at least three
        // pages.
        std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii> rejestry;
        for (int k = 0; k < koszty::LiczbaKategorii; ++k)
            rejestry[k] = rejestr(12, "1234567.89", "23.00");
        PlotnoZapis s(DpiUkladu);
        Drukarka drs(s);
        rysujSzczegoly(drs, d, rejestry);
        EXPECT_GE(s.liczbaStron(), 3);
        EXPECT_EQ(bledyUkladu(s).join('\n').toStdString(), "") << "szczegóły";
    }
}

TEST(UkladWydrukowLokatio, DokumentyKasoweBezPlikuCzcionki)
{
    for (const kasa::Rodzaj rodzaj : {kasa::KP, kasa::KW}) {
        // Only the KW document is printed in colour.
        const DokumentKasowy d = dlugiDokument(rodzaj, rodzaj == kasa::KW);
        ASSERT_EQ(d.razem(), "1234567.89");
        PlotnoZapis p(DpiUkladu);
        Drukarka dr(p);
        rysujDokumentKasowy(dr, d, CzcionkaDruku{});
        EXPECT_EQ(bledyUkladu(p).join('\n').toStdString(), "") << (rodzaj == kasa::KP ? "KP" : "KW");
    }
}

// Checks that the written-out total stays clear of "Razem" and that the second copy stays in place
// when the amount words get long.
TEST(UkladWydrukowLokatio, SlownieDlugichKwotNieNachodziNaRazem)
{
    // From about two million the words no longer fit one line beside "Razem".
    for (const char *suma : {"1999999.99", "7777777.77", "29999999.98"}) {
        for (const kasa::Rodzaj rodzaj : {kasa::KP, kasa::KW}) {
            DokumentKasowy d = dlugiDokument(rodzaj, rodzaj == kasa::KW);
            // Clears every row so the total equals the one amount under test.
            d.tabela.kwoty.fill(QString());
            d.tabela.kwoty[0] = QString::fromLatin1(suma);
            ASSERT_EQ(d.razem(), QString::fromLatin1(suma));
            // Runs both the fallback font and a named 9-point font.
            for (const CzcionkaDruku &f : {CzcionkaDruku{}, CzcionkaDruku{QStringLiteral("Arial"), 9, 0, Qt::black}}) {
                PlotnoZapis p(DpiUkladu);
                Drukarka dr(p);
                rysujDokumentKasowy(dr, d, f);
                EXPECT_EQ(bledyUkladu(p).join('\n').toStdString(), "") << suma << " " << f.nazwa.toStdString();
                // The second "Razem" belongs to the second copy. Its distance from the first must
                // equal the copy spacing in printer pixels, so long words must not push the copy
                // down.
                EXPECT_EQ(p.znajdz(QStringLiteral("Razem"), 1)->y - p.znajdz(QStringLiteral("Razem"))->y,
                          kasa::OdstepKopii * dr.pikseleY());
            }
        }
    }
}

namespace {
// The long stay with `dodatkowe` rates (30 %, 31 %, ...) besides 8 % and 23 % among the consumption lines.
DaneRozliczenia zeStawkami(int dodatkowe)
{
    // Starts from the long mode-1 settlement and replaces its whole summary.
    DaneRozliczenia d = dlugieRozliczenie(1);
    koszty::RejestrKosztow r;
    // Each extra line costs 100.00 at its own rate, 30 %, 31 % and so on, so each adds one
    // breakdown row.
    for (int i = 0; i < dodatkowe; ++i)
        r.linie[i] = {QStringLiteral("Pozycja %1").arg(i + 1), QStringLiteral("  100.00"),
                      QStringLiteral("%1.00").arg(30 + i)};
    d.podsumowanie = {};
    d.podsumowanie.dodaj(1, koszty::podsumujRejestr(r));
    d.podsumowanie.dodaj(2, koszty::podsumujRejestr(rejestr(2, "  999.99", " 8.00")));
    d.podsumowanie.dodaj(3, koszty::podsumujRejestr(rejestr(1, "  345.50", "23.00")));
    // Lodging uses 23 %, which the consumption lines already have, so the rows number 8 % and 23 %
    // plus the extras.
    d.stawkaNoclegu = QStringLiteral("23.00");
    return d;
}
} // namespace

TEST(UkladWydrukowLokatio, RozliczenieZWielomaStawkamiCiagnieSieNaDrugiejStronie)
{
    // Each rate adds a row to the breakdown; what does not fit above the footer goes on to the next page
    // (rows, "Do zapłaty", the words, the signature), and every page carries the footer.
    for (const int dodatkowe : {0, 5, 6, 10, 13, 14, 17, 30, 60}) {
        const DaneRozliczenia d = zeStawkami(dodatkowe);
        ASSERT_EQ(d.rozbicie().stawki.size(), 2 + dodatkowe);
        PlotnoZapis p(DpiUkladu);
        Drukarka dr(p);
        rysujRozliczenie(dr, d);
        EXPECT_EQ(bledyUkladu(p, d.stopka).join('\n').toStdString(), "") << dodatkowe << " more rates";
        // Up to 5 extra rates fit on one page, up to 55 on two, and more need a third.
        EXPECT_EQ(p.liczbaStron(), dodatkowe <= 5 ? 1 : dodatkowe <= 55 ? 2 : 3) << dodatkowe << " more rates";
        const QStringList teksty = p.teksty();
        EXPECT_EQ(teksty.filter(QStringLiteral("Do zapłaty : ")).size(), 1) << dodatkowe;
        EXPECT_EQ(teksty.filter(QStringLiteral("Słownie : ")).size(), 1) << dodatkowe;
        EXPECT_EQ(teksty.count(QStringLiteral("Podpis osoby upoważnionej")), 1) << dodatkowe;
        EXPECT_EQ(teksty.count(QStringLiteral("do dokonania rozliczenia")), 1) << dodatkowe;
        // Each extra rate is printed exactly once: a row that moves to the next page must not also
        // remain on the previous one.
        for (int w = 0; w < dodatkowe; ++w)
            EXPECT_EQ(teksty.count(QStringLiteral("%1%").arg(30 + w)), 1) << dodatkowe << " more rates, " << 30 + w << "%";
        // Continued rows come under their header row again.
        if (p.liczbaStron() > 1 && dodatkowe > 14)
            EXPECT_EQ(p.teksty(2).first(), QStringLiteral("Stawka")) << dodatkowe;
    }
}

// Checks that amounts above ten million still fit in their table cells in both print modes.
TEST(UkladWydrukowLokatio, KwotyPowyzejDziesieciuMilionowMieszczaSieWKomorkach)
{
    // Lodging 19 999 999.99 at 23 % is 16 260 162.59 net; with the costs the totals pass 40 million.
    for (const int tryb : {1, 0}) {
        DaneRozliczenia d = dlugieRozliczenie(tryb);
        d.formularz.razem = QStringLiteral("19999999.99");
        d.stawkaNoclegu = QStringLiteral("23.00");
        d.podsumowanie.dodaj(1, koszty::podsumujRejestr(rejestr(10, "1999999.99", "23.00")));
        d.podsumowanie.dodaj(2, koszty::podsumujRejestr(rejestr(9, "1234567.89", " 8.00")));
        // A negative cost in category 6 is included so that a minus sign also has to fit in a
        // cell.
        d.podsumowanie.dodaj(6, koszty::podsumujRejestr(rejestr(2, "-999999.99", "23.00")));
        PlotnoZapis p(DpiUkladu);
        Drukarka dr(p);
        rysujRozliczenie(dr, d);
        // The net lodging value must appear as one unbroken text; the table dump helps when it is
        // missing.
        EXPECT_TRUE(p.znajdz(QStringLiteral("16260162.59"))) << p.teksty().join('|').toStdString();
        EXPECT_EQ(bledyUkladu(p, d.stopka).join('\n').toStdString(), "") << "tryb " << tryb;
    }
}

TEST(UkladWydrukowLokatio, KopertaBezPlikuCzcionki)
{
    // The house defaults for the two smaller envelope sizes, sender and receiver lines at their longest.
    const koperta::Ustalenia u = koperta::Ustalenia::domyslne();
    for (int rozmiar = 0; rozmiar < 2; ++rozmiar) {
        Koperta k;
        k.nadawca = {DlugaFirma[0], DlugaFirma[1], DlugaFirma[2], QStringLiteral("tel. +48 18 201 23 45, fax +48 18 201 23 46")};
        k.odbiorca = {QStringLiteral("Szanowna Pani"), QStringLiteral("Maria Magdalena Wielkopolska-Szczebrzeszyńska"),
                      QStringLiteral("ul. Marszałka Józefa Piłsudskiego 123/45 m. 6"),
                      QStringLiteral("47-220 Kędzierzyn-Koźle"), QStringLiteral("województwo opolskie")};
        // The house defaults are read through liczbaZPola into the envelope margins.
        k.lewyNadawcy = liczbaZPola(u.lewyNadawcy);
        k.gornyNadawcy = liczbaZPola(u.gornyNadawcy);
        k.odstep = liczbaZPola(u.odstep);
        // Only the receiver's margins depend on the envelope size; the sender's margins and the
        // line spacing are shared.
        k.lewyOdbiorcy = liczbaZPola(u.lewe[size_t(rozmiar)]);
        k.gornyOdbiorcy = liczbaZPola(u.gorne[size_t(rozmiar)]);
        PlotnoZapis p(DpiUkladu);
        Drukarka dr(p);
        rysujKoperte(dr, k, CzcionkaDruku{});
        EXPECT_EQ(bledyUkladu(p).join('\n').toStdString(), "") << "size " << rozmiar + 1;
    }
}
