/*
 * Checks the byte-level helpers: CP1250 text conversion, length-prefixed text fields, and
 * little-endian integers at an offset.
 */
#include "common/cp1250.h"
#include "common/pole.h"

#include <gtest/gtest.h>

TEST(Cp1250, PolishLettersRoundTrip)
{
    const QString polskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray b = doCp1250(polskie);
    EXPECT_EQ(b, QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"));
    EXPECT_EQ(zCp1250(b), polskie);
    QByteArray wszystkie;
    for (int i = 0; i < 256; ++i)
        wszystkie.append(char(i));
    EXPECT_EQ(doCp1250(zCp1250(wszystkie)), wszystkie);
    EXPECT_EQ(doCp1250(QStringLiteral("日")), QByteArray("?"));
}

TEST(PoleTekstowe, CutOnStoreAndKeepsBytesAfterShorterText)
{
    // One length byte plus 30 field bytes, so the 40 characters are cut to 30.
    QByteArray r(31, '\0');
    wpiszPole(r, 0, 30, QString(40, 'x'));
    EXPECT_EQ(r[0], char(30));
    EXPECT_EQ(czytajPole(r, 0, 30), QString(30, 'x'));
    // A shorter text rewrites only the length byte and its own bytes. The old x after them stays,
    // and reading stops at the length.
    wpiszPole(r, 0, 30, QStringLiteral("Łoś"));
    EXPECT_EQ(r[0], char(3));
    EXPECT_EQ(r.mid(1, 4), QByteArray("\xA3o\x9Cx"));
    EXPECT_EQ(czytajPole(r, 0, 30), QStringLiteral("Łoś"));
}

TEST(PoleTekstowe, LengthByteBeyondFieldOrRecordIsClamped)
{
    // The length byte of 255 is cut to the field's 10 or to the 11 text bytes the record holds,
    // whichever is smaller. A field that starts at the record's last byte or beyond reads as
    // empty.
    QByteArray r("\xFF" "abcdefghijk", 12);
    EXPECT_EQ(czytajPole(r, 0, 10), QStringLiteral("abcdefghij"));
    EXPECT_EQ(czytajPole(r, 0, 200), QStringLiteral("abcdefghijk"));
    EXPECT_EQ(czytajPole(r, 11, 10), QString());
    EXPECT_EQ(czytajPole(r, 50, 10), QString());
}

TEST(PoleLiczbowe, LittleEndianSigned)
{
    QByteArray r(4, '\0');
    wpiszInt(r, 0, 2);
    EXPECT_EQ(r, QByteArray("\x02\0\0\0", 4));
    wpiszInt(r, 0, -2);
    EXPECT_EQ(r, QByteArray("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(czytajInt(r, 0), -2);
    EXPECT_EQ(czytajInt(r, 2), 0); // beyond the record
}
