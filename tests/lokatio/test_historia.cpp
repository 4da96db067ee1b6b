/*
 * Tests the run history and version files under Admini: HistoriaUruchomien numbers this run from
 * the stored record, wyzeruj zeroes that record and restarts numbering at 1 in memory until
 * zapiszUruchomienia writes it, and wersja writes the build's version once as an 11-byte
 * length-prefixed record that later runs only read.
 */
#include "lokatio/historia_uruchomien.h"
#include "support/srodowisko.h"
#include "ustawienia_budowy.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(HistoriaUruchomien, ErasingMakesThisRunTheFirstAndKeepsNothingOfTheOldRecord)
{
    DrzewoDanych drzewo;
    QByteArray stary(79, 'z');
    // A length-prefixed "41" placed at offset 32 is read as the stored run number, so this run
    // becomes 42.
    stary.replace(32, 3, QByteArray("\x02" "41", 3));
    drzewo.zapisz("\\ADMINI\\HISTORIA.DAT", stary);
    HistoriaUruchomien h;
    ASSERT_TRUE(h.pobierzDane(drzewo.korzen(), QDateTime(QDate(2008, 3, 5), QTime(9, 0))));
    EXPECT_EQ(h.numer, "42");

    ASSERT_TRUE(h.wyzeruj(drzewo.korzen(), QDateTime(QDate(2008, 3, 6), QTime(10, 30, 1))));
    EXPECT_EQ(drzewo.bajty("\\Admini\\historia.dat"), QByteArray(79, '\0'));
    // The upper-case file is replaced by a single lower-case historia.dat.
    EXPECT_EQ(QDir(drzewo.korzen() + "/Admini").entryList(QDir::Files), QStringList{"historia.dat"});
    EXPECT_EQ(h.numer, "1");
    EXPECT_EQ(h.data, "06-03-2008");
    EXPECT_EQ(h.czas, "10:30:01");

    historia::Zapis zapis;
    ASSERT_TRUE(historia::czytaj(drzewo.korzen(), zapis));
    // The zeroed record reads as empty texts until the run is saved.
    EXPECT_EQ(zapis.data + zapis.czas + zapis.numer, "");
    ASSERT_TRUE(h.zapiszUruchomienia(drzewo.korzen()));
    ASSERT_TRUE(historia::czytaj(drzewo.korzen(), zapis));
    EXPECT_EQ(zapis.numer, "1");
}

TEST(HistoriaUruchomien, ErasingWithoutTheDirectoryIsAFileError)
{
    DrzewoDanych drzewo(false);
    HistoriaUruchomien h;
    EXPECT_FALSE(h.wyzeruj(drzewo.korzen(), QDateTime::currentDateTime()));
}

TEST(WersjaProgramu, CreatedWithTheBuildsVersionAndNeverReset)
{
    DrzewoDanych drzewo;
    EXPECT_FALSE(wersja::istnieje(drzewo.korzen()));
    ASSERT_TRUE(wersja::utworzGdyBrak(drzewo.korzen()));
    QByteArray oczekiwane(11, '\0');
    oczekiwane[0] = char(budowa::wersja().size());
    oczekiwane.replace(1, budowa::wersja().size(), budowa::wersja().toLatin1());
    EXPECT_EQ(drzewo.bajty("\\Admini\\wer.dat"), oczekiwane);

    drzewo.zapisz("\\Admini\\wer.dat", QByteArray("\x04" "2.01xxxxxx", 11));
    ASSERT_TRUE(wersja::utworzGdyBrak(drzewo.korzen()));
    QString tekst;
    ASSERT_TRUE(wersja::czytaj(drzewo.korzen(), tekst));
    EXPECT_EQ(tekst, "2.01");

    // A 4-byte record is shorter than 11 and is refused, leaving the earlier text in place.
    drzewo.zapisz("\\Admini\\wer.dat", QByteArray("\x04" "2.0", 4)); // short record
    EXPECT_FALSE(wersja::czytaj(drzewo.korzen(), tekst));
    EXPECT_EQ(tekst, "2.01");
}
