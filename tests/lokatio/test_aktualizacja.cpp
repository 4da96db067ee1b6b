/*
 * Tests the update check: komunikat turns the running version and the update file's first three
 * lines (version, kind, description) into the message shown, zapisz and czytaj keep that file
 * under Admini capped at NajwiekszyPlik bytes, and PobieranieAktualizacji fetches it one request
 * at a time under a time limit, reporting through zakonczone with a success flag and the body.
 */
#include "lokatio/aktualizacja.h"
#include "support/serwer_http.h"
#include "support/srodowisko.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Aktualizacja, MessageFromTheFirstThreeLines)
{
    const QString www = QStringLiteral("https://lokatio.example.pl");
    const QString darmowa = "Na stronie " + www +
                            " znajduję się nowa, darmowa aktualizacja programu.\nPobierz aktualną wersje programu Lokatio 1.15";
    const QString platna = "Na stronie " + www +
                           " znajduję się nowa, płatna aktualizacja programu.\nPobierz aktualną wersje programu Lokatio 1.15";
    struct Przypadek {
        aktualizacja::Informacja informacja;
        QString komunikat;
    };
    // Only an exact version match lets the kind decide: "k" means up to date, "d" a free update,
    // any other kind no message; any other version string, even "1.14a" or "V1.14", means a paid
    // update, with the description appended.
    const Przypadek przypadki[] = {
        {{"1.14", "k", "Lokatio 1.15"}, "Posiadasz aktualną wersje programu."},
        {{"1.14", "d", "Lokatio 1.15"}, darmowa},
        {{"1.14", "", "Lokatio 1.15"}, ""},
        {{"1.14", "K", "Lokatio 1.15"}, ""},
        {{"1.15", "k", "Lokatio 1.15"}, platna},
        {{"1.14a", "d", "Lokatio 1.15"}, platna},
        {{"V1.14", "k", "Lokatio 1.15"}, platna},
        {{"", "", ""}, "Na stronie " + www + " znajduję się nowa, płatna aktualizacja programu.\nPobierz aktualną wersje programu "},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(aktualizacja::komunikat("1.14", p.informacja, www), p.komunikat) << p.informacja.wersja.toStdString();
    EXPECT_EQ(aktualizacja::komunikat("v1.14", {"V1.14", "k", ""}, www).left(10), "Na stronie"); // letter case counts
}

TEST(Aktualizacja, FileKeepsWhatCameCutAndOnlyItsBeginningIsRead)
{
    DrzewoDanych drzewo;
    // The content is stored as received, line endings and extra lines included.
    ASSERT_TRUE(aktualizacja::zapisz(drzewo.korzen(), "1.14\r\nd\r\nLokatio 1.15 z \xb9" "\r\nreszta\r\n"));
    EXPECT_EQ(drzewo.bajty("\\Admini\\28.txt"), "1.14\r\nd\r\nLokatio 1.15 z \xb9\r\nreszta\r\n");
    aktualizacja::Informacja i;
    ASSERT_TRUE(aktualizacja::czytaj(drzewo.korzen(), i));
    EXPECT_EQ(i.wersja, "1.14");
    EXPECT_EQ(i.rodzaj, "d");
    // The description's bytes are read in the single-byte Polish code page, which is how the byte
    // after "z " becomes "ą".
    EXPECT_EQ(i.opis, QStringLiteral("Lokatio 1.15 z ą"));

    ASSERT_TRUE(aktualizacja::zapisz(drzewo.korzen(), "1.15\n"));
    ASSERT_TRUE(aktualizacja::czytaj(drzewo.korzen(), i));
    EXPECT_EQ(i.wersja, "1.15");
    // Missing lines read as empty texts.
    EXPECT_EQ(i.rodzaj, "");
    EXPECT_EQ(i.opis, "");

    const QByteArray dlugi = "1.14\r\nk\r\n" + QByteArray(1024 * 1024, 'x');
    ASSERT_TRUE(aktualizacja::zapisz(drzewo.korzen(), dlugi));
    EXPECT_EQ(drzewo.bajty("\\Admini\\28.txt").size(), aktualizacja::NajwiekszyPlik);
    drzewo.zapisz("\\Admini\\28.txt", dlugi); // put there by something else
    ASSERT_TRUE(aktualizacja::czytaj(drzewo.korzen(), i));
    EXPECT_EQ(i.rodzaj, "k");
    // The read stops at NajwiekszyPlik bytes; "1.14\r\nk\r\n" takes 9 of them, and the rest,
    // having no further line break, all becomes the description.
    EXPECT_EQ(i.opis.size(), aktualizacja::NajwiekszyPlik - 9);
}

TEST(Aktualizacja, MissingFileOrDirectoryIsAFileError)
{
    DrzewoDanych drzewo(false);
    aktualizacja::Informacja i;
    // Without the directories both calls fail and nothing is created.
    EXPECT_FALSE(aktualizacja::czytaj(drzewo.korzen(), i));
    EXPECT_FALSE(aktualizacja::zapisz(drzewo.korzen(), "1.14"));
    EXPECT_TRUE(QDir(drzewo.korzen()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

namespace {
struct Pobrane {
    bool udane = false;
    QByteArray tresc;
};
// Waits up to 5 seconds for zakonczone; without the signal the result stays a failure with an
// empty body.
Pobrane pobierz(PobieranieAktualizacji &p, const QUrl &adres)
{
    QSignalSpy spy(&p, &PobieranieAktualizacji::zakonczone);
    EXPECT_TRUE(p.pobierz(adres, 5000));
    EXPECT_TRUE(spy.wait(5000));
    if (spy.isEmpty())
        return {};
    return {spy[0][0].toBool(), spy[0][1].toByteArray()};
}
} // namespace

TEST(PobieranieAktualizacji, BodyOrFailureWithoutWaitingForever)
{
    SerwerHttp serwer;
    PobieranieAktualizacji p;

    serwer.odpowiadaj(200, "1.14\r\nk\r\n");
    Pobrane w = pobierz(p, serwer.adres());
    EXPECT_TRUE(w.udane);
    EXPECT_EQ(w.tresc, "1.14\r\nk\r\n");

    serwer.odpowiadaj(404, "<html>nie ma</html>");
    w = pobierz(p, serwer.adres());
    EXPECT_FALSE(w.udane);

    serwer.odpowiadaj(404, QByteArray(100000, 'e')); // a long error page is no update file either
    w = pobierz(p, serwer.adres());
    EXPECT_FALSE(w.udane);

    serwer.odpowiadaj(200, QByteArray(3 * 1024 * 1024, 'x'));
    w = pobierz(p, serwer.adres());
    EXPECT_TRUE(w.udane);
    // A too-long successful body is cut to NajwiekszyPlik rather than refused.
    EXPECT_EQ(w.tresc.size(), aktualizacja::NajwiekszyPlik);

    w = pobierz(p, QUrl("http://127.0.0.1:1/28.txt")); // nobody listens
    EXPECT_FALSE(w.udane);
}

TEST(PobieranieAktualizacji, ServerThatNeverAnswersRunsOutOfTime)
{
    SerwerHttp serwer;
    serwer.milcz();
    PobieranieAktualizacji p;
    QSignalSpy spy(&p, &PobieranieAktualizacji::zakonczone);
    ASSERT_TRUE(p.pobierz(serwer.adres(), 4000));
    EXPECT_TRUE(p.limit()->isActive());
    EXPECT_EQ(p.limit()->interval(), 4000);
    EXPECT_FALSE(p.pobierz(serwer.adres(), 4000)); // one at a time
    // Waits until the silent server has the request, so the timeout hits a request already under
    // way.
    ASSERT_TRUE(czekajNa([&] { return serwer.zapytania == 1; }));
    EXPECT_TRUE(spy.isEmpty());
    // Calling the timeout slot directly stands for the timer firing: one failure signal, the
    // download no longer running and the timer stopped.
    p.przekroczonoCzas();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_FALSE(spy[0][0].toBool());
    EXPECT_FALSE(p.trwa());
    EXPECT_FALSE(p.limit()->isActive());
}
