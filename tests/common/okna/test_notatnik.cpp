/*
 * Tests the notes window and the notes printout. Opening reads a Windows-1250 file with CR LF
 * lines into the Memo1 editor and creates the file if it is missing. The text is shown in the
 * print font from the font file. SpeedButton4 writes the lines back and closes; SpeedButton3
 * prints. The printout function draws on a recording canvas, which lists each page and the text
 * entries on it, with their positions, styles and heights.
 */
#include "common/cp1250.h"
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/okna/notatnik.h"
#include "common/sesja.h"
#include "common/plotno_zapis.h"
#include "common/wydruk_notatnika.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using Rodzaj = PlotnoZapis::Rodzaj;

namespace {
Tlogowania_f::RegulaKorzenia wDrzewie(const DrzewoDanych &d)
{
    // The root rule always succeeds with the tree's root; it holds the tree by reference, so the
    // tree must outlive any window using it.
    return [&d](QString &k) {
        k = d.korzen();
        return true;
    };
}

QPlainTextEdit *memo(QWidget &w) { return w.findChild<QPlainTextEdit *>("Memo1"); }

QStringList linie(int ile)
{
    QStringList l;
    for (int i = 1; i <= ile; ++i)
        l << QStringLiteral("linia %1").arg(i);
    return l;
}
} // namespace

TEST(Notatnik, OpensCreatingMissingFileAndSavesOnPowrot)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    const Sesja sesja(drzewo.korzen());
    Tlogowania_f okno(sesja, wDrzewie(drzewo));
    // At program start no notes file is named yet, so nothing is created and Admini stays empty.
    EXPECT_TRUE(okno.FormCreate()); // program start: no file set, nothing created
    EXPECT_EQ(QDir(drzewo.sciezka("\\Admini")).entryList(QDir::Files).size(), 0);

    okno.otworz("\\ADMINI\\notatnik_n.dat", "Moje notatki");
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.windowTitle(), "Moje notatki");
    EXPECT_EQ(okno.size(), QSize(536, 476));
    // Opening creates the missing file; closing with an empty memo leaves it at zero bytes.
    ASSERT_TRUE(drzewo.istnieje("\\Admini\\notatnik_n.dat"));
    EXPECT_TRUE(memo(okno)->toPlainText().isEmpty());
    QTest::mouseClick(okno.findChild<QPushButton *>("SpeedButton4"), Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(drzewo.bajty("\\Admini\\notatnik_n.dat"), QByteArray());

    // Windows-1250 lines with CR LF, empty lines kept.
    drzewo.zapisz("\\Admini\\notatnik_n.dat", doCp1250(QStringLiteral("Zadzwonić do Łukasza\r\n\r\nżółw\r\n")));
    okno.otworz("\\ADMINI\\notatnik_n.dat", "Moje notatki");
    // The editor joins lines with LF and drops the final line break, but keeps the empty middle
    // line.
    EXPECT_EQ(memo(okno)->toPlainText(), QStringLiteral("Zadzwonić do Łukasza\n\nżółw"));
    memo(okno)->appendPlainText("nowa");
    okno.SpeedButton4Click();
    // Saving ends every line with CR LF, the last line included.
    EXPECT_EQ(drzewo.bajty("\\Admini\\notatnik_n.dat"),
              doCp1250(QStringLiteral("Zadzwonić do Łukasza\r\n\r\nżółw\r\nnowa\r\n")));
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST(Notatnik, ShowsTextInPrintFont)
{
    DrzewoDanych drzewo;
    RekordCzcionki r;
    r.nazwa = "DejaVu Serif";
    r.rozmiar = 14;
    r.styl = Pogrubiona | Pochylona;
    // Red is the low byte of this value, so 0x800000 becomes the text colour QColor(0, 0, 0x80).
    r.kolor = 0x800000; // dark blue
    ASSERT_TRUE(zapiszRekordCzcionki(drzewo.sciezka("FONT\\font_biuro_2007.dat"), r));
    const Sesja sesja(drzewo.korzen());
    Tlogowania_f okno(sesja, wDrzewie(drzewo));
    okno.otworz("\\ADMINI\\notatnik_n.dat", "Moje notatki");
    const QFont f = memo(okno)->font();
    EXPECT_EQ(f.family(), "DejaVu Serif");
    EXPECT_EQ(f.pointSize(), 14);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_EQ(memo(okno)->palette().color(QPalette::Text), QColor(0, 0, 0x80));
}

TEST(Notatnik, UnreadableFileIsNotOverwritten)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    // A directory at the file's path makes the read fail; closing must then write nothing and show
    // no second message.
    QDir(drzewo.korzen()).mkpath("Admini/notatnik_n.dat/zajety"); // a directory where the file should be
    const Sesja sesja(drzewo.korzen());
    Tlogowania_f okno(sesja, wDrzewie(drzewo));
    okno.otworz("\\ADMINI\\notatnik_n.dat", "Moje notatki");
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: "));
    okno.SpeedButton4Click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(QFileInfo(drzewo.sciezka("\\Admini\\notatnik_n.dat\\zajety")).isDir());
    EXPECT_EQ(dialogi.pokazane.size(), 1);
}

TEST(WydrukNotatnika, HeadingOnFirstPageAnd51LinesAPage)
{
    CzcionkaDruku f;
    f.nazwa = "Arial";
    f.rozmiar = 10;
    f.styl = Pochylona;
    PlotnoZapis plotno;
    Drukarka d(plotno);
    // 52 lines need two pages, because a page holds 51 text lines.
    wydrukNotatnika(d, f, "Moje notatki", linie(52));
    ASSERT_TRUE(plotno.zakonczony());
    ASSERT_EQ(plotno.liczbaStron(), 2);

    const QList<PlotnoZapis::Wpis> s1 = plotno.tekstyNaStronie(1);
    ASSERT_EQ(s1.size(), 52);
    EXPECT_EQ(s1[0].tekst, "Moje notatki");
    EXPECT_EQ(QPoint(s1[0].x, s1[0].y), QPoint(10, 6));
    EXPECT_TRUE(s1[0].pogrubiony());
    EXPECT_EQ(s1[0].wysokosc, -5); // 15 pt at 25 dpi
    for (int i = 1; i <= 51; ++i) {
        EXPECT_EQ(s1[i].tekst, QStringLiteral("linia %1").arg(i));
        EXPECT_EQ(QPoint(s1[i].x, s1[i].y), QPoint(10, 16 + 5 * (i - 1)));
        EXPECT_EQ(s1[i].styl, Pochylona); // the print font's own style again
        EXPECT_EQ(s1[i].wysokosc, -3);
    }
    const QList<PlotnoZapis::Wpis> s2 = plotno.tekstyNaStronie(2);
    ASSERT_EQ(s2.size(), 1);
    EXPECT_EQ(s2[0].tekst, "linia 52");
    // Page 2 has no heading: its first line takes the heading's place at (10, 6).
    EXPECT_EQ(QPoint(s2[0].x, s2[0].y), QPoint(10, 6));
}

TEST(WydrukNotatnika, PageCounts)
{
    const struct {
        int linii, stron;
    } przypadki[] = {{0, 1}, {51, 1}, {102, 2}, {103, 3}};
    for (const auto &p : przypadki) {
        PlotnoZapis plotno;
        Drukarka d(plotno);
        wydrukNotatnika(d, CzcionkaDruku{"Arial", 10, 0, Qt::black}, "N", linie(p.linii));
        EXPECT_EQ(plotno.liczbaStron(), p.stron) << p.linii;
        // Page 1 holds the heading plus up to 51 lines, so 0 lines give 1 entry and 102 lines give
        // 52.
        EXPECT_EQ(plotno.tekstyNaStronie(1).size(), std::min(p.linii, 51) + 1) << p.linii;
    }
}

TEST(Notatnik, DrukujPrintsTheMemoToTheChosenPrinter)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    // The first printer dialog is answered with a PDF file and the second with an empty name,
    // which cancels.
    dialogi.pdf(drzewo.korzen() + "/notatki.pdf").pdf(QString());
    const Sesja sesja(drzewo.korzen());
    Tlogowania_f okno(sesja, wDrzewie(drzewo));
    okno.otworz("\\ADMINI\\notatnik_n.dat", "Moje notatki");
    memo(okno)->setPlainText(QStringLiteral("Śniadanie o 8:00"));
    QTest::mouseClick(okno.findChild<QPushButton *>("SpeedButton3"), Qt::LeftButton);
    EXPECT_GT(QFileInfo(drzewo.korzen() + "/notatki.pdf").size(), 0);
    okno.SpeedButton3Click(); // cancelled: nothing printed, nothing saved
    EXPECT_EQ(dialogi.pokazane, QStringList({"drukarka", "drukarka"}));
    // Printing does not save the memo, so the file created at opening stays empty.
    EXPECT_EQ(drzewo.bajty("\\Admini\\notatnik_n.dat"), QByteArray());
}
