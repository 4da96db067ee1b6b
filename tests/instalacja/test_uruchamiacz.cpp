// The programs as their menu entries start them: through lokatio-uruchom, on a screen of their own
// (Qt's "vnc" platform) driven by keys. A data folder that cannot be made is told in a window and the
// program ends; an empty one gets the data tree before the program opens it. And every program's
// windows carry its icon and the name of its desktop entry, whose window class is the program's.
#include "common/okna/aplikacja.h"
#include "support/klient_vnc.h"
#include "support/srodowisko.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// lokatio-uruchom and lokatio-drzewo from the sources beside the programs of the build, as an
// installation lays them side by side, and a script that starts one program through the launcher.
class Uruchamiacz : public ::testing::Test {
protected:
    QTemporaryDir bin, tmp;

    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(ZRODLA "/instalacja/lokatio-uruchom.sh", bin.filePath("lokatio-uruchom")));
        ASSERT_TRUE(QFile::link(ZRODLA "/tools/drzewo.sh", bin.filePath("lokatio-drzewo")));
        for (const char *p : {"lokatio", "kuchnia", "klienci", "skrzyniak"})
            ASSERT_TRUE(QFile::link(QStringLiteral(PROGRAMY "/%1").arg(p), bin.filePath(p)));
    }
    void TearDown() override { qunsetenv("LOKATIO_DANE"); }

    // The command a menu entry runs ("lokatio-uruchom kuchnia") as one program to start.
    QString menu(const QString &program)
    {
        const QString skrypt = tmp.filePath("menu_" + program);
        QFile f(skrypt);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nexec '%1' %2\n").arg(bin.filePath("lokatio-uruchom"), program).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return skrypt;
    }
};

} // namespace

TEST_F(Uruchamiacz, FolderDanychNieDoZalozeniaToOknoZPrzyczynaIKoniec)
{
    QFile plik(tmp.filePath("plik"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly)); // a file where the data folder's parent should be
    plik.close();
    const QString korzen = tmp.filePath("plik/dane");
    qputenv("LOKATIO_DANE", QFile::encodeName(korzen));
    for (const QString program : {"lokatio", "kuchnia", "klienci", "skrzyniak"}) {
        ProgramPrzezVnc p(menu(program), tmp.path());
        ASSERT_TRUE(p.polacz()) << program.toStdString() << ": no screen";
        QThread::msleep(1000);
        const QImage ekran = p.zrzut();
        ASSERT_FALSE(ekran.isNull()) << program.toStdString();
        ekran.save(katalogArtefaktow() + "/uruchamiacz_" + program + ".png"); // to look at
        EXPECT_FALSE(p.czekajNaKoniec(500)) << program.toStdString() << " ended without showing why";
        p.nacisnij(ProgramPrzezVnc::Return); // OK on the message
        ASSERT_TRUE(p.czekajNaKoniec(10000)) << program.toStdString() << " went on after the message";
        EXPECT_EQ(p.proces().exitCode(), 1) << program.toStdString();
    }
}

TEST_F(Uruchamiacz, PustyFolderDanychDostajeDrzewoZanimProgramGoOtworzy)
{
    DrzewoDanych pusty(false);
    qputenv("LOKATIO_DANE", QFile::encodeName(pusty.korzen()));
    ProgramPrzezVnc p(menu("kuchnia"), tmp.path());
    ASSERT_TRUE(p.polacz());
    // The kitchen creates the stay base at its start: the tree was there when it looked.
    ASSERT_TRUE(czekajNa([&] { return pusty.istnieje("\\DANE\\umowy_n.dat"); }, 20000));
    for (const QString &k : katalogiDrzewa())
        EXPECT_TRUE(pusty.istnieje(k)) << k.toStdString();
    EXPECT_FALSE(p.czekajNaKoniec(500));
}

TEST(OknaProgramu, IkonaINazwaWpisuWMenu)
{
    for (const QString program : {"lokatio", "kuchnia", "klienci", "skrzyniak"}) {
        QCoreApplication::setApplicationName(program);
        przygotujAplikacje(*qApp);
        const QString wpis = program == "lokatio" ? program : "lokatio-" + program;
        EXPECT_EQ(QGuiApplication::desktopFileName(), wpis);
        const QIcon ikona = QApplication::windowIcon();
        for (int r : {16, 32, 48, 64, 128, 256})
            EXPECT_TRUE(ikona.availableSizes().contains(QSize(r, r))) << wpis.toStdString() << " " << r;
        EXPECT_EQ(ikona.pixmap(32).size(), QSize(32, 32)) << wpis.toStdString(); // read at its first use
        QFile desktop(ZRODLA "/instalacja/aplikacje/" + wpis + ".desktop");
        ASSERT_TRUE(desktop.open(QIODevice::ReadOnly)) << wpis.toStdString();
        const QByteArray d = desktop.readAll();
        EXPECT_TRUE(d.contains("\nIcon=" + wpis.toUtf8() + "\n"));
        EXPECT_TRUE(d.contains("\nStartupWMClass=" + program.toUtf8() + "\n")) << wpis.toStdString();
    }
}
