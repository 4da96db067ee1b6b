// Arrivals and departures printed to a PDF through the print dialog and its preview, the occupancy
// window with its chart (Qt Charts loaded only then), and a portal's file imported from the menu (a
// hostile one refused).
#include "okno_kalendarza.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace kalendor;
using pomoc::d;
using pomoc::rez;

namespace {
// Whether the library is loaded into this process.
bool zaladowana(const char *biblioteka)
{
    // Each line of this file is one mapping of the process's memory and names the file it maps, so
    // a loaded shared library's name shows up in it; a file that cannot be opened counts as not
    // loaded.
    QFile mapy(QStringLiteral("/proc/self/maps"));
    return mapy.open(QIODevice::ReadOnly) && mapy.readAll().contains(biblioteka);
}
} // namespace

TEST_F(OknoKalendarza, PrzyjazdyIWyjazdyNaEkranieIWPdf)
{
    k.dodaj(rez("12", "2026-12-17", "2026-12-20", "Przyjezdna"));
    k.dodaj(rez("2", "2026-12-14", "2026-12-18", "Wyjezdny"));
    // The stay ends on the fixed today and Wyjezdny leaves tomorrow, so departures hold two rows
    // while arrivals hold only Przyjezdna.
    k.pobyty({pomoc::pobyt("4", "1", "Kowalski", "2026-12-10", "2026-12-17")});
    otworz();
    // Each window is opened through its menu action, found by objectName, as the user's menu
    // choice triggers it.
    okna->terminarz.findChild<QAction *>("Przyjazdy1")->trigger();
    Tprzyjazdy_f &p = okna->pozostale().przyjazdy;
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(w<QTreeWidget>(&p, "przyjazdy")->topLevelItemCount(), 1);
    EXPECT_EQ(w<QTreeWidget>(&p, "wyjazdy")->topLevelItemCount(), 2); // today's stay, tomorrow's reservation
    EXPECT_EQ(w<QTreeWidget>(&p, "wyjazdy")->topLevelItem(0)->text(2), QStringLiteral("Kowalski"));

    const QString pdf = QDir(katalogArtefaktow()).filePath(QStringLiteral("kalendor_przyjazdy.pdf"));
    QFile::remove(pdf);
    // The scripted print dialog goes through the preview and prints to this PDF; the file was
    // removed first, so its existence proves this print wrote it.
    dialogi.podglad(pdf);
    w<QPushButton>(&p, "Drukuj1")->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = tekstPdf(pdf);
    // When tekstPdf returns nothing, only the file's existence and the preview's lines are
    // checked.
    if (!tekst.isEmpty()) {
        EXPECT_TRUE(tekst.contains(QStringLiteral("Przyjazdy i wyjazdy")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Przyjezdna Jan")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Kowalski")));
    }
    ASSERT_EQ(dialogi.podglady.size(), 1);
    // The preview's captured text holds the departing reservation, which the PDF checks above do
    // not look for.
    EXPECT_TRUE(dialogi.podglady[0].join('\n').contains(QStringLiteral("Wyjezdny Jan")));
    w<QPushButton>(&p, "Powrot")->click();
}

TEST_F(OknoKalendarza, OblozenieTabelaWykresIWydruk)
{
    k.dodaj(rez("1", "2026-12-01", "2026-12-16", "Długi", 10000));
    k.dodaj(rez("2", "2026-12-20", "2026-12-27", "Świąteczny", 25000));
    k.dodaj(rez("Poddasze", "2026-12-28", "2027-01-04", "Sylwester", 40000));
    otworz();
    // The chart library must not be mapped before the occupancy window opens, and must be mapped
    // right after its action.
    EXPECT_FALSE(zaladowana("libQt6Charts")); // not at the start
    okna->terminarz.findChild<QAction *>("Oblozenie1")->trigger();
    EXPECT_TRUE(zaladowana("libQt6Charts"));
    Toblozenie_f &o = okna->pozostale().oblozenie;
    ASSERT_TRUE(o.isVisible());
    QTreeWidget *t = w<QTreeWidget>(&o, "oblozenie");
    // The fixture's data tree has apartments 1, 2, 12 and Poddasze.
    ASSERT_EQ(t->topLevelItemCount(), 5); // four apartments and the total
    EXPECT_EQ(t->topLevelItem(0)->text(2), QStringLiteral("48.4 %")); // 15 of 31 nights
    // December nights: 15 of Długi, 7 of Świąteczny and 4 of Sylwester (28 to 31; its January
    // nights fall outside the month), 26 in all.
    EXPECT_EQ(t->topLevelItem(4)->text(1), QStringLiteral("26"));
    // 15 × 100.00 + 7 × 250.00 + 4 × 400.00 = 4850.00, which fits the last argument of rez being a
    // price per night in grosze.
    EXPECT_EQ(t->topLevelItem(4)->text(3), QStringLiteral("4850.00"));
    QWidget *wykres = w(&o, "wykres");
    ASSERT_NE(wykres, nullptr);
    // The widget itself must be the chart view, so the chart really was built.
    EXPECT_STREQ(wykres->metaObject()->className(), "QChartView");
    EXPECT_EQ(wykres->accessibleName(), QStringLiteral("Wykres obłożenia"));
    o.grab().save(QDir(katalogArtefaktow()).filePath(QStringLiteral("kalendor_oblozenie.png")));
    if (QDir(QStringLiteral("/work/obrazy")).exists())
        o.grab().save(QStringLiteral("/work/obrazy/kalendor_oblozenie.png"));
    const QString pdf = QDir(katalogArtefaktow()).filePath(QStringLiteral("kalendor_oblozenie.pdf"));
    QFile::remove(pdf);
    // Unlike the arrivals test, this dialog script prints straight to the file without a preview.
    dialogi.pdf(pdf);
    w<QPushButton>(&o, "Drukuj1")->click();
    EXPECT_TRUE(QFile::exists(pdf));
    w<QPushButton>(&o, "Powrot")->click();
}

TEST_F(OknoKalendarza, ImportZMenuIWrogiPlikNicNieZapisuje)
{
    k.dodaj(rez("1", "2026-12-20", "2026-12-22", "Tutejszy"));
    const QString dobry = k.korzen() + "/portal.ics";
    const QString wrogi = k.korzen() + "/bomba.ics";
    QFile f(dobry);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two portal events: 24–26 December is free, while 21–23 December overlaps Tutejszy's 20–22
    // December, so one is imported and the message names reservation 1.
    f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:p\r\nBEGIN:VEVENT\r\nUID:a@p\r\nDTSTART;VALUE=DATE:20261224\r\n"
            "DTEND;VALUE=DATE:20261226\r\nSUMMARY:Reserved\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:b@p\r\n"
            "DTSTART;VALUE=DATE:20261221\r\nDTEND;VALUE=DATE:20261223\r\nSUMMARY:Reserved\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    f.close();
    QFile b(wrogi);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // An event repeating every minute with no end or count never stops; it must be refused before
    // anything is written.
    b.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20270101\r\n"
            "RRULE:FREQ=MINUTELY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    b.close();
    otworz(); // the cursor stands on apartment 1
    // The import goes to the apartment under the cursor; the script answers the file dialog with
    // this file, then yes to the question.
    dialogi.plik(dobry).tak();
    okna->terminarz.findChild<QAction *>("Import1")->trigger();
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("Zaimportowano rezerwacji: 1.")));
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("rezerwacja nr 1: Tutejszy Jan"))) << dialogi.pokazane.last().toStdString();
    ASSERT_EQ(naDysku().size(), 2);
    EXPECT_EQ(naDysku()[1].status, Status::Wstepna);
    EXPECT_EQ(plan().paski().size(), 2u);

    // The file's bytes before the refused import, to prove it left them unchanged.
    const QByteArray przed = k.plikRezerwacji();
    dialogi.plik(wrogi);
    okna->terminarz.findChild<QAction *>("Import1")->trigger();
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("powtarza się bez końca"))) << dialogi.pokazane.last().toStdString();
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("Nic nie zaimportowano")));
    EXPECT_EQ(k.plikRezerwacji(), przed);

    // The feeds for the portals.
    okna->terminarz.findChild<QAction *>("Eksport1")->trigger();
    // Each of the four apartments gets a feed; apartment 1's carries the night imported for 24
    // December.
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("4 apartamentów"))) << dialogi.pokazane.last().toStdString();
    EXPECT_TRUE(k.drzewo.bajty("\\KALENDOR\\KANALY\\1.ics").contains("DTSTART;VALUE=DATE:20261224"));
}

// The print font is the data root's, whatever directory the program's process is in.
TEST_F(OknoKalendarza, WydrukBierzeCzcionkeZKorzeniaDanych)
{
    k.dodaj(rez("1", "2026-12-17", "2026-12-19", "Przyjezdna"));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSize(9);
    ASSERT_TRUE(::Sesja(k.korzen()).zapiszCzcionkeDruku({f, Qt::black}));
    otworz();
    QTemporaryDir inny;
    const QString poprzedni = QDir::currentPath();
    // The current directory is an empty temporary one, so a font looked up relative to it would
    // not be found.
    ASSERT_TRUE(QDir::setCurrent(inny.path()));
    okna->terminarz.findChild<QAction *>("Przyjazdy1")->trigger();
    const QString pdf = QDir(katalogArtefaktow()).filePath(QStringLiteral("kalendor_przyjazdy_czcionka.pdf"));
    QFile::remove(pdf);
    dialogi.pdf(pdf);
    w<QPushButton>(&okna->pozostale().przyjazdy, "Drukuj1")->click();
    // The directory is restored before any assertion can end the test early.
    QDir::setCurrent(poprzedni);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf});
    // pdffonts is an outside tool; when it cannot run or fails, the test is skipped instead of
    // failed.
    if (!pdffonts.waitForFinished(20000) || pdffonts.exitCode() != 0)
        GTEST_SKIP() << "pdffonts niedostępny";
    // pdffonts lists the font embedded in the PDF under its name without spaces.
    EXPECT_TRUE(pdffonts.readAllStandardOutput().contains("DejaVuSerif"));
}
