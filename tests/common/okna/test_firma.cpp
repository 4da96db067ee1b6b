/*
 * Tests the company record and its window. The record is six length-prefixed fields of 51 bytes
 * each, 306 bytes in all, with text in Windows-1250. The window writes an empty record at start,
 * fills six edits named firma1 to firma6 from the file when opened, and writes them back on
 * Button1. Each window test builds its own data tree and dialog recorder, so file bytes and shown
 * messages can be checked after each step.
 */
#include "common/cp1250.h"
#include "common/firma.h"
#include "common/okna/firma_f.h"
#include "common/korzen.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"
#include "common/okna/korzen_okna.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QLineEdit *pole(QWidget &okno, int i) { return okno.findChild<QLineEdit *>(QStringLiteral("firma%1").arg(i)); }

// Expected bytes of one field: a length byte, the text, then zeros up to 51 bytes; callers pass at
// most 50 bytes.
QByteArray pustePole(const QByteArray &tekst)
{
    QByteArray b(51, '\0');
    b[0] = char(tekst.size());
    b.replace(1, tekst.size(), tekst);
    return b;
}
} // namespace

TEST(DaneFirmy, RecordOfSixFieldsByteForByte)
{
    DaneFirmy d;
    // The 60-character fifth line checks the cut: the record keeps only the first 50, both in the
    // bytes and when read back.
    d.linie = {QStringLiteral("Pensjonat Łąka"), "sp. j.", "", "123-456-78-90", QString(60, '7'), "Bank Polski"};
    const QByteArray b = d.doBajtow();
    const QByteArray oczekiwane = pustePole(doCp1250(QStringLiteral("Pensjonat Łąka"))) + pustePole("sp. j.") +
                                  pustePole("") + pustePole("123-456-78-90") + pustePole(QByteArray(50, '7')) +
                                  pustePole("Bank Polski");
    EXPECT_EQ(b, oczekiwane);
    DaneFirmy z = DaneFirmy::zBajtow(b);
    EXPECT_EQ(z.nazwa1(), QStringLiteral("Pensjonat Łąka"));
    EXPECT_EQ(z.konto(), QString(50, '7'));
    EXPECT_EQ(z.bank(), "Bank Polski");
    // An empty record still writes all six fields, so the result is 306 zero bytes, not an empty
    // array.
    EXPECT_EQ(DaneFirmy().doBajtow(), QByteArray(306, '\0'));
}

TEST(DaneFirmy, ReadingNeedsTheWholeRecord)
{
    DrzewoDanych drzewo;
    EXPECT_FALSE(plikFirmy(drzewo.korzen()).czytaj()); // missing
    // 100 bytes is shorter than the 306-byte record, so the read fails and must give a non-empty
    // reason.
    drzewo.zapisz("\\Admini\\firma.dat", QByteArray(100, '\0'));
    const WynikZ<DaneFirmy> krotki = plikFirmy(drzewo.korzen()).czytaj();
    EXPECT_FALSE(krotki);
    EXPECT_FALSE(krotki.powod.isEmpty());
}

TEST(OknoFirmy, FirstOpeningCreatesEmptyFileAndKoniecSavesEdits)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    Tfirma_f okno([&] { return drzewo.korzen(); });
    okno.FormCreate(); // at program start
    // The tree writes Admini and this reads ADMINI; paths match whatever the case, as the path
    // tests check.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\firma.dat"), QByteArray(306, '\0'));

    okno.otworz();
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.windowTitle(), "Dane firmy");
    EXPECT_EQ(okno.size(), QSize(552, 217));
    for (int i = 1; i <= 6; ++i) {
        ASSERT_NE(pole(okno, i), nullptr);
        EXPECT_TRUE(pole(okno, i)->text().isEmpty());
        EXPECT_FALSE(pole(okno, i)->accessibleName().isEmpty());
    }
    // Sixty characters go in, but the saved record holds 50 'N'.
    pole(okno, 1)->setText(QString(60, 'N')); // the edit keeps 50
    pole(okno, 4)->setText("555-00-11-222");
    pole(okno, 6)->setText(QStringLiteral("Bank Śląski"));
    QTest::mouseClick(okno.findChild<QPushButton *>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());

    DaneFirmy oczekiwane;
    oczekiwane.linie = {QString(50, 'N'), "", "", "555-00-11-222", "", QStringLiteral("Bank Śląski")};
    const QByteArray zapisane = drzewo.bajty("\\ADMINI\\firma.dat");
    EXPECT_EQ(zapisane, oczekiwane.doBajtow());

    // Opening again shows the file; "&Koniec" without changes rewrites the same bytes.
    okno.otworz();
    EXPECT_EQ(pole(okno, 6)->text(), QStringLiteral("Bank Śląski"));
    // Calling the handler directly gives the same result as the click: unchanged edits rewrite the
    // file byte for byte, and no message appears.
    okno.Button1Click();
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\firma.dat"), zapisane);
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST(OknoFirmy, FollowsTheQuietNetworkSetting)
{
    DrzewoDanych drzewo;
    QDir(drzewo.korzen()).mkpath("serwer/Admini");
    UstawienieSieci u;
    u.tryb = 1;
    u.lokalna = QDir::toNativeSeparators(drzewo.korzen() + "/serwer");
    drzewo.zapisz("\\Admini\\siec.dat", u.doBajtow());
    // Here the quiet rule reads mode 1 and returns the stored local path, so the empty record
    // lands under serwer and not in the tree's own Admini.
    Tfirma_f okno([] { return korzenCichy(); });
    okno.FormCreate();
    EXPECT_FALSE(drzewo.istnieje("\\Admini\\firma.dat"));
    EXPECT_EQ(drzewo.bajty("\\serwer\\Admini\\firma.dat"), QByteArray(306, '\0'));
}

TEST(OknoFirmy, FailedSaveKeepsWindowOpen)
{
    // Without Admini both the read at opening and the save fail, each with one message; the failed
    // save keeps the window open and the text typed in it.
    DrzewoDanych drzewo(false); // no \Admini directory
    SkryptDialogow dialogi;
    Tfirma_f okno([&] { return drzewo.korzen(); });
    okno.otworz();
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: "));
    pole(okno, 1)->setText("Pensjonat");
    okno.Button1Click();
    EXPECT_EQ(dialogi.pokazane.size(), 2);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(pole(okno, 1)->text(), "Pensjonat");
}
