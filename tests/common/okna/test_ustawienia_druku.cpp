/*
 * Tests the print settings under Admini and the print font. Defaults are written only for files
 * that are missing: the VAT rate and page length as 61-byte length-prefixed text records, and the
 * print mode as one byte. The font lives both in a 76-byte file under FONT and in the shared value
 * from czcionkaDruku(), which ZapiszFonty and CzytajFonty update. A scripted font dialog records
 * the preset it is shown and the answer it returns. Colours are stored as Windows colour values
 * with red in the low byte.
 */
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/kolor_windows.h"
#include "common/plotno_zapis.h"
#include "common/ustawienia_druku.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/ustawienia_druku_menu.h"

#include <gtest/gtest.h>

namespace {
// Expected bytes of a text record: a length byte, the text, then zeros up to 61 bytes.
QByteArray rekord61(const QByteArray &tekst)
{
    QByteArray r(61, '\0');
    r[0] = char(tekst.size());
    r.replace(1, tekst.size(), tekst);
    return r;
}

const QString FONT = QStringLiteral("font_biuro_2007.dat");

class CzcionkaDrukuTest : public testing::Test {
protected:
    // czcionkaDruku() is shared by all tests, so it is reset around each one; otherwise a font set
    // in one test would preset or survive into the next.
    void SetUp() override { czcionkaDruku() = CzcionkaDruku{}; }
    void TearDown() override { czcionkaDruku() = CzcionkaDruku{}; }
    DrzewoDanych drzewo;
};

// The scripted dialogs, with the font dialog answered here: it keeps the preset it was shown.
class DialogCzcionki : public SkryptDialogow {
public:
    // Logs the dialog like the other scripted dialogs, keeps the preset it was shown and returns
    // the stored answer; an empty answer acts as Cancel.
    std::optional<WyborCzcionki> czcionka(const WyborCzcionki &poczatkowa) override
    {
        pokazane.append(QStringLiteral("czcionka"));
        preset = poczatkowa;
        return odpowiedz;
    }
    std::optional<WyborCzcionki> preset;
    std::optional<WyborCzcionki> odpowiedz;
};

// Bold italic 12-point Arial in dark blue.
WyborCzcionki arialGranatowy()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(true);
    f.setItalic(true);
    return {f, QColor(0, 0, 128)};
}
} // namespace

TEST(UstawieniaDruku, DefaultsCreatedByteForByteAndNeverReset)
{
    DrzewoDanych drzewo;
    ASSERT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen()));
    EXPECT_EQ(drzewo.bajty("\\Admini\\noclegi_vat.dat"), rekord61("22.00"));
    EXPECT_EQ(drzewo.bajty("\\Admini\\wiersze.dat"), rekord61("35"));
    EXPECT_EQ(drzewo.bajty("\\Admini\\druk.dat"), QByteArray(1, '\1'));
    // A failed read gives -1, which keeps it apart from modes 0 and 1.
    const auto tryb = [&] { return plikTrybuDruku(drzewo.korzen()).czytaj().wartoscLub({-1}).tryb; };
    EXPECT_EQ(tryb(), 1);
    EXPECT_EQ(opisTrybuDruku(tryb()), QStringLiteral("Druk PL"));

    // A changed file stays as the user left it, even when it is not a well-formed record.
    drzewo.zapisz("\\Admini\\noclegi_vat.dat", rekord61("8"));
    // Two bytes are not a valid record, yet the defaults step keeps the file because it exists.
    drzewo.zapisz("\\Admini\\wiersze.dat", QByteArray("xx"));
    drzewo.zapisz("\\Admini\\druk.dat", QByteArray(1, '\0'));
    ASSERT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen()));
    EXPECT_EQ(drzewo.bajty("\\Admini\\noclegi_vat.dat"), rekord61("8"));
    EXPECT_EQ(drzewo.bajty("\\Admini\\wiersze.dat"), QByteArray("xx"));
    EXPECT_EQ(tryb(), 0);
    EXPECT_EQ(opisTrybuDruku(tryb()), QStringLiteral("Druk bez PL"));

    // The read fails because "xx" is shorter than the 61-byte record.
    EXPECT_FALSE(plikDlugosciStrony(drzewo.korzen()).czytaj()); // too short
}

TEST(UstawieniaDruku, MissingAdminiDirectoryIsAFileErrorAndNothingIsCreated)
{
    DrzewoDanych drzewo(false);
    const Wynik w = utworzDomyslneUstawieniaDruku(drzewo.korzen());
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(drzewo.istnieje("\\Admini"));
    SkryptDialogow skrypt;
    // Each call reports the missing directory before asking anything, so there are exactly two
    // errors and no input box.
    EXPECT_FALSE(edytujStawkeVat(drzewo.korzen())); // message before any input box
    EXPECT_FALSE(zmienTrybDruku(drzewo.korzen(), 0));
    ASSERT_EQ(skrypt.pokazane.size(), 2);
    EXPECT_TRUE(skrypt.pokazane[0].startsWith("blad: "));
    EXPECT_TRUE(skrypt.pokazane[1].startsWith("blad: "));
}

TEST(UstawieniaDruku, EditingStoresTheTypedTextCutTo60AndCancelLeavesTheFile)
{
    struct Przypadek {
        bool (*edytuj)(const QString &);
        const char *plik;
        QString wprowadz;
    };
    // Each case pairs an editor with its file and expected prompt: title, question and current
    // value, joined by bars.
    const Przypadek przypadki[] = {
        {edytujStawkeVat, "\\Admini\\noclegi_vat.dat", QStringLiteral("wprowadz: Vat noclegów|Podaj stawkę|22.00")},
        {edytujDlugoscStrony, "\\Admini\\wiersze.dat", QStringLiteral("wprowadz: Długość strony|Podaj liczbę wierszy|35")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.plik);
        DrzewoDanych drzewo;
        ASSERT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen()));
        {
            SkryptDialogow skrypt;
            // Seventy characters are typed; the record keeps 60, one byte each, after a length
            // byte of 60.
            skrypt.tekst(QString(70, QChar(u'ż')));
            EXPECT_TRUE(p.edytuj(drzewo.korzen()));
            EXPECT_EQ(skrypt.pokazane, QStringList{p.wprowadz});
        }
        EXPECT_EQ(drzewo.bajty(p.plik), char(60) + QByteArray(60, '\xBF'));

        // A stored text with old bytes after it: Cancel keeps every byte.
        QByteArray stary = rekord61("7");
        // A stray byte after the text checks that Cancel keeps every byte, not only the text; the
        // prompt still shows just the 7 that the length byte covers.
        stary[5] = 'x';
        drzewo.zapisz(p.plik, stary);
        {
            SkryptDialogow skrypt;
            skrypt.anuluj();
            EXPECT_FALSE(p.edytuj(drzewo.korzen()));
            EXPECT_TRUE(skrypt.pokazane[0].endsWith("|7"));
        }
        EXPECT_EQ(drzewo.bajty(p.plik), stary);

        // OK writes a new record: the bytes after the text are zero, the text is unchecked.
        {
            SkryptDialogow skrypt;
            skrypt.tekst(QStringLiteral("abc"));
            EXPECT_TRUE(p.edytuj(drzewo.korzen()));
        }
        // OK rewrites the whole record and zeroes the stray byte; "abc" is stored although it is
        // no number.
        EXPECT_EQ(drzewo.bajty(p.plik), rekord61("abc"));
    }
}

TEST(UstawieniaDruku, EditingAMissingFileShowsTheErrorBeforeTheInputBox)
{
    DrzewoDanych drzewo;
    SkryptDialogow skrypt;
    // No defaults were written, so wiersze.dat is missing: the error names it, no input box
    // follows and no file is created.
    EXPECT_FALSE(edytujDlugoscStrony(drzewo.korzen()));
    ASSERT_EQ(skrypt.pokazane.size(), 1);
    EXPECT_TRUE(skrypt.pokazane[0].startsWith("blad: "));
    EXPECT_TRUE(skrypt.pokazane[0].contains("wiersze.dat"));
    EXPECT_FALSE(drzewo.istnieje("\\Admini\\wiersze.dat"));
}

TEST(UstawieniaDruku, PrintModeReplacesTheOneByte)
{
    DrzewoDanych drzewo;
    ASSERT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen()));
    EXPECT_TRUE(zmienTrybDruku(drzewo.korzen(), 0));
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\DRUK.DAT"), QByteArray(1, '\0'));
    const auto tryb = [&] { return plikTrybuDruku(drzewo.korzen()).czytaj().wartoscLub({-1}).tryb; };
    EXPECT_EQ(tryb(), 0);
    EXPECT_TRUE(zmienTrybDruku(drzewo.korzen(), 1));
    EXPECT_EQ(drzewo.bajty("\\Admini\\druk.dat"), QByteArray(1, '\1'));
    // A byte of 7 reads as mode 1, so the read does not require exactly 0 or 1.
    drzewo.zapisz("\\Admini\\druk.dat", QByteArray(1, '\7'));
    EXPECT_EQ(tryb(), 1);
}

TEST(KolorWindows, ValuesMapBothWays)
{
    EXPECT_EQ(zKoloruWindows(0x00800000), QColor(0, 0, 128));
    // Red is the low byte and blue the third, so 0x000000FF is pure red and (0x12, 0x34, 0x56)
    // becomes 0x00563412.
    EXPECT_EQ(zKoloruWindows(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(zKoloruWindows(0), QColor(Qt::black));
    EXPECT_EQ(zKoloruWindows(qint32(0x80000008)), QColor(Qt::black)); // window text
    EXPECT_EQ(zKoloruWindows(qint32(0x80000005)), QColor(Qt::white)); // window
    EXPECT_EQ(zKoloruWindows(0x1FFFFFFF), QColor(Qt::black));         // no colour
    EXPECT_EQ(doKoloruWindows(QColor(0x12, 0x34, 0x56)), 0x00563412);
    EXPECT_EQ(doKoloruWindows(QColor()), 0);
}

TEST_F(CzcionkaDrukuTest, FontFileRoundTripByteForByte)
{
    SkryptDialogow skrypt;
    skrypt.wybierzCzcionke(arialGranatowy());
    ASSERT_TRUE(ZapiszFonty(FONT));
    EXPECT_EQ(skrypt.pokazane.size(), 1);

    // The 76-byte file holds the colour in bytes 0–3, the name length in byte 4, the name in bytes
    // 5–64, the point size in bytes 68–71 and the style in byte 72. Colour 0x00800000 is stored
    // low byte first and size 12 as 0x0C; style 3 reads back as Pogrubiona | Pochylona.
    QByteArray oczekiwany(76, '\0');
    oczekiwany.replace(0, 4, QByteArray("\x00\x00\x80\x00", 4));
    oczekiwany.replace(4, 6, QByteArray("\x05" "Arial"));
    oczekiwany.replace(68, 4, QByteArray("\x0C\x00\x00\x00", 4));
    oczekiwany[72] = char(3);
    EXPECT_EQ(drzewo.bajty("FONT\\font_biuro_2007.dat"), oczekiwany);
    EXPECT_EQ(czcionkaDruku().nazwa, QStringLiteral("Arial"));

    // Another program starting fresh reads exactly that.
    czcionkaDruku() = CzcionkaDruku{};
    ASSERT_TRUE(CzytajFonty(FONT));
    EXPECT_EQ(czcionkaDruku().nazwa, QStringLiteral("Arial"));
    EXPECT_EQ(czcionkaDruku().rozmiar, 12);
    EXPECT_EQ(czcionkaDruku().styl, Pogrubiona | Pochylona);
    EXPECT_EQ(czcionkaDruku().kolor, QColor(0, 0, 128));

    RekordCzcionki r;
    ASSERT_TRUE(czytajRekordCzcionki(sciezkaCzcionki(FONT), r));
    const WyborCzcionki w = wyborZRekordu(r);
    EXPECT_EQ(w.font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(w.font.pointSize(), 12);
    EXPECT_TRUE(w.font.bold() && w.font.italic() && !w.font.underline() && !w.font.strikeOut());
    // A record turned into a dialog choice and back is unchanged, so neither direction loses a
    // field.
    EXPECT_EQ(rekordZWyboru(w), r);

    // The print style goes to the canvas as the print font's style and colour.
    PlotnoZapis plotno;
    Drukarka d(plotno);
    ustawStylDruku(d);
    EXPECT_EQ(plotno.opis(), QStringList({"s0 czcionka [ 0 styl 3 #000000]", "s0 kolor czcionki #000080"}));
}

TEST_F(CzcionkaDrukuTest, DialogIsPresetFromTheFileAndCancelChangesNothing)
{
    const RekordCzcionki stary{0x0000FF, QStringLiteral("Courier New"), 9, Podkreslona | Przekreslona};
    QByteArray bajty = stary.doBajtow();
    bajty[66] = 'z'; // padding: not significant, but Cancel must keep it too
    drzewo.zapisz("FONT\\font_biuro_2007.dat", bajty);
    czcionkaDruku().nazwa = QStringLiteral("poprzednia");

    DialogCzcionki dialog; // no answer: Cancel
    // With no answer set the dialog cancels: ZapiszFonty returns false, the file keeps every byte
    // and the shared font keeps its old name.
    EXPECT_FALSE(ZapiszFonty(FONT));
    ASSERT_TRUE(dialog.preset);
    EXPECT_EQ(dialog.preset->font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(dialog.preset->font.pointSize(), 9);
    EXPECT_TRUE(!dialog.preset->font.bold() && !dialog.preset->font.italic() && dialog.preset->font.underline()
                && dialog.preset->font.strikeOut());
    // The stored value 0x0000FF presets red, matching red in the low byte.
    EXPECT_EQ(dialog.preset->kolor, QColor(Qt::red));
    EXPECT_EQ(drzewo.bajty("FONT\\font_biuro_2007.dat"), bajty);
    EXPECT_EQ(czcionkaDruku().nazwa, QStringLiteral("poprzednia"));
}

TEST_F(CzcionkaDrukuTest, LongFaceNameIsCutTo60)
{
    DialogCzcionki dialog;
    WyborCzcionki w = arialGranatowy();
    w.font.setFamily(QString(70, QChar(u'F')));
    dialog.odpowiedz = w;
    ASSERT_TRUE(ZapiszFonty(FONT));
    const QByteArray b = drzewo.bajty("FONT\\font_biuro_2007.dat");
    ASSERT_EQ(b.size(), 76);
    EXPECT_EQ(b[4], char(60));
    // A 70-character name is cut to 60 with a length byte of 60, and byte 65 after the name field
    // stays zero.
    EXPECT_EQ(b.mid(5, 61), QByteArray(60, 'F') + '\0');
    EXPECT_EQ(czcionkaDruku().nazwa, QString(60, QChar(u'F')));
}

TEST_F(CzcionkaDrukuTest, MissingFontFileLeavesTheStateAndABrokenOneIsReported)
{
    czcionkaDruku() = {QStringLiteral("Tahoma"), 10, Pogrubiona, Qt::green};
    {
        SkryptDialogow skrypt; // no dialog may appear
        // A missing font file is no error: the read returns true, shows nothing and leaves the
        // shared font alone.
        EXPECT_TRUE(CzytajFonty(FONT));
    }
    EXPECT_EQ(czcionkaDruku().nazwa, QStringLiteral("Tahoma"));
    EXPECT_EQ(czcionkaDruku().rozmiar, 10);

    // Forty bytes is shorter than the record, so reading fails and the save handler stops with an
    // error before its dialog.
    drzewo.zapisz("FONT\\font_biuro_2007.dat", QByteArray(40, '\1'));
    SkryptDialogow skrypt;
    EXPECT_FALSE(CzytajFonty(FONT));
    EXPECT_FALSE(ZapiszFonty(FONT)); // the error ends the handler before the dialog
    ASSERT_EQ(skrypt.pokazane.size(), 2);
    EXPECT_TRUE(skrypt.pokazane[0].startsWith("blad: "));
    EXPECT_TRUE(skrypt.pokazane[1].startsWith("blad: "));
    EXPECT_EQ(czcionkaDruku().nazwa, QStringLiteral("Tahoma"));
    EXPECT_EQ(drzewo.bajty("FONT\\font_biuro_2007.dat"), QByteArray(40, '\1'));
}

TEST_F(CzcionkaDrukuTest, FirstChoiceWithoutFileIsPresetFromTheStateAndCreatesTheFile)
{
    // With no file the dialog is preset from the shared font; the choice then creates the 76-byte
    // file and replaces the shared style.
    czcionkaDruku() = {QStringLiteral("Tahoma"), 10, Pogrubiona, Qt::green};
    DialogCzcionki dialog;
    dialog.odpowiedz = arialGranatowy();
    ASSERT_TRUE(ZapiszFonty(FONT));
    ASSERT_TRUE(dialog.preset);
    EXPECT_EQ(dialog.preset->font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(dialog.preset->font.pointSize(), 10);
    EXPECT_EQ(dialog.preset->kolor, QColor(Qt::green));
    EXPECT_EQ(drzewo.bajty("FONT\\font_biuro_2007.dat").size(), 76);
    EXPECT_EQ(czcionkaDruku().styl, Pogrubiona | Pochylona);
}

TEST_F(CzcionkaDrukuTest, MissingFontDirectoryIsAFileError)
{
    // Without FONT the dialog is still shown, the write error comes second, and the shared font
    // keeps the empty name set by SetUp.
    QDir(drzewo.korzen()).rmdir(QStringLiteral("FONT"));
    DialogCzcionki dialog;
    dialog.odpowiedz = arialGranatowy();
    EXPECT_FALSE(ZapiszFonty(FONT));
    ASSERT_EQ(dialog.pokazane.size(), 2);
    EXPECT_TRUE(dialog.pokazane[1].startsWith("blad: "));
    EXPECT_EQ(czcionkaDruku().nazwa, QString());
}
