/*
 * Checks the Drukarka wrapper against PlotnoZapis, a canvas that records every call, and then the
 * printing flow built on it. Drukarka turns the caller's units into device pixels: it corrects the
 * resolution per axis, derives the pixels per unit from it and multiplies every position by them,
 * and it derives font heights from the vertical resolution. The later tests run drukuj with
 * SkryptDialogow answering the dialogs, and they print to PDF files in a temporary directory. The
 * last test drives Qt's own print and preview dialogs through DialogiQt.
 */
#include "common/drukarka.h"
#include "common/plotno_zapis.h"
#include "common/okna/dialogi_qt.h"
#include "common/okna/wydruk.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using Rodzaj = PlotnoZapis::Rodzaj;

// The pixels per unit behave as the resolution divided by 25, for example 720 / 25 = 28.8 gives
// 29. The percentage correction is rounded half to even on each axis on its own.
TEST(Drukarka, ScaleRoundsHalvesToEvenPerAxisWithCorrection)
{
    struct Przypadek {
        int dpiX, dpiY, korX, korY;
        int wynikDpiX, wynikDpiY, pikseleX, pikseleY;
    };
    // Each row holds the device resolution, the correction in percent, the corrected resolution
    // and the expected pixels per unit. With 300 dpi and -10%, 300 - 30 = 270 and 270 / 25 = 10.8
    // gives 11.
    const Przypadek przypadki[] = {
        {600, 600, 0, 0, 600, 600, 24, 24},
        {300, 300, 0, 0, 300, 300, 12, 12},
        {360, 360, 0, 0, 360, 360, 14, 14},
        {720, 720, 0, 0, 720, 720, 29, 29},
        {203, 203, 0, 0, 203, 203, 8, 8},
        {300, 300, 10, 10, 330, 330, 13, 13},
        {600, 300, 0, 0, 600, 300, 24, 12},
        {250, 270, 5, 5, 262, 284, 10, 11}, // 12.5 -> 12 and 13.5 -> 14
        {300, 300, -10, 0, 270, 300, 11, 12},
    };
    for (const Przypadek &p : przypadki) {
        PlotnoZapis plotno(p.dpiX, p.dpiY);
        Drukarka d(plotno);
        d.UstawSkale(p.korX, p.korY);
        SCOPED_TRACE(testing::Message() << p.dpiX << "x" << p.dpiY << " +" << p.korX << "%/" << p.korY << "%");
        EXPECT_EQ(d.dpiX(), p.wynikDpiX);
        EXPECT_EQ(d.dpiY(), p.wynikDpiY);
        EXPECT_EQ(d.pikseleX(), p.pikseleX);
        EXPECT_EQ(d.pikseleY(), p.pikseleY);
    }
}

// The height is points times the vertical resolution over 72, rounded half to even and negated.
// For example 9 pt at 300 dpi is 37.5, which gives -38, and 5 pt at 180 dpi is 12.5, which gives
// -12.
TEST(Drukarka, FontHeightIsNegativePointsAtVerticalResolution)
{
    struct Przypadek {
        int dpiX, dpiY, punkty, wysokosc;
    };
    const Przypadek przypadki[] = {
        {600, 600, 9, -75}, {300, 300, 10, -42}, {300, 300, 9, -38} /* 37.5 */, {180, 180, 5, -12} /* 12.5 */,
        {300, 600, 9, -75}, {600, 300, 10, -42}, {25, 25, 10, -3},
    };
    for (const Przypadek &p : przypadki) {
        PlotnoZapis plotno(p.dpiX, p.dpiY);
        Drukarka d(plotno);
        d.UstawSkale();
        d.UstawCzcionke(QStringLiteral("Arial"), p.punkty);
        SCOPED_TRACE(testing::Message() << p.punkty << " pt at " << p.dpiY);
        // Setting a font records exactly one entry on the canvas, with the face name and the
        // computed height.
        ASSERT_EQ(plotno.wpisy.size(), 1);
        EXPECT_EQ(plotno.wpisy[0].rodzaj, Rodzaj::Czcionka);
        EXPECT_EQ(plotno.wpisy[0].czcionka, QStringLiteral("Arial"));
        EXPECT_EQ(plotno.wpisy[0].wysokosc, p.wysokosc);
    }
}

// At 600 dpi a unit is 24 pixels, so the text at (100, 50) lands at (2400, 1200).
TEST(Drukarka, PositionsMultiplyEachAxisAndFrameEdgesFallOnTheGrid)
{
    PlotnoZapis plotno(600);
    Drukarka d(plotno);
    d.UstawSkale();
    d.PiszTekst(100, 50, QStringLiteral("A"));
    // The far edges are the sum of start and size times the pixels, (10 + 80) * 24 = 2160 and (107
    // + 10) * 24 = 2808, rather than a scaled width added to the start.
    d.Prostokat(10, 107, 80, 10);
    d.Obraz(1, 2, 3, 4, QImage(7, 5, QImage::Format_RGB32));
    const auto t = plotno.znajdz(QStringLiteral("A"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x, 2400);
    EXPECT_EQ(t->y, 1200);
    const auto r = plotno.rodzaju(Rodzaj::Prostokat);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].x, 240);
    EXPECT_EQ(r[0].x2, 2160);
    EXPECT_EQ(r[0].y, 2568);
    EXPECT_EQ(r[0].y2, 2808);
    const auto o = plotno.rodzaju(Rodzaj::Obraz);
    ASSERT_EQ(o.size(), 1);
    // The picture's box is scaled the same way: (1, 2) to (4, 6) units gives 24,48..96,144,
    // whatever the picture's own size in pixels.
    EXPECT_EQ(o[0].opis(), QStringLiteral("s0 obraz 24,48..96,144 (7x5)"));

    // With 300 dpi vertically a unit is 12 pixels high, so y becomes 50 * 12 = 600 while x stays
    // 2400.
    PlotnoZapis rozne(600, 300);
    Drukarka d2(rozne);
    d2.UstawSkale();
    d2.PiszTekst(100, 50, QStringLiteral("B"));
    d2.Prostokat(10, 107, 80, 10);
    EXPECT_EQ(rozne.znajdz(QStringLiteral("B"))->opis().left(20), QStringLiteral("s0 tekst 2400,600 \"B"));
    const auto r2 = rozne.rodzaju(Rodzaj::Prostokat)[0];
    EXPECT_EQ(QList<int>({r2.x, r2.y, r2.x2, r2.y2}), QList<int>({240, 1284, 2160, 1404}));
}

TEST(Drukarka, PogrubReplacesTheWholeStyle)
{
    PlotnoZapis plotno;
    Drukarka d(plotno);
    d.UstawSkale();
    d.UstawStyl(2 | 4); // italic underlined print font
    d.PiszTekst(1, 1, QStringLiteral("pochylony"));
    // Bold is the style value 1, and turning it on or off overwrites the italic and underline bits
    // set before.
    d.Pogrub(true);
    d.PiszTekst(1, 2, QStringLiteral("gruby"));
    d.Pogrub(false);
    d.PiszTekst(1, 3, QStringLiteral("zwykly"));
    // 0x1F is masked to its low four bits, 15.
    d.UstawStyl(0x1F); // only the four style bits reach the canvas
    d.PiszTekst(1, 4, QStringLiteral("wszystko"));
    EXPECT_EQ(plotno.znajdz(QStringLiteral("pochylony"))->styl, 6);
    EXPECT_EQ(plotno.znajdz(QStringLiteral("gruby"))->styl, 1);
    EXPECT_EQ(plotno.znajdz(QStringLiteral("zwykly"))->styl, 0);
    EXPECT_EQ(plotno.znajdz(QStringLiteral("wszystko"))->styl, 15);
}

// The correction given when the job begins changes only the vertical axis here: 330 dpi gives 13
// pixels per unit, so text at row 10 falls at 130 while x stays 10 * 12 = 120.
TEST(Drukarka, JobOrderColoursAndPages)
{
    PlotnoZapis plotno(300, 300);
    Drukarka d(plotno);
    // Set before the job begins, the orientation is recorded on page zero.
    d.UstawPoziomo();
    ASSERT_TRUE(d.RozpocznijWydruk(0, 10));
    EXPECT_EQ(d.dpiY(), 330); // the font height follows the corrected resolution
    d.UstawCzcionke(QStringLiteral("Courier New"), 10);
    d.KolorCzcionki(Qt::red);
    d.KolorPiora(Qt::blue);
    d.PiszTekst(10, 10, QStringLiteral("pierwsza"));
    d.NowaStrona();
    d.Prostokat(1, 1, 2, 2);
    d.PiszTekst(10, 10, QStringLiteral("druga"));
    d.ZakonczWydruk();
    d.UstawPionowo();

    // The canvas records a font colour of black when the font is set. The red chosen afterwards
    // appears only on the text drawn after it, and the blue pen colour appears on the rectangle.
    EXPECT_EQ(plotno.opis(), QStringList({
        "s0 poziomo",
        "s1 poczatek",
        "s1 czcionka [Courier New -46 styl 0 #000000]",
        "s1 kolor czcionki #ff0000",
        "s1 kolor piora #0000ff",
        "s1 tekst 120,130 \"pierwsza\" [Courier New -46 styl 0 #ff0000]",
        "s2 nowa strona",
        "s2 prostokat 12,13..36,39 #0000ff",
        "s2 tekst 120,130 \"druga\" [Courier New -46 styl 0 #ff0000]",
        "s2 koniec",
        "s2 pionowo",
    }));
    // NowaStrona starts page two, so only the second text is found there and not on page one.
    EXPECT_EQ(plotno.liczbaStron(), 2);
    EXPECT_TRUE(plotno.zakonczony());
    EXPECT_EQ(plotno.teksty(2), QStringList{"druga"});
    EXPECT_FALSE(plotno.znajdz(QStringLiteral("druga"), 1));

    // A canvas that refuses to begin makes RozpocznijWydruk return false and leaves no job
    // started.
    PlotnoZapis odmowa;
    odmowa.wynikRozpoczecia = false;
    Drukarka d2(odmowa);
    EXPECT_FALSE(d2.RozpocznijWydruk(0, 0));
    EXPECT_FALSE(odmowa.rozpoczety());
}

// Only the printer dialog is shown, and drukuj returns false without ever calling the printout.
TEST(Wydruk, CancelledPrintDialogPrintsNothing)
{
    SkryptDialogow skrypt;
    skrypt.pdf(QString());
    bool wywolany = false;
    EXPECT_FALSE(drukuj([&](Drukarka &) { wywolany = true; }));
    EXPECT_FALSE(wywolany);
    EXPECT_EQ(skrypt.pokazane, QStringList{"drukarka"});
}

TEST(Wydruk, PrintsThroughQPrinterToPdf)
{
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("proba.pdf"));
    SkryptDialogow skrypt;
    skrypt.pdf(pdf);
    int pikseleX = 0;
    EXPECT_TRUE(drukuj([&](Drukarka &d) {
        d.UstawPionowo();
        d.RozpocznijWydruk(0, 0);
        pikseleX = d.pikseleX();
        d.UstawCzcionke(QStringLiteral("Arial"), 12);
        d.Pogrub(true);
        d.PiszTekst(10, 5, QStringLiteral("Zażółć gęślą jaźń"));
        d.Pogrub(false);
        d.Prostokat(10, 10, 80, 30);
        d.PiszTekst(12, 12, QStringLiteral("W ramce"));
        d.KolorCzcionki(Qt::red);
        d.PiszTekst(100, 12, QStringLiteral("Czerwony"));
        d.PiszTekst(12, 25, QStringLiteral("Zakryty"));
        d.Prostokat(10, 24, 40, 8); // hides the text above
        QImage obraz(4, 2, QImage::Format_RGB32);
        obraz.fill(Qt::darkGreen);
        d.Obraz(100, 30, 20, 10, obraz);
        d.NowaStrona();
        d.PiszTekst(10, 10, QStringLiteral("Strona 2"));
        d.ZakonczWydruk();
    }));
    // 1200 / 25 = 48 pixels per unit.
    EXPECT_EQ(pikseleX, 48); // a HighResolution PDF printer reports 1200 dpi
    const QFileInfo info(pdf);
    ASSERT_TRUE(info.exists());
    EXPECT_GT(info.size(), 1000);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tresc = f.readAll();
    EXPECT_TRUE(tresc.startsWith("%PDF-"));
    // 595 by 842 points is A4 upright, and it is counted once for each page.
    EXPECT_EQ(tresc.count("/MediaBox [0 0 595.000000 842.000000]"), 2); // two A4 portrait pages
    // When the environment variable is set, the PDF is copied to the path it names, so a run can
    // keep the file for inspection.
    if (qEnvironmentVariableIsSet("LOKATIO_ZACHOWAJ_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("LOKATIO_ZACHOWAJ_PDF"));
}

TEST(Wydruk, LandscapeIsSetBeforeTheJobBegins)
{
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("poziomo.pdf"));
    SkryptDialogow skrypt;
    skrypt.pdf(pdf);
    EXPECT_TRUE(drukuj([&](Drukarka &d) {
        d.UstawPoziomo();
        // Here the job is begun directly on the canvas, and UstawSkale afterwards measures the
        // landscape page.
        d.plotno().rozpocznij(); // the caller begins the job and measures afterwards
        d.UstawSkale();
        d.UstawCzcionke(QStringLiteral("Courier New"), 9);
        d.PiszTekst(10, 10, QStringLiteral("Poziomo"));
        // no ZakonczWydruk: the runner ends the job
    }));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The media box is 842 wide by 595 high, so the landscape orientation set before the job
    // reached the printer.
    EXPECT_TRUE(f.readAll().contains("/MediaBox [0 0 842.000000 595.000000]"));
}

// ---- Preview ----------------------------------------------------------------------------------------

namespace {
// A one-page printout that notes, for every run, whether it was drawn for the preview.
Wydruk notujacy(QList<bool> &przebiegi)
{
    // The list is held by reference, so it must outlive every call of the returned printout.
    return [&przebiegi](Drukarka &d) {
        przebiegi.append(d.podglad());
        d.RozpocznijWydruk(0, 0);
        d.UstawCzcionke(QStringLiteral("Arial"), 10);
        d.PiszTekst(10, 5, QStringLiteral("Zażółć"));
        d.ZakonczWydruk();
    };
}
} // namespace

TEST(Podglad, ClosedPrintsNothingPrintedFromItPrintsOnPaper)
{
    QTemporaryDir katalog;
    SkryptDialogow skrypt;
    QList<bool> przebiegi;

    // The preview is shown and closed: the printout runs once, drawn for the preview, and nothing
    // is printed.
    skrypt.podglad(); // looked at and closed
    EXPECT_FALSE(drukuj(notujacy(przebiegi)));
    EXPECT_EQ(przebiegi, QList<bool>{true});

    const QString pdf = katalog.filePath(QStringLiteral("z_podgladu.pdf"));
    // Printing from the preview runs the printout twice, first for the preview and then for the
    // paper, and that second run writes the PDF.
    skrypt.podglad(pdf);
    EXPECT_TRUE(drukuj(notujacy(przebiegi)));
    EXPECT_EQ(przebiegi, (QList<bool>{true, true, false}));
    EXPECT_TRUE(QFileInfo(pdf).size() > 1000);

    // Each drukuj call shows the printer dialog first and then the preview.
    EXPECT_EQ(skrypt.pokazane, (QStringList{"drukarka", "podglad", "drukarka", "podglad"}));
    ASSERT_EQ(skrypt.podglady.size(), 2);
    // Both previews recorded the same content, and every scripted answer was used up.
    EXPECT_EQ(skrypt.podglady[0], skrypt.podglady[1]);
    EXPECT_TRUE(skrypt.podglady[0].join('\n').contains(QStringLiteral("\"Zażółć\"")));
    EXPECT_TRUE(skrypt.wszystkieZuzyte());
}

TEST(Podglad, PdfFileProposedInDokumentyUnderTheDocumentsName)
{
    DrzewoDanych drzewo;
    // Spaces and slashes in the document name become underscores.
    EXPECT_EQ(nazwaPlikuDokumentu(QStringLiteral("rozliczenie_Nowak Kowalska_05/03/2008")),
              QStringLiteral("rozliczenie_Nowak_Kowalska_05_03_2008"));
    // A name that is only spaces falls back to "wydruk".
    EXPECT_EQ(nazwaPlikuDokumentu(QStringLiteral("  ")), QStringLiteral("wydruk"));
    Drukowanie druk(QStringLiteral("KP_12"));
    EXPECT_EQ(druk.printer().docName(), QStringLiteral("KP_12"));
    // An installed printer would be proposed instead of a PDF file, so the checks after this point
    // apply only without one.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the dialog proposes it instead of a file";
    EXPECT_EQ(druk.printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(QFileInfo(druk.printer().outputFileName()), QFileInfo(drzewo.sciezka("\\Dokumenty\\KP_12.pdf")));
}

// Qt's own dialogs, answered by timers inside their event loops.
TEST(Podglad, QtPrintDialogOffersThePreviewWhichDrawsForTheScreen)
{
    QTemporaryDir katalog;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(katalog.filePath(QStringLiteral("qt.pdf")));
    DialogiQt qt;

    // A zero-delay timer fires inside the modal dialog's own event loop, once the dialog is the
    // active modal widget. An ASSERT in the lambda only leaves the lambda.
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto *p = d->findChild<QPushButton *>(QStringLiteral("podgladWydruku"));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text(), QStringLiteral("Podgląd wydruku"));
        p->click();
    });
    // Clicking the added preview button ends the print dialog with the preview step instead of
    // printing.
    EXPECT_EQ(qt.drukarkaZPodgladem(printer), KrokDruku::Podglad);

    QList<bool> przebiegi;
    const Wydruk wydruk = notujacy(przebiegi);
    // Adapts the printout to the drawing callback the preview uses, creating a Drukarka that
    // carries the preview flag.
    const RysowanieWydruku rysuj = [&wydruk](Plotno &plotno, bool podglad) {
        Drukarka d(plotno, podglad);
        wydruk(d);
    };
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Podgląd wydruku"));
        d->reject();
    });
    // Rejecting the preview makes podglad return false. Every run drew for the screen, and no PDF
    // was written.
    EXPECT_FALSE(qt.podglad(printer, rysuj));
    ASSERT_FALSE(przebiegi.isEmpty());
    EXPECT_FALSE(przebiegi.contains(false)) << "the preview drew on paper";
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}
