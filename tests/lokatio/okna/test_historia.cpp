// The run history window, as the program opens it, and the start that records and counts runs.
#include "common/sesja.h"
#include "lokatio/okna/historia.h"
#include "lokatio/okna/okna.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"
#include "ustawienia_budowy.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Finds a label by object name; the test assumes it exists.
QString tekst(const QWidget &okno, const char *nazwa) { return okno.findChild<QLabel *>(QString::fromLatin1(nazwa))->text(); }

// Date and time of the previous run, the run count, and the version.
QStringList etykiety(const QWidget &okno)
{
    return {tekst(okno, "Label4"), tekst(okno, "Label5"), tekst(okno, "Label6"), tekst(okno, "Label10")};
}

// Queues a "yes" for the exit question and ends the program with BitBtn6, the exit that records
// the run.
void koniec(OknaLokatio &program, SkryptDialogow &dialogi)
{
    dialogi.tak();
    program.baza.findChild<QPushButton *>("BitBtn6")->click();
}
} // namespace

TEST(HistoriaOkno, FirstRunShowsAnEmptyRecordAndTheSecondTheFirstRunsStart)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    // The fixed clock makes the recorded start predictable.
    StalyZegar zegar(QDateTime(QDate(2008, 3, 5), QTime(9, 7, 3)));
    {
        OknaLokatio program;
        ASSERT_TRUE(program.gotowe());
        // wer.dat holds a length byte followed by the Latin-1 version text, zero-padded to 11
        // bytes.
        QByteArray wersja(11, '\0');
        wersja[0] = char(budowa::wersja().size());
        wersja.replace(1, budowa::wersja().size(), budowa::wersja().toLatin1());
        EXPECT_EQ(drzewo.bajty("\\Admini\\wer.dat"), wersja);

        Thisto_f &historia = program.pozostale().historia();
        EXPECT_FALSE(historia.isVisible());
        program.baza.findChild<QAction *>("Historiauruchomie1")->trigger();
        EXPECT_TRUE(historia.isVisible());
        EXPECT_EQ(historia.windowTitle(), "Historia");
        // No run has been recorded yet, so date and time are empty and the count has no number.
        EXPECT_EQ(etykiety(historia), QStringList({"", "", " razy", budowa::wersja()}));
        // The label shows the last 30 characters of the root, and the tooltip shows it whole.
        EXPECT_EQ(tekst(historia, "Label8"), drzewo.korzen().right(30));
        EXPECT_EQ(historia.findChild<QLabel *>("Label8")->toolTip(), drzewo.korzen());
        EXPECT_EQ(tekst(historia, "Label13"), "09:07:03");
        historia.findChild<QPushButton *>("SpeedButton1")->click();
        EXPECT_FALSE(historia.isVisible());
        koniec(program, dialogi);
    }
    // Moving the clock gives the second run its own start time.
    zegar.chwila = QDateTime(QDate(2008, 3, 6), QTime(18, 0));
    {
        OknaLokatio program;
        program.baza.findChild<QAction *>("Historiauruchomie1")->trigger();
        const QStringList pierwszy{"05-03-2008", "09:07:03", "1 razy", budowa::wersja()};
        EXPECT_EQ(etykiety(program.pozostale().historia()), pierwszy);
        dialogi.tak();
        program.baza.findChild<QAction *>("Wyjciezprogramu1")->trigger(); // not recorded
    }
    {
        OknaLokatio program;
        program.pozostale().historia().otworz();
        // Leaving through the menu was not counted, so the count is still 1.
        EXPECT_EQ(tekst(program.pozostale().historia(), "Label6"), "1 razy");
        koniec(program, dialogi);
    }
    OknaLokatio program;
    program.pozostale().historia().otworz();
    // The third run ended through BitBtn6 and was recorded with the moved clock.
    const QStringList drugi{"06-03-2008", "18:00:00", "2 razy", budowa::wersja()};
    EXPECT_EQ(etykiety(program.pozostale().historia()), drugi);
    // Every queued "yes" has been used.
    EXPECT_TRUE(dialogi.wszystkieZuzyte());
}

TEST(HistoriaOkno, LongDataRootShowsItsEndAndTheWholePathAsHint)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    // The path length is root plus "/" plus k's up to 44 characters, 45 in all, more than the 30
    // the label shows.
    const QString dlugi = drzewo.korzen() + "/" + QString(44 - drzewo.korzen().size(), 'k');
    ASSERT_TRUE(QDir().mkpath(dlugi + "/Admini"));
    const Sesja sesja(drzewo.korzen());
    Thisto_f okno(sesja, [&](QString &korzen) {
        korzen = dlugi;
        return true;
    });
    ASSERT_TRUE(okno.FormCreate());
    ASSERT_EQ(dlugi.size(), 45);
    EXPECT_EQ(tekst(okno, "Label8"), dlugi.right(30));
    EXPECT_EQ(okno.findChild<QLabel *>("Label8")->toolTip(), dlugi);
    EXPECT_EQ(tekst(okno, "Label10"), ""); // no version file
    // FormCreate writes a new history file of 79 bytes when none exists.
    EXPECT_EQ(QFileInfo(dlugi + "/Admini/historia.dat").size(), 79);
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST(HistoriaOkno, BrokenFilesGiveTheFileErrorAndAnUnreachableServerEndsTheProgram)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    // The version file's length byte claims more characters than follow, and the history file is
    // 20 zero bytes, shorter than a written one.
    drzewo.zapisz("\\Admini\\wer.dat", "\x04" "1.1");
    drzewo.zapisz("\\Admini\\historia.dat", QByteArray(20, '\0'));
    bool dostepny = true;
    const Sesja sesja(drzewo.korzen());
    Thisto_f okno(sesja, [&](QString &korzen) {
        korzen = drzewo.korzen();
        return dostepny;
    });
    // FormCreate still succeeds, showing one error for each broken file and fallback texts in the
    // labels.
    EXPECT_TRUE(okno.FormCreate());
    ASSERT_EQ(dialogi.pokazane.size(), 2);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: ")) << dialogi.pokazane[0].toStdString();
    EXPECT_TRUE(dialogi.pokazane[1].contains("historia.dat")) << dialogi.pokazane[1].toStdString();
    EXPECT_EQ(etykiety(okno), QStringList({"nieznana", "nieznany", "0", ""}));
    // The broken history file is left as it was.
    EXPECT_EQ(drzewo.bajty("\\Admini\\historia.dat"), QByteArray(20, '\0'));

    // With the root callback now failing, otworz returns false and the window stays hidden.
    dostepny = false;
    EXPECT_FALSE(okno.otworz());
    EXPECT_FALSE(okno.isVisible());
}
