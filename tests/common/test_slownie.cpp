/*
 * Pins the exact text of amounts in Polish words. LiczbaSlownie spells a count before a given unit
 * word, slowoZlote and slowoGrosze pick the unit form for a number, and KwotaSlownie splits an
 * amount into złote and grosze and joins both parts. Expected strings are compared whole, so every
 * space and word form in them is part of the required output.
 */
#include "common/slownie.h"

#include <gtest/gtest.h>

namespace {
struct Przypadek {
    qint64 n;
    const char *slowa; // UTF-8
};

// Pairs each count with the złoty form slowoZlote picks for that same count.
QString zlote(qint64 n, bool polskie) { return LiczbaSlownie(n, slowoZlote(n, polskie), polskie); }
} // namespace

TEST(LiczbaSlownie, WithPolishLetters)
{
    // The double spaces after 20, 200, 2000 and 1000000 are part of the expected text, as are the
    // joined words for 10000 and 100000. 1000 alone is tysiąc without jeden, but 1001 and 1001001
    // say jeden tysiąc.
    const Przypadek przypadki[] = {
        {1, "jeden złoty"},
        {2, "dwa złote"},
        {4, "cztery złote"},
        {5, "pięć złotych"},
        {10, "dziesięć złotych"},
        {11, "jedenaście złotych"},
        {12, "dwanaście złotych"},
        {14, "czternaście złotych"},
        {15, "piętnaście złotych"},
        {16, "szesnaście złotych"},
        {19, "dziewiętnaście złotych"},
        {20, "dwadzieścia  złotych"},
        {21, "dwadzieścia jeden złotych"},
        {22, "dwadzieścia dwa złotych"},
        {99, "dziewięćdziesiąt dziewięć złotych"},
        {100, "sto złotych"},
        {101, "sto jeden złotych"},
        {110, "sto dziesięć złotych"},
        {115, "sto piętnaście złotych"},
        {200, "dwieście  złotych"},
        {999, "dziewięćset dziewięćdziesiąt dziewięć złotych"},
        {1000, "tysiąc złotych"},
        {1001, "jeden tysiąc jeden złotych"},
        {2000, "dwa tysięcy  złotych"},
        {2500, "dwa tysięcy pięćset  złotych"},
        {5005, "pięć tysięcy pięć złotych"},
        {10000, "dziesięćtysiecy złotych"},
        {11000, "jedenaście tysięcy  złotych"},
        {20000, "dwadzieścia  tysięcy  złotych"},
        {100000, "stotysiecy złotych"},
        {123456, "sto dwadzieścia trzy tysięcy czterysta pięćdziesiąt sześć złotych"},
        {1000000, "jeden milion  złotych"},
        {1001001, "jeden milion jeden tysiąc jeden złotych"},
        {5000000, "pięć milionów  złotych"},
        {1000000000, "jeden miliard  złotych"},
        {2147483647, "dwa miliardów sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy tysięcy "
                     "sześćset czterdzieści siedem złotych"},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(zlote(p.n, true), QString::fromUtf8(p.slowa)) << p.n;
}

TEST(LiczbaSlownie, WithoutPolishLettersKeepsItsMixedForms)
{
    // Without Polish letters most words drop them, yet the table keeps some that do not. Examples:
    // pieć for 5, dziesieć inside 110 against dziesiec alone, and tysięcy and milionów in the
    // group words.
    const Przypadek przypadki[] = {
        {1, "jeden zloty"},
        {3, "trzy zlote"},
        {5, "pieć zlotych"},
        {6, "szesc zlotych"},
        {9, "dziewieć zlotych"},
        {10, "dziesiec zlotych"},
        {11, "jedenascie zlotych"},
        {14, "czternascie zlotych"},
        {15, "pietnascie zlotych"},
        {16, "szesnascie zlotych"},
        {19, "dziewietnascie zlotych"},
        {56, "piecdziesiat szesc zlotych"},
        {110, "sto dziesieć zlotych"},
        {210, "dwiescie dziesieć zlotych"},
        {690, "szescset dziewiecdziesiat  zlotych"},
        {1000, "tysiac zlotych"},
        {2000, "dwa tysięcy  zlotych"},
        {10000, "dziesiectysiecy zlotych"},
        {100000, "stotysiecy zlotych"},
        {3000000, "trzy milionów  zlotych"},
        {1000000000, "jeden miliard  zlotych"},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(zlote(p.n, false), QString::fromUtf8(p.slowa)) << p.n;
}

TEST(LiczbaSlownie, GroszeAndCountsOutsideTheRange)
{
    // Zero and negative counts spell nothing, which leaves a space before the unit. 99 billion is
    // still spelled, while 1234567890123 falls back to its digits.
    EXPECT_EQ(LiczbaSlownie(45, slowoGrosze(45), true), QStringLiteral("czterdzieści pięć groszy"));
    EXPECT_EQ(LiczbaSlownie(1, slowoGrosze(1), true), QStringLiteral("jeden grosz"));
    EXPECT_EQ(LiczbaSlownie(3, slowoGrosze(3), true), QStringLiteral("trzy grosze"));
    EXPECT_EQ(LiczbaSlownie(0, QStringLiteral("złotych"), true), QStringLiteral(" złotych"));
    EXPECT_EQ(LiczbaSlownie(-7, QStringLiteral("złotych"), true), QStringLiteral(" złotych"));
    EXPECT_EQ(LiczbaSlownie(99000000000, QStringLiteral("zł"), true),
              QStringLiteral("dziewięćdziesiąt dziewięć miliardów  zł"));
    EXPECT_EQ(LiczbaSlownie(1234567890123, QStringLiteral("zł"), true), QStringLiteral("1234567890123 zł"));
}

TEST(SlowaJednostek, PlainNumericThresholds)
{
    struct Jednostki {
        qint64 n;
        const char *polskie, *bez, *grosze;
    };
    // The unit form goes by the whole number: 1 takes the singular, 2 to 4 the plural, and 5, 12,
    // 22, 24 and 101 the genitive, so 22 and 24 do not follow their last digit.
    const Jednostki przypadki[] = {
        {1, "złoty", "zloty", "grosz"},     {2, "złote", "zlote", "grosze"},    {4, "złote", "zlote", "grosze"},
        {5, "złotych", "zlotych", "groszy"}, {12, "złotych", "zlotych", "groszy"}, {22, "złotych", "zlotych", "groszy"},
        {24, "złotych", "zlotych", "groszy"}, {101, "złotych", "zlotych", "groszy"},
    };
    for (const Jednostki &p : przypadki) {
        EXPECT_EQ(slowoZlote(p.n, true), QString::fromUtf8(p.polskie)) << p.n;
        EXPECT_EQ(slowoZlote(p.n, false), QString::fromUtf8(p.bez)) << p.n;
        EXPECT_EQ(slowoGrosze(p.n), QString::fromUtf8(p.grosze)) << p.n;
    }
}

TEST(KwotaSlownie, ZloteBlankGrosze)
{
    struct Kwota {
        double kwota;
        bool polskie;
        const char *slowa;
    };
    // The text is the złoty part, a space, then the grosze part. So 0.99 starts with a space, a
    // whole amount ends with one, and zero or negative amounts give a single space.
    const Kwota przypadki[] = {
        {1234.50, true, "jeden tysiąc dwieście trzydzieści cztery złotych pięćdziesiąt  groszy"},
        {0.99, true, " dziewięćdziesiąt dziewięć groszy"},
        {7.00, true, "siedem złotych "},
        {400.00, true, "czterysta  złotych "},
        {0, true, " "},
        {-5.25, true, " "},
        {-0.5, true, " "},
        {1.01, true, "jeden złoty jeden grosz"},
        {2.02, true, "dwa złote dwa grosze"},
        {15.45, false, "pietnascie zlotych czterdzieści pięć groszy"}, // grosze always with Polish letters
        {10.10, false, "dziesiec zlotych dziesięć groszy"},
        // Floating error of sums: the text shows 2.00, 0.30 and 1234.50.
        {0.1 + 0.2, true, " trzydzieści  groszy"},
        {1.999999999, true, "dwa złote "},
        {1234.49999999999, true, "jeden tysiąc dwieście trzydzieści cztery złotych pięćdziesiąt  groszy"},
        // Exact binary halves of a grosz go to the even grosz.
        {1.125, true, "jeden złoty dwanaście groszy"},
        {1.375, true, "jeden złoty trzydzieści osiem groszy"},
    };
    // Amounts are rounded to whole grosze first. 0.1 + 0.2 gives 30 grosze and 1.999999999 gives
    // two złote; 1.125 is 112.5 grosze and goes to 112, while 1.375 is 137.5 and goes to 138.
    for (const Kwota &p : przypadki)
        EXPECT_EQ(KwotaSlownie(p.kwota, p.polskie), QString::fromUtf8(p.slowa)) << p.kwota;
    // Sums of two-decimal amounts give the grosze their text shows.
    double suma = 0;
    // Ten additions of 123.45 do not give exactly 1234.5 in binary, yet the text must still say
    // 1234 złotych and 50 grosze.
    for (int i = 0; i < 10; ++i)
        suma += 123.45;
    EXPECT_EQ(KwotaSlownie(suma, true), QStringLiteral("jeden tysiąc dwieście trzydzieści cztery złotych pięćdziesiąt  groszy"));
}
