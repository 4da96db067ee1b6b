// The kitchen's printouts through the print dialog, "Rozliczony", and pictures of the window.
#include "common/plik_rejestru.h"
#include "common/ustawienia_druku.h"
#include "okno_kuchni.h"

#include <QFile>
#include <QScreen>

using namespace koszty;

namespace {
// Amounts are padded to eight characters and rates to five, exactly as the ledger bytes hold them.
// Both ledgers written in SetUp start with this line.
const LiniaKosztu Kawa2{"Kawa (X 2)", "   13.00", " 8.00"};
const LiniaKosztu Obiad{"Obiad", "   45.00", "23.00"};
// This question is shown once for each click on "Rozliczony" (BitBtn4) for an outside guest. The
// expected lists repeat it when a test clicks twice.
const QString Pytanie = QStringLiteral("pytanie: Chcesz rozliczyć konsumpcję gościa z zewnątrz ?");

// SetUp writes every file before start(): the print settings, the stay 1027 with an address, three
// products, a six-line company file, a ledger for outside guest "1a" holding Kawa2 and Obiad
// (58.00 in all), and a ledger for "1027" holding Kawa2 alone.
struct DrukKuchni : ::testing::Test, Kuchnia {
    void SetUp() override
    {
        // A failed ASSERT here leaves SetUp early, and gtest then skips the test body, so no test
        // runs on a half-built tree.
        ASSERT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen())); // wiersze.dat comes from lokatio
        RekordPobytu jan = pobyt("1027", "12", "Kowalski", "Jan");
        jan.ustaw(RekordPobytu::Adres, "ul. Polna 3");
        jan.ustaw(RekordPobytu::Miejscowosc, "Kraków");
        zapiszBaze({jan});
        zapiszDefinicje({{"Kawa", "6.50", "8"}, {"Obiad", "45", "23"},
                         {QStringLiteral("Zupa grzybowa z łazankami i śmietaną, porcja duża"), "18.50", "8"}});
        DaneFirmy f;
        f.linie = {"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "736-000-11-22", "", ""};
        ASSERT_TRUE(plikFirmy(drzewo.korzen()).zapisz(f));
        zapiszRejestr("1a", {Kawa2, Obiad});
        zapiszRejestr("1027", {Kawa2});
        start();
    }
};
} // namespace

// The first click, answered No, writes nothing. The second, answered Yes with an empty PDF path,
// reaches the print dialog and still settles. pokazane keeps the messages of both clicks, hence
// the two questions. A ledger of 76500 zero bytes is an empty one.
TEST_F(DrukKuchni, RozliczonyWithTheDialogCancelledStillEmptiesTheLedger)
{
    wybierzGoscia(1);
    dialogi.nie();
    kliknij("BitBtn4");
    EXPECT_EQ(rejestr("1a"), doBajtow(rejestrZ({Kawa2, Obiad})));

    // The scripted answers are used in order: Yes for the question, then the PDF path for the
    // print dialog.
    dialogi.tak().pdf(QString());
    kliknij("BitBtn4");
    EXPECT_EQ(dialogi.pokazane, (QStringList{Pytanie, Pytanie, "drukarka"}));
    EXPECT_EQ(rejestr("1a"), QByteArray(76500, '\0'));
    EXPECT_TRUE(komorka(1, 1).isEmpty());
    EXPECT_EQ(tekst("sumakosztow"), "    0.00");
}

TEST_F(DrukKuchni, RozliczonyPrintsThenEmptiesAndLeavesAPdf)
{
    const QString pdf = katalogArtefaktow() + "/kuchnia_rozliczenie.pdf";
    // Removing the file first keeps a PDF left by an earlier run from passing the size check.
    QFile::remove(pdf);
    wybierzGoscia(1);
    dialogi.tak().pdf(pdf);
    kliknij("BitBtn4");
    EXPECT_EQ(dialogi.pokazane, (QStringList{Pytanie, "drukarka"}));
    EXPECT_GT(QFile(pdf).size(), 1000);
    EXPECT_EQ(rejestr("1a"), QByteArray(76500, '\0'));
}

TEST_F(DrukKuchni, RozliczonyStoppedByAFileErrorKeepsTheLedger)
{
    wybierzGoscia(1);
    // Without wiersze.dat the error comes second, right after the question, and "drukarka" never
    // appears. The ledger keeps its bytes and grid row 2 still shows Obiad.
    ASSERT_TRUE(QFile::remove(drzewo.sciezka("\\Admini\\wiersze.dat")));
    dialogi.tak();
    kliknij("BitBtn4");
    ASSERT_EQ(dialogi.pokazane.size(), 2);
    EXPECT_TRUE(dialogi.pokazane[1].startsWith("blad: ")) << "before the print dialog";
    EXPECT_EQ(rejestr("1a"), doBajtow(rejestrZ({Kawa2, Obiad})));
    EXPECT_EQ(komorka(1, 2), "Obiad");
}

// Issue 23, point 2: the bill is what the file holds when it is drawn, not what this terminal last
// loaded; settling removes exactly the lines billed.
TEST_F(DrukKuchni, RozliczonyBillsWhatTheFileHoldsAndRemovesExactlyThat)
{
    wybierzGoscia(1);
    int numer = 0;
    RejestrKosztow teraz;
    // Sok goes straight into the file through PlikRejestru, not through the window, so the grid
    // still holds only two lines.
    ASSERT_TRUE(PlikRejestru(plikRejestru("1a")).zaksieguj({"Sok", "    5.00", "23.00"}, numer, teraz));
    ASSERT_TRUE(komorka(1, 3).isEmpty()) << "this terminal has not seen it yet";
    dialogi.tak().podglad(QString());
    kliknij("BitBtn4");
    ASSERT_EQ(dialogi.podglady.size(), 1);
    const QString strona = dialogi.podglady[0].join('\n');
    EXPECT_TRUE(strona.contains("\"Sok\"")) << strona.toStdString();
    // 63.00 is the file's 13.00 + 45.00 + 5.00. The grid's 58.00 would fail this check.
    EXPECT_TRUE(strona.contains("\"   63.00\"")) << "the sum of the file";
    EXPECT_EQ(dialogi.pokazane, (QStringList{Pytanie, "drukarka", "podglad"}));
    EXPECT_EQ(rejestr("1a"), QByteArray(76500, '\0'));
    EXPECT_TRUE(komorka(1, 1).isEmpty());
    EXPECT_EQ(tekst("sumakosztow"), "    0.00");
}

// Typed lines not yet saved are asked about before a bill: saved and billed, or dropped before settling.
TEST_F(DrukKuchni, UnsavedLinesAreAskedAboutBeforeTheBill)
{
    wybierzGoscia(1);
    tabelka()->item(2, 1)->setText("Piwo");
    tabelka()->item(2, 2)->setText("9");
    // The three answers are Yes to settling, Yes to saving the typed line, and the preview path.
    dialogi.tak().tak().podglad(QString());
    kliknij("BitBtn4");
    EXPECT_EQ(dialogi.pokazane, (QStringList{Pytanie, QStringLiteral("pytanie: Zapisać zmiany kosztów ?"), "drukarka",
                                             "podglad"}));
    ASSERT_EQ(dialogi.podglady.size(), 1);
    EXPECT_TRUE(dialogi.podglady[0].join('\n').contains("\"Piwo\""));
    EXPECT_EQ(rejestr("1a"), QByteArray(76500, '\0'));

    zapiszRejestr("2a", {Kawa2});
    kliknij("BitBtn5");
    // The base holds one stay, so list row 2 is "02 gość z zewnątrz", whose register is "2a".
    wybierzGoscia(2);
    tabelka()->item(1, 1)->setText("Piwo");
    dialogi.pokazane.clear();
    // Yes to settling, then No to saving, so the typed Piwo is dropped along with the emptied
    // register.
    dialogi.tak().nie().pdf(QString());
    kliknij("BitBtn4");
    EXPECT_EQ(rejestr("2a"), QByteArray(76500, '\0'));
    EXPECT_TRUE(komorka(1, 2).isEmpty()) << "No: the typed line is dropped with the settled register";
}

TEST_F(DrukKuchni, DrukujPrintsAStayGuestsRegister)
{
    const QString pdf = katalogArtefaktow() + "/kuchnia_konsumpcja.pdf";
    QFile::remove(pdf);
    // Row 0 is the only stay in the base, 1027.
    wybierzGoscia(0);
    ASSERT_EQ(tekst("Label2"), "1027");
    // The timer slot is called directly. The enabled check on "Drukuj" right after it relies on
    // that call.
    k().Timer1Timer();
    ASSERT_TRUE(wlaczony("BitBtn30"));
    dialogi.pdf(pdf);
    kliknij("BitBtn30");
    EXPECT_EQ(dialogi.pokazane, QStringList{"drukarka"});
    EXPECT_GT(QFile(pdf).size(), 1000);
    // The bytes must match the ones SetUp wrote: printing reads the ledger and leaves it as it
    // was.
    EXPECT_EQ(rejestr("1027"), doBajtow(rejestrZ({Kawa2}))) << "printing writes nothing";

    // The other terminal booked meanwhile: the bill shows the file's 26.00, not the 13.00 seen here.
    zapiszRejestr("1027", {Kawa2, Kawa2});
    dialogi.podglad(QString());
    kliknij("BitBtn30");
    ASSERT_EQ(dialogi.podglady.size(), 1);
    EXPECT_TRUE(dialogi.podglady[0].join('\n').contains("\"   26.00\"")) << dialogi.podglady[0].join('\n').toStdString();
    // This clears the list, so the single message expected below is the failed print's own.
    dialogi.pokazane.clear();

    // Without the company file the printout stops before the dialog.
    ASSERT_TRUE(QFile::remove(drzewo.sciezka("\\ADMINI\\firma.dat")));
    kliknij("BitBtn30");
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: "));
}

// Pictures to look at: the guest panel, the register and the keypad, on a 1024 × 768 touch screen.
TEST_F(DrukKuchni, PicturesOfTheWindow)
{
    const QString dir = katalogArtefaktow();
    // The frame, title bar included, has to fit a 1024 × 768 screen.
    EXPECT_LE(k().frameGeometry().width(), 1024);
    EXPECT_LE(k().frameGeometry().height(), 768);
    EXPECT_TRUE(k().grab().save(dir + "/kuchnia_goscie.png"));
    wybierzGoscia(1);
    tabelka()->setCurrentCell(1, 1);
    EXPECT_TRUE(k().grab().save(dir + "/kuchnia_rejestr.png"));
    kliknij("BitBtn2");
    // The picture shows the keypad with a quantity typed in.
    klawiatura("2");
    EXPECT_TRUE(k().grab().save(dir + "/kuchnia_klawiatura.png"));
}
