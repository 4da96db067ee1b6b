/*
 * Pins the number rules shared by the ledgers, summary and settlement. kwotaTekst shows two
 * decimals right-aligned in a width it never cuts, and czytajKwote takes a text's leading numeric
 * part, or 0 when there is none. jestLiczba and czytajLiczbe accept only a text that is wholly a
 * number, and vatZBrutto takes VAT out of a gross amount. zaokraglij2 must equal reading back the
 * text that kwotaTekst gives for the same value.
 */
#include "common/kwoty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(KwotaTekst, TwoDecimalsRightAlignedNeverCut)
{
    struct Przypadek {
        double wartosc;
        int szerokosc;
        const char *tekst;
    };
    // A width narrower than the text, even 0, still yields the full text, and 0.005000001 rounds
    // up to 0.01.
    const Przypadek przypadki[] = {
        {150, 8, "  150.00"},       {13, 8, "   13.00"},       {12.5, 8, "   12.50"},
        {8, 5, " 8.00"},            {23, 5, "23.00"},          {0, 5, " 0.00"},
        {1234567.891, 8, "1234567.89"}, {-3.5, 8, "   -3.50"}, {0.005000001, 0, "0.01"},
        {2.675, 8, "    2.67"},      // 2.675 is 2.67499999... in binary: shown as the exact value rounds
        {-0.001, 8, "    0.00"},     // no "-0.00"
        {400, 10, "    400.00"},   {7.41, 7, "   7.41"},       {0.56, 12, "        0.56"},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(kwotaTekst(p.wartosc, p.szerokosc), QString::fromLatin1(p.tekst)) << p.wartosc;
    // Values that are not finite show as zero in the given width.
    EXPECT_EQ(kwotaTekst(std::numeric_limits<double>::quiet_NaN(), 8), QStringLiteral("    0.00"));
    EXPECT_EQ(kwotaTekst(std::numeric_limits<double>::infinity(), 5), QStringLiteral(" 0.00"));
}

TEST(CzytajKwote, LeadingBlanksPointAndValidLeadingPart)
{
    struct Przypadek {
        const char *tekst;
        double wartosc;
    };
    // Leading blanks, a tab included, and a sign are skipped. Parsing stops at the first character
    // that cannot continue a number, so "12,50" gives 12 and "1e" gives 1, while an overflowing
    // exponent, nan, inf and hex all give 0.
    const Przypadek przypadki[] = {
        {"", 0},           {"   ", 0},         {"abc", 0},          {".", 0},        {"-", 0},
        {"   13.00", 13},  {" 8.00", 8},       {"23", 23},          {"12.5abc", 12.5}, {"12,50", 12},
        {"  -3.5", -3.5},  {"+2", 2},          {".5", 0.5},         {"5.", 5},       {"\t7", 7},
        {"1e3", 1000},     {"1e", 1},          {"2E-2x", 0.02},     {"1e400", 0},    {"1234567.89", 1234567.89},
        {"nan", 0},        {"inf", 0},         {"0x10", 0},         {"12 34", 12},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_DOUBLE_EQ(czytajKwote(QString::fromLatin1(p.tekst)), p.wartosc) << p.tekst;
    // Letters outside Latin-1 give 0 as well.
    EXPECT_EQ(czytajKwote(QStringLiteral("ąę")), 0);
}

TEST(CzytajLiczbe, OnlyATextThatIsWhollyANumber)
{
    // Blanks before or after the number are allowed; anything else left over makes the text no
    // number.
    const std::pair<const char *, double> liczby[] = {
        {"150", 150}, {"  12.50", 12.5}, {"12.5 ", 12.5}, {"-3", -3}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000}};
    for (const auto &[tekst, wartosc] : liczby) {
        EXPECT_TRUE(jestLiczba(tekst)) << tekst;
        EXPECT_DOUBLE_EQ(czytajLiczbe(tekst), wartosc) << tekst;
    }
    // Each of these fails as a whole, and czytajLiczbe then gives 0, where czytajKwote would keep
    // the 12 of "12a".
    const char *nieLiczby[] = {"", "  ", ".", "12..5", "1.250.00", "12,5", "12a", "1e", "12 34", "nan", "1e400"};
    for (const char *tekst : nieLiczby) {
        EXPECT_FALSE(jestLiczba(tekst)) << tekst;
        EXPECT_EQ(czytajLiczbe(tekst), 0) << tekst;
    }
    EXPECT_FALSE(jestLiczba(QStringLiteral("1ą")));
}

TEST(Zaokraglij2, AgreesWithTheTextShown)
{
    // Values near half a grosz, large ones and a repeating one: the rounded value and the shown
    // text must agree both ways.
    const double wartosci[] = {0, 7.4064, 18.6982, 0.5599, 2.675, 1.005, 0.125, -0.004, 1e9 + 0.005, 100.0 / 3};
    for (double v : wartosci) {
        const double z = zaokraglij2(v);
        EXPECT_EQ(kwotaTekst(z, 0), kwotaTekst(v, 0)) << v;
        EXPECT_EQ(z, czytajKwote(kwotaTekst(v, 0))) << v;
    }
    // 7.4064 rounds to 7.41, and the negative −2.345678 rounds to −2.35.
    EXPECT_DOUBLE_EQ(zaokraglij2(7.4064), 7.41);
    EXPECT_DOUBLE_EQ(zaokraglij2(-2.345678), -2.35);
}

TEST(VatZBrutto, ExamplesOfTheSettlementAndSummary)
{
    struct Przypadek {
        double brutto, stawka;
        const char *vat, *netto;
    };
    // Net is gross minus VAT, so 300 at 8 % gives 22.22 and 277.78; a negative gross keeps its
    // net, but its VAT is clamped to 0.
    const Przypadek przypadki[] = {
        {100, 8, "7.41", "92.59"},     {300, 8, "22.22", "277.78"},  {100, 23, "18.70", "81.30"},
        {3, 23, "0.56", "2.44"},       {1, 23, "0.19", "0.81"},      {108, 8, "8.00", "100.00"},
        {123, 23, "23.00", "100.00"},  {13, 8, "0.96", "12.04"},     {400, 23, "74.80", "325.20"},
        {0, 8, "0.00", "0.00"},        {-50, 8, "0.00", "-50.00"},   // negative VAT taken as 0
        {5, 0, "0.00", "5.00"},        // rate 0: gross - (gross + 0.001) < 0
    };
    for (const Przypadek &p : przypadki) {
        const Vat v = vatZBrutto(p.brutto, p.stawka);
        EXPECT_EQ(kwotaTekst(v.vat, 0), QString::fromLatin1(p.vat)) << p.brutto << " at " << p.stawka;
        EXPECT_EQ(kwotaTekst(v.netto, 0), QString::fromLatin1(p.netto)) << p.brutto << " at " << p.stawka;
        EXPECT_EQ(v.vat, zaokraglij2(v.vat)); // the rounded value is the one kept
    }
}

TEST(VatZBrutto, SubtractedThousandthDecidesNearHalfAGroszAndUnclampedKeepsSign)
{
    // Exact VAT 0.00519 (0.07 at 8 %) and 0.00561 (0.03 at 23 %) would round up to 0.01.
    EXPECT_EQ(kwotaTekst(vatZBrutto(0.07, 8).vat, 0), QStringLiteral("0.00"));
    EXPECT_EQ(kwotaTekst(vatZBrutto(0.03, 23).vat, 0), QStringLiteral("0.00"));
    EXPECT_EQ(kwotaTekst(vatZBrutto(0.09, 8).vat, 0), QStringLiteral("0.01")); // 0.00667 - 0.001
    // With the clamp turned off, −50 at 8 % keeps a negative VAT of −3.70 and a net of −46.30.
    const Vat v = vatZBrutto(-50, 8, false);
    EXPECT_EQ(kwotaTekst(v.vat, 0), QStringLiteral("-3.70"));
    EXPECT_EQ(kwotaTekst(v.netto, 0), QStringLiteral("-46.30"));
    EXPECT_EQ(vatZBrutto(5, -100).vat, 0); // division by zero gives no VAT, not a NaN
}
