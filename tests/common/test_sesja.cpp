// The session: its roots resolved once from the start directory and the network setting, and the print
// font as its file holds it at each use.
#include "common/sesja.h"
#include "support/srodowisko.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Sesja, RootsComeFromTheStartDirectoryAndTheNetworkSettingOnce)
{
    DrzewoDanych drzewo;
    QTemporaryDir serwer;
    UstawienieSieci u;
    u.tryb = 2;
    u.sieciowa = QDir::toNativeSeparators(serwer.path());
    drzewo.zapisz("\\Admini\\siec.dat", u.doBajtow());

    Sesja sesja(drzewo.korzen());
    EXPECT_EQ(sesja.korzen(), drzewo.korzen());
    EXPECT_EQ(sesja.korzenSieci(), serwer.path());
    EXPECT_TRUE(sesja.bladSieci().ok);
    EXPECT_FALSE(sesja.serwerDostepny()) << "the server holds no copy of the setting";
    // A change of the setting takes effect at the next start only.
    u.tryb = 1;
    u.lokalna = QStringLiteral("/gdzie/indziej");
    drzewo.zapisz("\\Admini\\siec.dat", u.doBajtow());
    EXPECT_EQ(sesja.korzenSieci(), serwer.path());
    EXPECT_EQ(Sesja(drzewo.korzen()).korzenSieci(), "/gdzie/indziej");

    // A setting that cannot be read: the local root serves, and the failure is kept to be told.
    drzewo.zapisz("\\Admini\\siec.dat", "x");
    Sesja uszkodzona(drzewo.korzen());
    EXPECT_EQ(uszkodzona.korzenSieci(), drzewo.korzen());
    EXPECT_FALSE(uszkodzona.bladSieci().ok);
}

TEST(Sesja, PrintFontIsWhatItsFileHoldsAtEachUse)
{
    DrzewoDanych drzewo;
    const Sesja sesja(drzewo.korzen());
    const WynikZ<CzcionkaDruku> brak = sesja.czcionkaDruku();
    ASSERT_TRUE(brak.ok);
    EXPECT_TRUE(brak->nazwa.isEmpty());
    EXPECT_EQ(brak->rozmiar, 0);

    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(11);
    f.setBold(true);
    ASSERT_TRUE(sesja.zapiszCzcionkeDruku({f, Qt::red}));
    EXPECT_EQ(drzewo.bajty("FONT\\font_biuro_2007.dat").size(), 76);
    const WynikZ<CzcionkaDruku> zapisana = sesja.czcionkaDruku();
    ASSERT_TRUE(zapisana.ok);
    EXPECT_EQ(zapisana->nazwa, "Courier New");
    EXPECT_EQ(zapisana->rozmiar, 11);
    EXPECT_EQ(zapisana->styl, Pogrubiona);
    EXPECT_EQ(zapisana->kolor, QColor(Qt::red));

    drzewo.zapisz("FONT\\font_biuro_2007.dat", "krotki");
    EXPECT_FALSE(sesja.czcionkaDruku().ok);
}
