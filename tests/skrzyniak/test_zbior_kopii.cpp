// The copies in a folder (names, order, keeping the newest) and skrzyniak's own settings file.
#include "common/pole.h"
#include "skrzyniak/ustawienia_kopii.h"
#include "skrzyniak/zbior_kopii.h"
#include "support/srodowisko.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skrzyniak;

TEST(ZbiorKopii, NazwaNiesieDateICzasKopii)
{
    const QDateTime chwila(QDate(2008, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(nazwaKopii(chwila), "kopia_lokatio_2008-03-05_070809.zip");
    EXPECT_EQ(dataZNazwy("kopia_lokatio_2008-03-05_070809.zip"), chwila);
    for (const char *obca : {"kopia_lokatio_2008-03-05_070809.zip.tmp", "kopia_lokatio_2008-13-05_070809.zip",
                             "kopia_lokatio_2008-03-05_0708.zip", "Kopia_lokatio_2008-03-05_070809.zip",
                             "kopia_lokatio_abc123.tmp", "umowy_n.dat"})
        EXPECT_FALSE(dataZNazwy(obca).isValid()) << obca;
    EXPECT_TRUE(jestPlikiemKopii("kopia_lokatio_abc123.tmp"));
    EXPECT_TRUE(jestPlikiemKopii("kopia_lokatio_2008-03-05_070809.zip"));
    EXPECT_FALSE(jestPlikiemKopii("umowy_n.dat"));
}

TEST(ZbiorKopii, ListaOdNajnowszejIUsuwanieZostawiaNajnowsze)
{
    QTemporaryDir d;
    const QStringList kopie = {"kopia_lokatio_2008-03-05_120000.zip", "kopia_lokatio_2009-01-01_000000.zip",
                               "kopia_lokatio_2008-12-31_235959.zip", "kopia_lokatio_2008-03-05_115959.zip"};
    const QStringList inne = {"kopia_lokatio_Ab12Cd.tmp", "notatki.txt", "kopia_lokatio_2008-03-05.zip"};
    for (const QString &n : kopie + inne) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(n.toLatin1());
    }
    QList<KopiaWFolderze> lista;
    ASSERT_TRUE(listaKopii(d.path(), lista).ok);
    QStringList nazwy;
    for (const KopiaWFolderze &k : lista)
        nazwy.append(k.nazwa);
    EXPECT_EQ(nazwy, (QStringList{kopie[1], kopie[2], kopie[0], kopie[3]}));
    EXPECT_EQ(lista[0].rozmiar, kopie[1].size());
    EXPECT_EQ(lista[0].data, QDateTime(QDate(2009, 1, 1), QTime(0, 0)));

    QStringList usuniete;
    ASSERT_TRUE(usunStarsze(d.path(), 2, usuniete).ok);
    EXPECT_EQ(usuniete, (QStringList{kopie[0], kopie[3]}));
    ASSERT_TRUE(usunStarsze(d.path(), 0, usuniete).ok); // never all of them
    EXPECT_EQ(usuniete, QStringList{kopie[2]});
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), (QStringList{inne[2], kopie[1], inne[0], inne[1]}));

    EXPECT_FALSE(listaKopii(d.filePath("brak"), lista).ok);
}

TEST(ZbiorKopii, RozmiarDlaOka)
{
    EXPECT_EQ(opisRozmiaru(812), "812 B");
    EXPECT_EQ(opisRozmiaru(76500), "74,7 kB");
    EXPECT_EQ(opisRozmiaru(1288490), "1,2 MB");
}

TEST(UstawieniaKopii, BrakPlikuToDomyslneAZapisMaStalyUklad)
{
    DrzewoDanych drzewo;
    UstawieniaKopii u;
    u.folder = "x";
    u.zostaw = 3;
    ASSERT_TRUE(czytajUstawienia(drzewo.korzen(), u).ok);
    EXPECT_EQ(u.folder, "");
    EXPECT_EQ(u.zostaw, 10);
    EXPECT_FALSE(drzewo.istnieje(PlikUstawien));

    u.folder = "/mnt/kopie/Łódź";
    u.zostaw = 7;
    ASSERT_TRUE(zapiszUstawienia(drzewo.korzen(), u).ok);
    QByteArray oczekiwane(260, '\0');
    oczekiwane[0] = 15;
    oczekiwane.replace(1, 15, "/mnt/kopie/\xa3\xf3\x64\x9f");
    oczekiwane[256] = 7;
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\skrzyniak.dat"), oczekiwane);
    UstawieniaKopii z;
    ASSERT_TRUE(czytajUstawienia(drzewo.korzen(), z).ok);
    EXPECT_EQ(z.folder, u.folder);
    EXPECT_EQ(z.zostaw, 7);
}

TEST(UstawieniaKopii, NazwyNieDoZapisaniaIZlyPlikToBledy)
{
    DrzewoDanych drzewo;
    UstawieniaKopii u;
    for (const QString &folder : {QString(256, 'k'), QStringLiteral("/mnt/Бэкап")}) {
        u.folder = folder;
        const Wynik w = zapiszUstawienia(drzewo.korzen(), u);
        EXPECT_FALSE(w.ok);
        EXPECT_TRUE(w.powod.contains("nie da się zapisać"));
    }
    EXPECT_FALSE(drzewo.istnieje(PlikUstawien));

    drzewo.zapisz(PlikUstawien, QByteArray(100, '\0'));
    const Wynik w = czytajUstawienia(drzewo.korzen(), u);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.plik.endsWith("skrzyniak.dat"));
    QByteArray zero(260, '\0');
    drzewo.zapisz(PlikUstawien, zero);
    ASSERT_TRUE(czytajUstawienia(drzewo.korzen(), u).ok);
    EXPECT_EQ(u.zostaw, 10); // a count below 1 reads as the default
}
