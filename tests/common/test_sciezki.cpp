#include "common/sciezki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Either separator, any letter case: a path finds what is on disk; parts that are not there are kept as
// written, inside the last directory found.
TEST(Sciezki, ResolvesWhateverTheCaseAndSeparator)
{
    QTemporaryDir tmp;
    const QString k = tmp.path();
    ASSERT_TRUE(QDir().mkpath(k + "/Dane/Stare"));
    for (const char *p : {"/Dane/umowy_n.dat", "/Dane/Stare/a.dat", "/Admini"})
        ASSERT_TRUE(QFile(k + p).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir().mkpath(k + "/Dwa/x"));
    ASSERT_TRUE(QDir().mkpath(k + "/DWA/y")); // two names that differ only in case

    const struct {
        QString napisana, oczekiwana;
    } przypadki[] = {
        {k + "/Dane/umowy_n.dat", k + "/Dane/umowy_n.dat"},
        {k + "\\DANE\\UMOWY_N.DAT", k + "/Dane/umowy_n.dat"},
        {k + "//dane/./stare\\A.dat", k + "/Dane/Stare/a.dat"},
        {k + "\\DANE\\nowy.dat", k + "/Dane/nowy.dat"},
        {k + "\\BRAK\\Nowy\\x.DAT", k + "/BRAK/Nowy/x.DAT"},
        {k + "\\dane\\..\\ADMINI", k + "/Dane/../Admini"},
        {k + "\\dwa", k + "/DWA"}, // the first by code units
        {k + "\\Dwa\\X", k + "/Dwa/x"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(rozwiaz(p.napisana), p.oczekiwana) << qPrintable(p.napisana);

    // A name found is used again while it is there; a folder renamed meanwhile is found anew.
    ASSERT_TRUE(QDir(k).rename("Dane", "DaNe"));
    EXPECT_EQ(rozwiaz(k + "\\DANE\\umowy_n.dat"), k + "/DaNe/umowy_n.dat");
    ASSERT_TRUE(QDir(k).rename("DaNe", "Dane"));

    const QString biezacy = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(k));
    EXPECT_EQ(rozwiaz("dane\\Umowy_n.dat"), k + "/Dane/umowy_n.dat");
    EXPECT_TRUE(istnieje("DANE\\stare\\A.DAT"));
    EXPECT_FALSE(istnieje("DANE\\stare\\B.DAT"));
    QDir::setCurrent(biezacy);
}
