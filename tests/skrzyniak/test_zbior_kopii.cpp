// The copies in a folder (names, order, keeping the newest) and skrzyniak's own settings file.
#include "common/pole.h"
#include "pomoc_kopii.h"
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
    // The name carries the moment of the copy, and dataZNazwy reads it back to the same QDateTime.
    EXPECT_EQ(nazwaKopii(chwila), "kopia_lokatio_2008-03-05_070809.zip");
    EXPECT_EQ(dataZNazwy("kopia_lokatio_2008-03-05_070809.zip"), chwila);
    // Anything not exactly in the pattern yields an invalid date: a suffix after .zip, month 13, a
    // time without seconds, a capital first letter, a temporary name, an unrelated file.
    for (const char *obca : {"kopia_lokatio_2008-03-05_070809.zip.tmp", "kopia_lokatio_2008-13-05_070809.zip",
                             "kopia_lokatio_2008-03-05_0708.zip", "Kopia_lokatio_2008-03-05_070809.zip",
                             "kopia_lokatio_abc123.tmp", "umowy_n.dat"})
        EXPECT_FALSE(dataZNazwy(obca).isValid()) << obca;
    // jestPlikiemKopii is wider than dataZNazwy: a temporary copy name counts as a copy file
    // though no date can be read from it.
    EXPECT_TRUE(jestPlikiemKopii("kopia_lokatio_abc123.tmp"));
    EXPECT_TRUE(jestPlikiemKopii("kopia_lokatio_2008-03-05_070809.zip"));
    EXPECT_FALSE(jestPlikiemKopii("umowy_n.dat"));
}

TEST(ZbiorKopii, KopieRozpoznaneZawartosciaIUsuwaneTylkoTegoFolderuDanych)
{
    QTemporaryDir d;
    const QString a = "0a0a0a0a-0000-4000-8000-00000000000a", b = "0b0b0b0b-0000-4000-8000-00000000000b";
    const auto dzien = [](int n) { return QDateTime(QDate(2008, 3, n), QTime(12, 0)); };
    // Copies of data root A whose names say nothing of their order; one of B; one from before
    // descriptions; files that only look like copies.
    kopiaZOpisem(d.filePath("kopia_lokatio_2099-01-01_000000.zip"), a, dzien(1)); // renamed by hand
    kopiaZOpisem(d.filePath("przeniesiona.zip"), a, dzien(3));
    kopiaZOpisem(d.filePath("kopia_lokatio_2008-03-02_120000.zip"), a, dzien(2));
    kopiaZOpisem(d.filePath("kopia_lokatio_2008-03-04_120000.zip"), b, dzien(4));
    // A copy without a description: its name is in the copy pattern but it belongs to no data
    // root.
    zapiszSurowe(d.filePath("kopia_lokatio_2007-01-01_000000.zip"), {{"Dane/umowy_n.dat", SurowyWpis::Plik, "x"}});
    zapiszSurowe(d.filePath("inne.zip"), {{"zdjecie.jpg", SurowyWpis::Plik, "x"}});
    // Files with copy-like names but no zip inside.
    for (const char *n : {"kopia_lokatio_2098-01-01_000000.zip", "kopia_lokatio_Ab12Cd.tmp", "notatki.txt"}) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nie kopia");
    }
    QList<KopiaWFolderze> lista;
    ASSERT_TRUE(listaKopii(d.path(), lista).ok);
    QStringList nazwy;
    for (const KopiaWFolderze &k : lista)
        nazwy.append(k.nazwa + (k.opisana ? " " + k.korzenId.left(2) : QString()));
    // Newest first, using the stored moment when a copy is described and the moment in the name
    // otherwise: the unreadable 2098 file leads by its name, the 2099 file sorts by its stored
    // first day, and the undescribed 2007 copy comes last. inne.zip, the temporary file and
    // notatki.txt are left out.
    EXPECT_EQ(nazwy, (QStringList{"kopia_lokatio_2098-01-01_000000.zip", "kopia_lokatio_2008-03-04_120000.zip 0b",
                                  "przeniesiona.zip 0a", "kopia_lokatio_2008-03-02_120000.zip 0a",
                                  "kopia_lokatio_2099-01-01_000000.zip 0a", "kopia_lokatio_2007-01-01_000000.zip"}));
    EXPECT_EQ(lista[2].data, dzien(3));

    // Keeping 2 of A removes the oldest of A; the copy just made is never removed and counts as kept.
    const auto nazwyZ = [](const QList<KopiaWFolderze> &l) {
        QStringList n;
        for (const KopiaWFolderze &k : l)
            n.append(k.nazwa);
        return n;
    };
    // A's copies newest first are przeniesiona (day 3), 03-02 (day 2) and 2099 (day 1); keeping 2
    // leaves only the last to remove.
    EXPECT_EQ(nazwyZ(starszeNiz(lista, 2, a)), QStringList{"kopia_lokatio_2099-01-01_000000.zip"});
    // With the 2099 file passed as the copy just made, it fills the single kept place and the
    // other two are returned.
    EXPECT_EQ(nazwyZ(starszeNiz(lista, 1, a, d.filePath("kopia_lokatio_2099-01-01_000000.zip"))),
              (QStringList{"przeniesiona.zip", "kopia_lokatio_2008-03-02_120000.zip"}));
    EXPECT_TRUE(starszeNiz(lista, 1, {}).isEmpty()); // a data root without identity has no copies of its own

    QStringList usuniete;
    // Keeping 0 with przeniesiona as the new copy still keeps that one; only A's other copies go,
    // in list order, while B's copy, the undescribed one and every file that is not a copy remain.
    ASSERT_TRUE(usunStarsze(d.path(), 0, a, d.filePath("przeniesiona.zip"), usuniete).ok); // never all of them
    EXPECT_EQ(usuniete, (QStringList{"kopia_lokatio_2008-03-02_120000.zip", "kopia_lokatio_2099-01-01_000000.zip"}));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files),
              (QStringList{"inne.zip", "kopia_lokatio_2007-01-01_000000.zip", "kopia_lokatio_2008-03-04_120000.zip",
                           "kopia_lokatio_2098-01-01_000000.zip", "kopia_lokatio_Ab12Cd.tmp", "notatki.txt",
                           "przeniesiona.zip"}));

    // A missing folder is an error, not an empty list.
    EXPECT_FALSE(listaKopii(d.filePath("brak"), lista).ok);
}

TEST(ZbiorKopii, RozmiarDlaOka)
{
    // Binary units with a decimal comma: 76500 / 1024 = 74.7 kB and 1288490 / 1048576 = 1.23 shown
    // as 1,2 MB; below 1024 bytes in B.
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
    // With no settings file the defaults replace whatever the structure held before, and reading
    // creates no file.
    ASSERT_TRUE(czytajUstawienia(drzewo.korzen(), u).ok);
    EXPECT_EQ(u.folder, "");
    EXPECT_EQ(u.zostaw, 10);
    EXPECT_FALSE(drzewo.istnieje(PlikUstawien));

    u.folder = "/mnt/kopie/Łódź";
    u.zostaw = 7;
    u.szyfruj = true;
    ASSERT_TRUE(zapiszUstawienia(drzewo.korzen(), u).ok);
    // The written file is 261 bytes: byte 0 holds the folder's length in bytes, the folder text
    // starts at byte 1, byte 256 holds the count and byte 260 the encryption flag. The folder is
    // 11 ASCII characters plus 4 letters at one byte each, hence length 15.
    QByteArray oczekiwane(261, '\0');
    oczekiwane[0] = 15;
    // The literal is exactly 15 bytes, so replace keeps the size at 261.
    oczekiwane.replace(1, 15, "/mnt/kopie/\xa3\xf3\x64\x9f");
    oczekiwane[256] = 7;
    oczekiwane[260] = 1;
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\skrzyniak.dat"), oczekiwane);
    UstawieniaKopii z;
    ASSERT_TRUE(czytajUstawienia(drzewo.korzen(), z).ok);
    EXPECT_EQ(z.folder, u.folder);
    EXPECT_EQ(z.zostaw, 7);
    EXPECT_TRUE(z.szyfruj);
    // A file from before encrypted copies: 260 bytes, not encrypting.
    drzewo.zapisz(PlikUstawien, oczekiwane.left(260));
    // A 260-byte file lacks the last byte and reads as not encrypting, keeping folder and count.
    ASSERT_TRUE(czytajUstawienia(drzewo.korzen(), z).ok);
    EXPECT_EQ(z.folder, u.folder);
    EXPECT_FALSE(z.szyfruj);
}

TEST(UstawieniaKopii, NazwyNieDoZapisaniaIZlyPlikToBledy)
{
    DrzewoDanych drzewo;
    UstawieniaKopii u;
    // Refused: a 256-character folder that does not fit between the length byte and the count, and
    // a Cyrillic name that has no single-byte form. Neither attempt creates the file.
    for (const QString &folder : {QString(256, 'k'), QStringLiteral("/mnt/Бэкап")}) {
        u.folder = folder;
        const Wynik w = zapiszUstawienia(drzewo.korzen(), u);
        EXPECT_FALSE(w.ok);
        EXPECT_TRUE(w.powod.contains("nie da się zapisać"));
    }
    EXPECT_FALSE(drzewo.istnieje(PlikUstawien));

    // A file of the wrong size is an error whose plik names the settings file.
    drzewo.zapisz(PlikUstawien, QByteArray(100, '\0'));
    const Wynik w = czytajUstawienia(drzewo.korzen(), u);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.plik.endsWith("skrzyniak.dat"));
    QByteArray zero(261, '\0');
    // An all-zero file of the right size is accepted: empty folder, count 0.
    drzewo.zapisz(PlikUstawien, zero);
    ASSERT_TRUE(czytajUstawienia(drzewo.korzen(), u).ok);
    EXPECT_EQ(u.zostaw, 10); // a count below 1 reads as the default
}
