// The administrator tools: the two erasing operations and the update check against a local server.
#include "common/sesja.h"
#include "lokatio/historia_uruchomien.h"
#include "lokatio/okna/narzedzia.h"
#include "lokatio/okna/okna.h"
#include "support/serwer_http.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"
#include "ustawienia_budowy.h"

#include <QAccessible>
#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The window with the connection state the test decides.
class Narzedzia : public Tnarzedzia_f {
public:
    using Tnarzedzia_f::Tnarzedzia_f;
    // This starts as Nieznane; tests set Brak or Jest to steer the check without probing a real
    // connection.
    aktualizacja::Polaczenie polaczenie = aktualizacja::Polaczenie::Nieznane;

protected:
    // The window's connection probe is replaced by the field above.
    aktualizacja::Polaczenie stanPolaczenia() override { return polaczenie; }
};

// Every file under the directory with its content.
QMap<QString, QByteArray> pliki(const QString &katalog)
{
    QMap<QString, QByteArray> wynik;
    // Hidden files and subdirectories are included. Keys are paths relative to the directory, so
    // comparing two maps reveals any file added, removed or changed.
    QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        wynik.insert(it.filePath().mid(katalog.size()), f.readAll());
    }
    return wynik;
}

const QString Wersja = QStringLiteral("1.14b");

// The scripted dialogs, telling the long notice apart, and with something the user does while a
// notice is open.
class DialogiNarzedzi : public SkryptDialogow {
public:
    // This is called after a message is recorded, while it would still be open, to act as the user
    // in that moment.
    std::function<void()> przyInformacji;
    void informacja(const QString &tekst) override
    {
        SkryptDialogow::informacja(tekst);
        if (przyInformacji)
            przyInformacji();
    }
    void informacjaDluga(const QString &tekst) override
    {
        // The long notice gets its own prefix so that tests can tell it apart from the short one.
        pokazane.append(QStringLiteral("informacja długa: ") + tekst);
        if (przyInformacji)
            przyInformacji();
    }
};
} // namespace

class OknoNarzedzi : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    DialogiNarzedzi dialogi;
    StalyZegar zegar{QDateTime(QDate(2008, 3, 5), QTime(9, 7, 3))};
    HistoriaUruchomien historia;
    const Sesja sesja{drzewo.korzen()};
    // The window is declared last, after the history and the session it takes.
    Narzedzia okno{sesja, historia};

    void SetUp() override
    {
        // The version file holds a one-byte length, 5, equal to the length of Wersja, then the
        // text and five zero bytes. The update check compares the server's first line against it.
        drzewo.zapisz("\\Admini\\wer.dat", QByteArray("\x05") + Wersja.toLatin1() + QByteArray(5, '\0'));
        // The history is read at the fixed clock's moment before the window opens.
        ASSERT_TRUE(historia.pobierzDane(drzewo.korzen(), zegar.chwila));
        ASSERT_TRUE(okno.otworz());
    }
    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()) << dialogi.pokazane.join('\n').toStdString(); }

    QRadioButton *op(const char *nazwa) const { return okno.findChild<QRadioButton *>(QString::fromLatin1(nazwa)); }
    QPushButton *przycisk(const char *nazwa) const { return okno.findChild<QPushButton *>(QString::fromLatin1(nazwa)); }
    // The update check from the button to its last message.
    void sprawdz()
    {
        // The spy is attached before the click, so a check that finishes at once is still caught.
        QSignalSpy koniec(&okno, &Tnarzedzia_f::sprawdzenieZakonczone);
        przycisk("SpeedButton3")->click();
        EXPECT_FALSE(przycisk("SpeedButton3")->isEnabled()); // one check at a time
        // This waits up to five seconds for the finish signal, while the event loop lets the
        // download run.
        ASSERT_TRUE(koniec.wait(5000));
        EXPECT_TRUE(przycisk("SpeedButton3")->isEnabled());
    }
};

TEST_F(OknoNarzedzi, NothingChosenOnOpeningAndEachChoiceSetsTheHint)
{
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Narzędzia administratora"));
    EXPECT_EQ(okno.size(), QSize(385, 400));
    EXPECT_FALSE(op("op3")->isChecked());
    EXPECT_FALSE(op("op4")->isChecked());
    op("op3")->click();
    EXPECT_EQ(przycisk("SpeedButton2")->toolTip(),
              QStringLiteral("Operacja wyzeruje dane dotyczące historii uruchomień programu\nPoprzednie informacje "
                             "ulegną skasowaniu"));
    op("op4")->click();
    EXPECT_FALSE(op("op3")->isChecked());
    EXPECT_EQ(przycisk("SpeedButton2")->toolTip(),
              QStringLiteral("Operacja wyzeruje dane dotyczące archiwizacji programu\nPoprzednie informacje ulegną "
                             "skasowaniu"));
    // SpeedButton1 hides the window, and opening it again clears both the choice and the hint.
    przycisk("SpeedButton1")->click();
    EXPECT_FALSE(okno.isVisible());
    ASSERT_TRUE(okno.otworz());
    EXPECT_FALSE(op("op4")->isChecked());
    EXPECT_EQ(przycisk("SpeedButton2")->toolTip(), "");

    // With no operation chosen, Yes still reports completion, yet no file in the tree changes.
    const auto przed = pliki(drzewo.korzen());
    dialogi.tak();
    przycisk("SpeedButton2")->click();
    EXPECT_EQ(dialogi.pokazane, QStringList({QStringLiteral("pytanie: Wykonać wskazaną operację ?"),
                                             QStringLiteral("informacja: Wybrana operacja została zakończona")}));
    EXPECT_EQ(pliki(drzewo.korzen()), przed);
}

TEST_F(OknoNarzedzi, ErasingTheArchivingLogDeletesItsFourFilesOnlyAfterYes)
{
    // One name is in upper case, so deletion matches names regardless of case. data_xx is an
    // unrelated file that must survive.
    for (const char *plik : {"\\Admini\\data_ar.dat", "\\ADMINI\\DATA_ADR.DAT", "\\Admini\\data_or.dat"})
        drzewo.zapisz(QString::fromLatin1(plik), "x");
    drzewo.zapisz("\\Admini\\data_xx.dat", "zostaje");
    // Opened again with the program's current directory elsewhere: the window works on the session's root.
    ASSERT_TRUE(QDir::setCurrent(drzewo.sciezka("\\Dane")));
    okno.SpeedButton1Click();
    ASSERT_TRUE(okno.otworz());
    EXPECT_EQ(okno.korzen(), drzewo.korzen());
    op("op4")->click();
    dialogi.nie();
    przycisk("SpeedButton2")->click();
    EXPECT_TRUE(drzewo.istnieje("\\Admini\\data_ar.dat"));

    dialogi.tak();
    przycisk("SpeedButton2")->click(); // data_odr.dat is missing: passed over
    EXPECT_EQ(dialogi.pokazane.last(), QStringLiteral("informacja: Wybrana operacja została zakończona"));
    for (const char *plik : {"\\Admini\\data_ar.dat", "\\Admini\\data_adr.dat", "\\Admini\\data_or.dat"})
        EXPECT_FALSE(drzewo.istnieje(QString::fromLatin1(plik))) << plik;
    EXPECT_EQ(drzewo.bajty("\\Admini\\data_xx.dat"), "zostaje");
}

TEST_F(OknoNarzedzi, ErasingTheHistoryThatCannotBeTakenAgainIsAFileError)
{
    // With Admini renamed away, the history cannot be read back after erasing, so the second
    // message is an error.
    QDir(drzewo.korzen()).rename("Admini", "Inne");
    op("op3")->click();
    dialogi.tak();
    przycisk("SpeedButton2")->click();
    ASSERT_EQ(dialogi.pokazane.size(), 2);
    EXPECT_TRUE(dialogi.pokazane[1].startsWith("blad: ")) << dialogi.pokazane[1].toStdString();
}

TEST_F(OknoNarzedzi, UpdateCheckDecidesByTheFirstThreeLines)
{
    SerwerHttp serwer;
    okno.adresAktualizacji = serwer.adres();
    const QString www = budowa::www();
    struct Przypadek {
        QByteArray plik;
        QStringList pokazane;
    };
    // When the versions match, k means up to date and d announces a free update named by line
    // three. A differing version, even one differing only in letter case, announces a paid one. An
    // empty or missing second line shows nothing.
    const Przypadek przypadki[] = {
        {"1.14b\r\nk\r\nLokatio 1.15\r\n", {QStringLiteral("informacja długa: Posiadasz aktualną wersje programu.")}},
        {"1.14b\r\nd\r\nLokatio 1.15 (poprawki)\r\n",
         {QStringLiteral("informacja długa: Na stronie ") + www +
          QStringLiteral(" znajduję się nowa, darmowa aktualizacja programu.\nPobierz aktualną wersje programu "
                         "Lokatio 1.15 (poprawki)")}},
        {"1.14B\r\nk\r\nLokatio 1.14B\r\n",
         {QStringLiteral("informacja długa: Na stronie ") + www +
          QStringLiteral(" znajduję się nowa, płatna aktualizacja programu.\nPobierz aktualną wersje programu "
                         "Lokatio 1.14B")}},
        {"1.14b\r\n\r\nLokatio 1.15\r\n", {}},
        {"1.14b", {}},
    };
    const auto przed = pliki(drzewo.korzen());
    for (const Przypadek &p : przypadki) {
        dialogi.pokazane.clear();
        serwer.odpowiadaj(200, p.plik);
        sprawdz();
        EXPECT_EQ(dialogi.pokazane, p.pokazane) << p.plik.constData();
        // The update file is the one file written.
        auto oczekiwane = przed;
        // Each downloaded file is saved as Admini/28.txt even when nothing is shown, and no other
        // file changes.
        oczekiwane.insert(QStringLiteral("/Admini/28.txt"), p.plik);
        EXPECT_EQ(pliki(drzewo.korzen()), oczekiwane);
    }
}

TEST_F(OknoNarzedzi, TheCheckRunsOneAtATimeUntilItsMessageIsClosed)
{
    // Pressing "Sprawdź aktualizację" again while "Brak informacji…" is open (by mouse, by a screen
    // reader's press action, or a press that still reaches the handler) starts no second download.
    SerwerHttp serwer;
    okno.adresAktualizacji = serwer.adres();
    serwer.odpowiadaj(404, "<html>Nie ma</html>");
    QPushButton *sprawdzanie = przycisk("SpeedButton3");
    int otwarte = 0;
    dialogi.przyInformacji = [&] {
        ++otwarte;
        EXPECT_FALSE(sprawdzanie->isEnabled());
        // Three presses are made while the message is open: a click on the disabled button, the
        // accessibility press action, and the handler called directly. None of them may send a
        // request.
        sprawdzanie->click();
        QAccessibleInterface *dostep = QAccessible::queryAccessibleInterface(sprawdzanie);
        ASSERT_NE(dostep, nullptr);
        ASSERT_NE(dostep->actionInterface(), nullptr);
        dostep->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        okno.SpeedButton3Click();
        // The wait lets any download that a press started reach the server, where the request
        // count below would reveal it.
        QTest::qWait(200); // the event loop runs while a message is open
    };
    sprawdz();
    EXPECT_EQ(otwarte, 1);
    EXPECT_EQ(serwer.zapytania, 1);
    EXPECT_EQ(dialogi.pokazane, QStringList{"informacja: Brak informacji o nowych wersjach tego programu."});

    // Once the message is closed, the next check runs.
    dialogi.przyInformacji = nullptr;
    // With the hook removed, this check completes normally and its request makes the count two.
    serwer.odpowiadaj(200, "1.14b\r\nk\r\n");
    sprawdz();
    EXPECT_EQ(serwer.zapytania, 2);
}

TEST_F(OknoNarzedzi, FailedDownloadKeepsTheOldCopyAndTouchesNothingElse)
{
    SerwerHttp serwer;
    okno.adresAktualizacji = serwer.adres();
    // An existing copy is there so that a failed download can be shown to leave it untouched.
    drzewo.zapisz("\\Admini\\28.txt", "1.14b\r\nk\r\n");
    const auto przed = pliki(drzewo.korzen());

    serwer.odpowiadaj(404, "<html>Nie ma</html>");
    sprawdz();
    EXPECT_EQ(dialogi.pokazane, QStringList{"informacja: Brak informacji o nowych wersjach tego programu."});

    dialogi.pokazane.clear();
    // milcz makes the server answer nothing, so only the time limit ends this download.
    serwer.milcz();
    przycisk("SpeedButton3")->click();
    ASSERT_TRUE(czekajNa([&] { return serwer.zapytania == 2; }));
    // The download's timer uses the window's limit, which is at most ten seconds.
    EXPECT_EQ(okno.pobieranie().limit()->interval(), okno.limitCzasuMs);
    EXPECT_LE(okno.limitCzasuMs, 10000);
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
    okno.pobieranie().przekroczonoCzas(); // the time limit runs out
    EXPECT_EQ(dialogi.pokazane, QStringList{"informacja: Brak informacji o nowych wersjach tego programu."});
    EXPECT_TRUE(przycisk("SpeedButton3")->isEnabled());
    EXPECT_EQ(pliki(drzewo.korzen()), przed);

    dialogi.pokazane.clear();
    okno.polaczenie = aktualizacja::Polaczenie::Brak; // not connected: silently nothing
    przycisk("SpeedButton3")->click();
    // When not connected, no download starts and no request reaches the server.
    EXPECT_FALSE(okno.pobieranie().trwa());
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
    EXPECT_EQ(serwer.zapytania, 2);
}

TEST_F(OknoNarzedzi, MissingVersionFileEndsTheCheckWithTheFileError)
{
    SerwerHttp serwer;
    okno.adresAktualizacji = serwer.adres();
    // Even with a good answer and a connection reported, a missing version file ends the check
    // with one error naming that file.
    QFile::remove(drzewo.sciezka("\\Admini\\wer.dat"));
    serwer.odpowiadaj(200, "1.14b\r\nk\r\n");
    okno.polaczenie = aktualizacja::Polaczenie::Jest;
    sprawdz();
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: ")) << dialogi.pokazane[0].toStdString();
    EXPECT_TRUE(dialogi.pokazane[0].contains("wer.dat"));
}

TEST(NarzedziaProgramu, ErasedHistoryShowsEmptyAndTheNextKoniecStoresOne)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar(QDateTime(QDate(2008, 3, 5), QTime(9, 7, 3)));
    QByteArray stary(79, '\0');
    // The history file holds a length-prefixed date at offset 0 and a length-prefixed count of 41
    // at offset 32. Opening the program counts one more start, so numer reads 42.
    stary.replace(0, 11, QByteArray("\x0a" "01-01-2008", 11));
    stary.replace(32, 3, QByteArray("\x02" "41", 3));
    drzewo.zapisz("\\Admini\\historia.dat", stary);
    {
        // The program's scope ends with Koniec answered Yes, so the new history is stored before
        // it is read below.
        OknaLokatio program;
        EXPECT_EQ(program.baza.historiaUruchomien().numer, "42");
        program.baza.findChild<QAction *>("Narzdziaadministratora1")->trigger();
        ASSERT_TRUE(program.pozostale().narzedzia().isVisible());
        program.pozostale().narzedzia().findChild<QRadioButton *>("op3")->click();
        dialogi.tak();
        program.pozostale().narzedzia().findChild<QPushButton *>("SpeedButton2")->click();
        program.pozostale().historia().otworz();
        // After erasing, the history window shows no count, leaving only the word razy.
        EXPECT_EQ(program.pozostale().historia().findChild<QLabel *>("Label4")->text(), "");
        EXPECT_EQ(program.pozostale().historia().findChild<QLabel *>("Label6")->text(), " razy");
        dialogi.tak();
        program.baza.findChild<QPushButton *>("BitBtn6")->click();
    }
    historia::Zapis zapis;
    ASSERT_TRUE(historia::czytaj(drzewo.korzen(), zapis));
    // The stored history restarts at 1, dated with the fixed clock's day.
    EXPECT_EQ(zapis.numer, "1");
    EXPECT_EQ(zapis.data, "05-03-2008");
    EXPECT_EQ(dialogi.pokazane, QStringList({QStringLiteral("pytanie: Wykonać wskazaną operację ?"),
                                             QStringLiteral("informacja: Wybrana operacja została zakończona"),
                                             QStringLiteral("pytanie: Koniec pracy ?")}));
}
