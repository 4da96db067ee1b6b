#include "common/plik.h"
#include "srodowisko.h"

#include <gtest/gtest.h>

TEST(PlikRekordow, ReadWriteAppendAndShortFiles)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\r.dat");
    ASSERT_TRUE(plik::zastap(s, "aaaabbbb").ok);
    QByteArray r;
    ASSERT_TRUE(plik::czytaj(s, 4, 1, r).ok);
    EXPECT_EQ(r, "bbbb");
    ASSERT_TRUE(plik::zapisz(s, 4, 0, "cc").ok); // a short record is padded with zeros
    ASSERT_TRUE(plik::dopisz(s, 4, "dddd").ok);
    EXPECT_EQ(d.bajty("\\DANE\\r.dat"), QByteArray("cc\0\0bbbbdddd", 12));

    // A truncated last record does not count and cannot be read.
    d.zapisz("\\DANE\\r.dat", "aaaabb");
    qint64 n = 0;
    ASSERT_TRUE(plik::liczba(s, 4, n).ok);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(plik::czytaj(s, 4, 1, r).ok);
    QList<QByteArray> wszystkie;
    ASSERT_TRUE(plik::czytajWszystkie(s, 4, wszystkie).ok);
    EXPECT_EQ(wszystkie, QList<QByteArray>{"aaaa"});

    // Missing files are errors for reading and writing in place.
    const QString brak = d.sciezka("\\DANE\\brak.dat");
    EXPECT_FALSE(plik::czytaj(brak, 4, 0, r).ok);
    EXPECT_FALSE(plik::zapisz(brak, 4, 0, "xxxx").ok);
    EXPECT_FALSE(d.istnieje("\\DANE\\brak.dat"));
}

TEST(PlikTekstowy, Cp1250WithCrLf)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\formyplatnosci.dat");
    ASSERT_TRUE(plik::zapiszLinie(s, {"Gotówka", "Przelew", "Karta"}).ok);
    EXPECT_EQ(d.bajty("\\DANE\\formyplatnosci.dat"), QByteArray("Got\xF3wka\r\nPrzelew\r\nKarta\r\n"));
    QStringList linie;
    d.zapisz("\\DANE\\formyplatnosci.dat", "a\r\nb\nc");
    ASSERT_TRUE(plik::czytajLinie(s, linie).ok);
    EXPECT_EQ(linie, (QStringList{"a", "b", "c"}));
}
