// The kitchen's printouts through the print dialog, "Rozliczony", and pictures of the window.
#include "common/plik_rejestru.h"
#include "common/ustawienia_druku.h"
#include "okno_kuchni.h"

#include <QFile>
#include <QScreen>

using namespace koszty;

namespace {
const LiniaKosztu Kawa2{"Kawa (X 2)", "   13.00", " 8.00"};
const LiniaKosztu Obiad{"Obiad", "   45.00", "23.00"};
const QString Pytanie = QStringLiteral("pytanie: Chcesz rozliczyć konsumpcję gościa z zewnątrz ?");

struct DrukKuchni : ::testing::Test, Kuchnia {
    void SetUp() override
    {
        ASSERT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen())); // wiersze.dat comes from lokatio
        RekordPobytu jan = pobyt("1027", "12", "Kowalski", "Jan");
        jan.ustaw(RekordPobytu::Adres, "ul. Polna 3");
        jan.ustaw(RekordPobytu::Miejscowosc, "Kraków");
        zapiszBaze({jan});
        zapiszDefinicje({{"Kawa", "6.50", "8"}, {"Obiad", "45", "23"}});
        DaneFirmy f;
        f.linie = {"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "736-000-11-22", "", ""};
        ASSERT_TRUE(zapiszFirme(drzewo.korzen(), f));
        zapiszRejestr("1a", {Kawa2, Obiad});
        zapiszRejestr("1027", {Kawa2});
        start();
    }
};
} // namespace

TEST_F(DrukKuchni, RozliczonyWithTheDialogCancelledStillEmptiesTheLedger)
{
    wybierzGoscia(1);
    dialogi.nie();
    kliknij("BitBtn4");
    EXPECT_EQ(rejestr("1a"), doBajtow(rejestrZ({Kawa2, Obiad})));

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
    ASSERT_TRUE(QFile::remove(drzewo.sciezka("\\Admini\\wiersze.dat")));
    dialogi.tak();
    kliknij("BitBtn4");
    ASSERT_EQ(dialogi.pokazane.size(), 2);
    EXPECT_TRUE(dialogi.pokazane[1].startsWith("blad: ")) << "before the print dialog";
    EXPECT_EQ(rejestr("1a"), doBajtow(rejestrZ({Kawa2, Obiad})));
    EXPECT_EQ(komorka(1, 2), "Obiad");
}

TEST_F(DrukKuchni, RozliczonyKeepsALineBookedAtAnotherDeskMeanwhile)
{
    wybierzGoscia(1);
    int numer = 0;
    RejestrKosztow teraz;
    ASSERT_TRUE(PlikRejestru(plikRejestru("1a")).zaksieguj({"Sok", "    5.00", "23.00"}, numer, teraz));
    dialogi.tak().pdf(QString());
    kliknij("BitBtn4");
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: " + trescZmianyRejestru());
    EXPECT_EQ(rejestr("1a"), doBajtow(teraz));
    EXPECT_EQ(komorka(1, 3), "Sok"); // shown, to be settled again
}

TEST_F(DrukKuchni, DrukujPrintsAStayGuestsRegister)
{
    const QString pdf = katalogArtefaktow() + "/kuchnia_konsumpcja.pdf";
    QFile::remove(pdf);
    wybierzGoscia(0);
    ASSERT_EQ(tekst("Label2"), "1027");
    k().Timer1Timer();
    ASSERT_TRUE(wlaczony("BitBtn30"));
    dialogi.pdf(pdf);
    kliknij("BitBtn30");
    EXPECT_EQ(dialogi.pokazane, QStringList{"drukarka"});
    EXPECT_GT(QFile(pdf).size(), 1000);
    EXPECT_EQ(rejestr("1027"), doBajtow(rejestrZ({Kawa2}))) << "printing writes nothing";

    // Without the company file the printout stops before the dialog.
    ASSERT_TRUE(QFile::remove(drzewo.sciezka("\\ADMINI\\firma.dat")));
    kliknij("BitBtn30");
    ASSERT_EQ(dialogi.pokazane.size(), 2);
    EXPECT_TRUE(dialogi.pokazane[1].startsWith("blad: "));
}

// Pictures to look at: the guest panel, the register and the keypad, on a 1024 × 768 touch screen.
TEST_F(DrukKuchni, PicturesOfTheWindow)
{
    const QString dir = katalogArtefaktow();
    EXPECT_LE(k().frameGeometry().width(), 1024);
    EXPECT_LE(k().frameGeometry().height(), 768);
    EXPECT_TRUE(k().grab().save(dir + "/kuchnia_goscie.png"));
    wybierzGoscia(1);
    tabelka()->setCurrentCell(1, 1);
    EXPECT_TRUE(k().grab().save(dir + "/kuchnia_rejestr.png"));
    kliknij("BitBtn2");
    klawiatura("2");
    EXPECT_TRUE(k().grab().save(dir + "/kuchnia_klawiatura.png"));
}
