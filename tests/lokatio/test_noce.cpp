/*
 * Checks liczbaNocy and numerDnia on dates that cross month, year and February boundaries and on
 * malformed text, then checks HistoriaUruchomien on a data tree. On an empty tree the history
 * record starts as 79 zero bytes and the first read reports run number 1. Writing back stores the
 * date, time and number as length-prefixed fields and leaves a reserved byte as it was read. A
 * later reader then reports run 2.
 */
#include "lokatio/historia_uruchomien.h"
#include "lokatio/noce.h"
#include "support/srodowisko.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Noce, WzorDniPrzezGraniceMiesiecyLatILuty)
{
    // Each case pairs a start and end date with the expected signed difference in days; an end
    // before the start gives a negative count.
    struct Przypadek {
        const char *od, *do_;
        qint64 noce;
    };
    // 1900 is not a leap year and 2000 is, so 28 Feb to 1 Mar spans 1 night in 1900 but 2 in 2000.
    const Przypadek przypadki[] = {
        {"2007-06-19", "2007-06-26", 7}, {"2007-12-30", "2008-01-02", 3}, {"2008-02-28", "2008-03-01", 2},
        {"2007-02-28", "2007-03-01", 1}, {"2000-02-28", "2000-03-01", 2}, {"1900-02-28", "1900-03-01", 1},
        {"2007-06-26", "2007-06-19", -7}, {"2007-01-31", "2007-02-01", 1}, {"2007-01-01", "2008-01-01", 365},
        {"2008/06/19", "2008.06.20", 1}, // characters 5 and 8 are not looked at
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(liczbaNocy(QString::fromLatin1(p.od), QString::fromLatin1(p.do_)), p.noce) << p.od << " " << p.do_;
}

TEST(Noce, ZlaDataNieZatrzymujeWzoru)
{
    // Malformed parts read as 0; nothing is rejected and nothing crashes.
    EXPECT_EQ(liczbaNocy(QStringLiteral("2007-06-19"), QStringLiteral("2007-06-19")), 0);
    // Both strings read as all zeros, so the difference is 0 rather than an error.
    EXPECT_EQ(liczbaNocy(QStringLiteral("abc"), QStringLiteral("abcd-ef-gh")), 0);
    // The missing day reads as 0 against day 19, so the result is not 0.
    EXPECT_NE(liczbaNocy(QStringLiteral("2007-06"), QStringLiteral("2007-06-19")), 0);
    // A one-digit day reads as 1, which is 8 days before 09.
    EXPECT_EQ(numerDnia(QStringLiteral("2007-06-1")) + 8, numerDnia(QStringLiteral("2007-06-09")));
}

TEST(HistoriaUruchomien, PierwszyZapisDrugiUruchomienieIPolaZastrzezone)
{
    DrzewoDanych drzewo;
    const QDateTime chwila(QDate(2008, 3, 5), QTime(9, 7, 3));
    HistoriaUruchomien h;
    ASSERT_TRUE(h.pobierzDane(drzewo.korzen(), chwila));
    // Reading alone creates the file but puts no fields in it.
    EXPECT_EQ(drzewo.bajty("\\Admini\\historia.dat"), QByteArray(79, '\0')); // nothing written but the new file
    EXPECT_EQ(h.numer, "1");
    EXPECT_EQ(h.data, "05-03-2008");
    EXPECT_EQ(h.czas, "09:07:03");

    QByteArray zapis = drzewo.bajty("\\Admini\\historia.dat");
    // Byte 60 lies outside the date, time and number fields; the expected bytes below show that
    // writing back keeps it.
    zapis[60] = 'x'; // a reserved byte keeps what was read
    drzewo.zapisz("\\Admini\\historia.dat", zapis);
    ASSERT_TRUE(h.pobierzDane(drzewo.korzen(), chwila));
    ASSERT_TRUE(h.zapiszUruchomienia(drzewo.korzen()));
    QByteArray oczekiwane(79, '\0');
    // Layout: a length byte of 10 and the date at offset 0, a length byte of 8 and the time at 16,
    // and a length byte of 1 and the number at 32.
    oczekiwane.replace(0, 11, QByteArray("\x0a" "05-03-2008", 11));
    oczekiwane.replace(16, 9, QByteArray("\x08" "09:07:03", 9));
    oczekiwane.replace(32, 2, QByteArray("\x01" "1", 2));
    oczekiwane[60] = 'x';
    EXPECT_EQ(drzewo.bajty("\\Admini\\historia.dat"), oczekiwane);

    // A new object reads the stored number 1 and reports the next one.
    HistoriaUruchomien druga;
    ASSERT_TRUE(druga.pobierzDane(drzewo.korzen(), chwila));
    EXPECT_EQ(druga.numer, "2");
}

TEST(HistoriaUruchomien, BrakKataloguToBladPliku)
{
    // Without its folders the tree gives no place for the file, and pobierzDane returns false.
    DrzewoDanych drzewo(false);
    HistoriaUruchomien h;
    EXPECT_FALSE(h.pobierzDane(drzewo.korzen(), QDateTime::currentDateTime()));
}
