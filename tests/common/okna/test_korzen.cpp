/*
 * Tests how data paths and the data root are found. Any spelling of an existing directory reaches
 * the same file, and a missing directory makes the write fail. The root comes from siec.dat in
 * modes 1 and 2, and from the current directory otherwise. The tests also cover the 52-slot backup
 * configuration and the date text. Each test works in a fresh tree that is also the current
 * directory, as the expected relative paths show.
 */
#include "common/korzen.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"
#include "skrypt_dialogow.h"
#include "srodowisko.h"
#include "common/okna/korzen_okna.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Sciezki, SpellingsOfOneDirectoryReachTheSameFile)
{
    DrzewoDanych d;
    d.zapisz("\\Admini\\x.dat", "abc");
    // Case, slash direction and a leading separator make no difference; canonical paths are
    // compared, so any form that sciezka returns passes.
    for (const char *s : {"\\ADMINI\\X.DAT", "\\Admini\\x.dat", "Admini/x.dat", "/Admini/X.dat", "admini\\x.DAT"})
        EXPECT_EQ(QFileInfo(sciezka(d.korzen(), s)).canonicalFilePath(),
                  QFileInfo(d.korzen() + "/Admini/x.dat").canonicalFilePath())
            << s;
    // A new file goes into the existing directory whatever the spelling.
    ASSERT_TRUE(plik::zastap(sciezka(d.korzen(), "\\ADMINI\\nowy.dat"), "1").ok);
    EXPECT_TRUE(QFileInfo::exists(d.korzen() + "/Admini/nowy.dat"));
    // No ADMINI directory appears: a new file goes into the directory that already exists, under
    // its own spelling.
    EXPECT_FALSE(QDir(d.korzen() + "/ADMINI").exists());
    // A relative path is taken from the current directory.
    EXPECT_EQ(rozwiaz("admini/X.DAT"), d.korzen() + "/Admini/x.dat");
}

TEST(Sciezki, MissingDirectoryIsAFileError)
{
    DrzewoDanych d(false);
    const Wynik w = plik::zastap(sciezka(d.korzen(), "\\DANE\\umowy_n.dat"), "x");
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(QDir(d.korzen() + "/DANE").exists()); // no directory is created
}

TEST(Korzen, QuietRuleCreatesLocalSettingOnce)
{
    DrzewoDanych d;
    // With no setting file, the quiet rule returns the current directory and writes a 403-byte
    // setting in mode 1 that holds it.
    EXPECT_EQ(korzenCichy(), d.korzen());
    const QByteArray b = d.bajty("\\Admini\\siec.dat");
    ASSERT_EQ(b.size(), 403);
    EXPECT_EQ(b[0], char(1));
    EXPECT_EQ(czytajPole(b, 1, 200), QDir::toNativeSeparators(d.korzen()));
    // Every byte after the stored path is zero; the count assumes one byte per path character.
    EXPECT_EQ(b.mid(1 + 1 + d.korzen().size()), QByteArray(403 - 2 - d.korzen().size(), '\0'));

    // A stored local path is used; the file is not rewritten.
    UstawienieSieci u = UstawienieSieci::zBajtow(b);
    u.lokalna = "/gdzie/indziej";
    d.zapisz("\\Admini\\siec.dat", u.doBajtow());
    EXPECT_EQ(korzenCichy(), QString("/gdzie/indziej"));
    // Mode 7 is neither 1 nor 2, so no stored path is used and the current directory comes back.
    u.tryb = 7; // neither path
    d.zapisz("\\Admini\\siec.dat", u.doBajtow());
    EXPECT_EQ(korzenCichy(), d.korzen());
}

TEST(Korzen, LongCurrentDirectoryIsCutTo200)
{
    DrzewoDanych d;
    QString dluga = d.korzen();
    // Grows the path past 210 characters so it is sure to exceed the 200-character field.
    while (dluga.size() <= 210)
        dluga += "/katalog_o_dlugiej_nazwie";
    ASSERT_TRUE(QDir().mkpath(dluga + "/Admini"));
    QDir::setCurrent(dluga);
    korzenCichy();
    // Each field keeps the first 200 characters; in backup slot 3 the Admini pattern is added
    // before the cut, so the pattern itself is lost.
    EXPECT_EQ(czytajPole(d.bajty(dluga.mid(d.korzen().size()) + "/Admini/siec.dat"), 1, 200), dluga.left(200));
    ASSERT_TRUE(zapiszKonfiguracjeKopii(dluga).ok);
    QFile f(dluga + "/skrzyniak_config.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_EQ(czytajPole(b, 201 * 3, 200), (dluga + "\\Admini\\*.*").left(200));
    EXPECT_EQ(czytajPole(b, 201 * 51, 200), dluga.left(200));
}

TEST(Korzen, CheckedRuleWithServer)
{
    DrzewoDanych d;
    QTemporaryDir serwer;
    QDir(serwer.path()).mkdir("ADMINI");
    UstawienieSieci u;
    u.tryb = 2;
    u.lokalna = d.korzen();
    u.sieciowa = serwer.path();
    d.zapisz("\\Admini\\siec.dat", u.doBajtow());

    // Reachable: the copy of the setting on the server opens.
    QFile kopia(serwer.path() + "/ADMINI/siec.dat");
    ASSERT_TRUE(kopia.open(QIODevice::WriteOnly));
    kopia.close();
    QString korzen;
    EXPECT_TRUE(korzenSprawdzony(korzen));
    EXPECT_EQ(korzen, serwer.path());
    EXPECT_EQ(korzenCichy(), serwer.path());
    kopia.remove();

    // Unreachable, No: the program ends and the setting stays.
    const QByteArray przed = d.bajty("\\Admini\\siec.dat");
    {
        SkryptDialogow s;
        s.nie();
        // No ends the program (false) and leaves the local setting unchanged.
        EXPECT_FALSE(korzenSprawdzony(korzen));
        EXPECT_TRUE(s.pokazane.first().startsWith("pytanie[Informacja]: Serwer baz danych nie jest dostępny."));
    }
    EXPECT_EQ(d.bajty("\\Admini\\siec.dat"), przed);

    // Unreachable, Yes: mode 1 with both paths kept, "Uruchom ponownie program", the program ends.
    {
        SkryptDialogow s;
        s.tak();
        EXPECT_FALSE(korzenSprawdzony(korzen));
        EXPECT_EQ(s.pokazane.last(), "informacja: Uruchom ponownie program");
    }
    QByteArray po = przed;
    po[0] = 1;
    // Yes rewrites the setting with only the mode byte changed to 1, so both paths stay.
    EXPECT_EQ(d.bajty("\\Admini\\siec.dat"), po);
}

TEST(Korzen, BackupConfigurationSlots)
{
    DrzewoDanych d;
    ASSERT_TRUE(zapiszKonfiguracjeKopii("C:\\LOK").ok);
    const QByteArray b = d.bajty("skrzyniak_config.dat");
    // 10452 is 52 slots of 201 bytes each: a length byte and 200 characters.
    ASSERT_EQ(b.size(), 10452);
    const QStringList oczekiwane{"C:\\LOK\\", "C:\\LOK\\Teczun\\*.*", "C:\\LOK\\Planuk\\*.*", "C:\\LOK\\Admini\\*.*",
                                 "C:\\LOK\\Lokatio\\*.*", "C:\\LOK\\Dane\\*.*", "C:\\LOK\\Dokumenty\\*.*",
                                 "C:\\LOK\\Komentarze\\*.*", "C:\\LOK\\Koperta\\*.*", "C:\\LOK\\Koperty\\*.*",
                                 "C:\\LOK\\Koszty\\*.*", "C:\\LOK\\Kuchnia\\*.*", "C:\\LOK\\Notatki\\*.*",
                                 "C:\\LOK\\Opisy\\*.*", "C:\\LOK\\Papeteria\\*.*", "C:\\LOK\\Terminarz\\*.*"};
    for (int i = 0; i < oczekiwane.size(); ++i)
        EXPECT_EQ(czytajPole(b, 201 * i, 200), oczekiwane[i]) << i;
    // Slots 16 to 50 are all zero; slot 51 holds the root without the trailing backslash that slot
    // 0 has.
    EXPECT_EQ(b.mid(201 * 16, 201 * 35), QByteArray(201 * 35, '\0'));
    EXPECT_EQ(czytajPole(b, 201 * 51, 200), "C:\\LOK");
}

TEST(Korzen, TodayTextPadsMonthAndDay)
{
    EXPECT_EQ(tekstDzisiaj(QDate(2008, 3, 5)), "2008-03-05");
    EXPECT_EQ(tekstDzisiaj(QDate(2007, 6, 19)), "2007-06-19");
    // The year gets no padding (999 stays three digits), while month and day always get two
    // digits.
    EXPECT_EQ(tekstDzisiaj(QDate(999, 12, 31)), "999-12-31");
}
