// Restoring a copy: hostile archives are refused whole, a folder in use or not empty is protected, and
// nothing is ever written outside the chosen folder.
#include "pomoc_kopii.h"

#include "common/plik.h"
#include "skrzyniak/przywracanie.h"
#include "support/srodowisko.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skrzyniak;

namespace {

class Przywracanie : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString archiwum = tmp.filePath("kopia.zip");
    QString folder = tmp.filePath("cel");
    QString obok = tmp.filePath("obok"); // beside the chosen folder: must stay untouched

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(obok)); }
    Wynik przywroc(bool nadpisz = false)
    {
        PrzywracanieKopii p;
        return p.przywroc(archiwum, folder, nadpisz);
    }
    void zapiszPlik(const QString &sciezka, const QByteArray &b) const
    {
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    static QByteArray czytaj(const QString &sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

const SurowyWpis Zwykly{"Dane/umowy_n.dat", SurowyWpis::Plik, "baza"};

} // namespace

TEST_F(Przywracanie, WrogieArchiwumOdrzuconeWCalosciZanimCokolwiekZapisze)
{
    const QByteArray poza = QFile::encodeName(obok + "/x");
    const struct {
        SurowyWpis wpis;
        const char *powod;
    } przypadki[] = {
        {{"../obok/x", SurowyWpis::Plik, "zło"}, "„..”"},
        {{"Dane/../../obok/x", SurowyWpis::Plik, "zło"}, "„..”"},
        {{"..\\obok\\x", SurowyWpis::Plik, "zło"}, "„..”"},
        {{poza, SurowyWpis::Plik, "zło"}, "bezwzględna"},
        {{"C:x", SurowyWpis::Plik, "zło"}, "dysku"},
        {{"obok", SurowyWpis::Dowiazanie, QFile::encodeName(obok)}, "dowiązanie"},
    };
    for (const auto &p : przypadki) {
        zapiszSurowe(archiwum, {{"Dane", SurowyWpis::Katalog, {}}, Zwykly, p.wpis});
        const Wynik w = przywroc();
        EXPECT_FALSE(w.ok) << p.wpis.nazwa.constData();
        EXPECT_TRUE(w.powod.contains(p.powod)) << w.powod.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder + "/Dane")) << p.wpis.nazwa.constData();
        EXPECT_TRUE(QDir(obok).isEmpty()) << p.wpis.nazwa.constData();
    }
}

TEST_F(Przywracanie, DowiazanieWFolderzeNieWyprowadzaZapisuNaZewnatrz)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(obok, folder + "/Dane"));
    zapiszSurowe(archiwum, {Zwykly});
    EXPECT_FALSE(przywroc(true).ok);
    EXPECT_TRUE(QDir(obok).isEmpty());

    QFile::remove(folder + "/Dane");
    ASSERT_TRUE(QDir().mkpath(folder + "/Dane"));
    ASSERT_TRUE(QFile::link(obok + "/x", folder + "/Dane/umowy_n.dat"));
    EXPECT_FALSE(przywroc(true).ok);
    EXPECT_TRUE(QDir(obok).isEmpty());
}

TEST_F(Przywracanie, NiepustyFolderTylkoZaZgodaIResztaPlikowZostaje)
{
    zapiszPlik(folder + "/DANE/umowy_n.dat", "stara baza");
    zapiszPlik(folder + "/DANE/inny.dat", "inny");
    zapiszSurowe(archiwum, {{"Dane", SurowyWpis::Katalog, {}}, Zwykly, {"Dane/nowy.dat", SurowyWpis::Plik, "nowy"}});

    const Wynik w = przywroc();
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains("nie jest pusty"));
    EXPECT_EQ(czytaj(folder + "/DANE/umowy_n.dat"), "stara baza");

    ASSERT_TRUE(przywroc(true).ok);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DANE"}); // spelled as on disk
    EXPECT_EQ(czytaj(folder + "/DANE/umowy_n.dat"), "baza");
    EXPECT_EQ(czytaj(folder + "/DANE/nowy.dat"), "nowy");
    EXPECT_EQ(czytaj(folder + "/DANE/inny.dat"), "inny");
    EXPECT_FALSE(QFileInfo::exists(folder + "/DANE/umowy_n.dat.lck"));
}

TEST_F(Przywracanie, NieNadBazaKtoraProgramWlasnieZapisuje)
{
    zapiszPlik(folder + "/Dane/umowy_n.dat", "stara baza");
    zapiszSurowe(archiwum, {Zwykly});
    BlokadaPliku programPisze(folder + "/Dane/umowy_n.dat");
    ASSERT_TRUE(programPisze.wziete());
    const Wynik w = przywroc(true);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains("używany przez program"));
    EXPECT_EQ(czytaj(folder + "/Dane/umowy_n.dat"), "stara baza");
}

TEST_F(Przywracanie, UszkodzoneArchiwumNicNieZapisuje)
{
    QByteArray dane;
    for (int i = 0; i < 20000; ++i)
        dane += QByteArray::number(i * 7919 % 10007);
    zapiszSurowe(archiwum, {{"Dane/a.dat", SurowyWpis::Plik, "a"}, {"Dane/duzy.dat", SurowyWpis::Plik, dane}});
    const QByteArray cale = czytaj(archiwum);

    QByteArray zmienione = cale;
    zmienione[cale.size() / 2] = char(zmienione[cale.size() / 2] ^ 0x55);
    for (const QByteArray &b : {zmienione, cale.left(cale.size() / 2), QByteArray("to nie jest zip")}) {
        QFile::remove(archiwum);
        zapiszPlik(archiwum, b);
        const Wynik w = przywroc();
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.plik, archiwum);
        EXPECT_FALSE(QFileInfo::exists(folder + "/Dane"));
    }
}
