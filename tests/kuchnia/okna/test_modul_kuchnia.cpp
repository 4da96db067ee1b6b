// The kitchen window on fresh data trees: start, guest choice, keypad bookings, withdrawal, saving,
// the refresh, the end, and bad files.
#include "common/plik_rejestru.h"
#include "common/okna/kontrolki.h"
#include "common/okna/wizytowka.h"
#include "okno_kuchni.h"
#include "support/dostepnosc.h"
#include "ustawienia_budowy.h"

#include <QPlainTextEdit>
#include <QSignalSpy>

using namespace koszty;

namespace {
const LiniaKosztu Kawa2{"Kawa (X 2)", "   13.00", " 8.00"};
// This notice is expected each time Wstaw, Zapisz or Wycofaj is pressed with no register open.
const QString NajpierwGosc =
    QStringLiteral("informacja: Najpierw wybierz gościa: przycisk „Wybór gości”, gość z listy i „Wybierz dane”.");

// A kitchen with Kawa 6.50 at 8 % as the first product and Obiad 45 at 23 % as the third.
struct ZKawa : Kuchnia {
    // No base is written, so the list holds the default stay in row 0 and the outside guests from
    // row 1. wybierzGoscia(1) therefore opens "1a". The empty second definition puts Obiad in
    // product row 2.
    ZKawa()
    {
        zapiszDefinicje({{"Kawa", "6.50", "8"}, {}, {"Obiad", "45", "23"}});
        start();
    }
};
} // namespace

TEST(Kuchnia, StartOnAnEmptyDataTree)
{
    Kuchnia o;
    o.start();
    Tkuchnia_f &k = o.k();
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Konsumpcja - moduł kuchenny"));
    // The window has a fixed size and no close button in its title bar.
    EXPECT_EQ(k.size(), QSize(933, 674));
    EXPECT_FALSE(k.windowFlags() & Qt::WindowCloseButtonHint);

    // The current base holds one stay whose identifier is "1"; the company file exists.
    const QByteArray baza = o.drzewo.bajty("\\DANE\\umowy_n.dat");
    // Only the two leading bytes of the generated base are set; the other 817 are zero. firma.dat
    // is created as 306 zero bytes.
    ASSERT_EQ(baza.size(), 819);
    EXPECT_EQ(baza.left(2), QByteArray("\x01" "1", 2));
    EXPECT_EQ(baza.count('\0'), 817);
    EXPECT_EQ(o.drzewo.bajty("\\ADMINI\\firma.dat"), QByteArray(306, '\0'));
    EXPECT_FALSE(o.drzewo.istnieje("\\KOSZTY\\def_konsumpcja.dat")) << "the products wait for a guest";

    // The guest panel covers the register.
    EXPECT_TRUE(o.widoczny("Panel1"));
    EXPECT_EQ(o.w<QWidget>("Panel1")->geometry(), QRect(20, 8, 905, 653));
    EXPECT_FALSE(o.widoczny("Panel2"));
    QListWidget *g = o.goscie();
    // The list has one row for the stay and ten for the outside guests "01" to "10".
    ASSERT_EQ(g->count(), 11);
    // A stay row is 100 characters and then the identifier padded to 20: 100 + 20 = 120.
    EXPECT_EQ(g->item(0)->text(), QString(100, ' ') + QStringLiteral("1").leftJustified(20)); // a free apartment
    EXPECT_EQ(g->item(0)->text().size(), 120);
    EXPECT_EQ(g->item(1)->text(), QStringLiteral("01 gość z zewnątrz"));
    EXPECT_EQ(g->item(10)->text(), QStringLiteral("10 gość z zewnątrz"));
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(o.produkty()->count(), 0);

    const QStringList memo = o.w<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
    ASSERT_EQ(memo.size(), 18);
    EXPECT_EQ(memo[0], "1. Wybierz z listy dane gościa pensjonatu");
    EXPECT_EQ(memo[2], QStringLiteral("3. Po wybraniu danych gościa nacisnij przycisk Wybierz dane. Możesz też "
                                      "zaniechać wyboru i "));
    EXPECT_TRUE(memo[5].isEmpty());
    EXPECT_EQ(memo[6], QStringLiteral("4.Przejdziesz do modułu rejestracji konsumcji."));
    EXPECT_EQ(memo[8], QStringLiteral("6. Dopisanie kolejnej konsumcji może się odbywac \"ręcznie\". Wówczas nie "
                                      "zapomnij zapisać "));
    EXPECT_TRUE(memo[11].isEmpty());
    EXPECT_EQ(memo[14], QStringLiteral("bedzie sumaryczna cena."));
    EXPECT_TRUE(memo[15].isEmpty());
    EXPECT_EQ(memo[17], QStringLiteral("Rozliczony. Powoduje on wykasowanie rejestru konsumcji dla tego gościa."));
    EXPECT_FALSE(o.wlaczony("Memo1"));

    // The register under it.
    QTableWidget *t = o.tabelka();
    ASSERT_EQ(t->rowCount(), 500);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "Lp");
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), "Co podano");
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Cena");
    // komorka(0, row) reads the Lp column, numbered 1 to 500.
    EXPECT_EQ(o.komorka(0, 1), "1");
    EXPECT_EQ(o.komorka(0, 500), "500");
    EXPECT_TRUE(o.tekst("sumakosztow").isEmpty());
    EXPECT_TRUE(o.tekst("Label2").isEmpty());
    EXPECT_TRUE(o.tekst("goscie").isEmpty());
    // Before any guest, "Drukuj" is enabled and "Rozliczony" is not. Choosing a guest sets them by
    // the kind of guest.
    EXPECT_TRUE(o.wlaczony("BitBtn30")) << "Drukuj before any guest";
    EXPECT_FALSE(o.wlaczony("BitBtn4"));
    k.Timer2Timer();
    EXPECT_EQ(o.tekst("Label5"), "12:00:00");

    // kontrolkiBezNazwy lists widgets that have no objectName; the window must have none.
    EXPECT_EQ(kontrolkiBezNazwy(&k), QStringList());
    // Each listed button needs an accessible name equal to its caption without the mnemonic, a
    // height of at least 60 and a font of at least 12 points.
    for (const char *nazwa : {"BitBtn7", "BitBtn9", "BitBtn6", "BitBtn2", "BitBtn8", "BitBtn3", "BitBtn30", "BitBtn5",
                              "BitBtn4", "BitBtn1", "BitBtn29", "BitBtn15", "BitBtn16", "BitBtn17", "BitBtn24"}) {
        auto *b = o.w<QAbstractButton>(nazwa);
        EXPECT_EQ(b->accessibleName(), kontrolki::bezMnemonika(b->text())) << nazwa;
        EXPECT_GE(b->height(), 60) << nazwa << ": a finger's size";
        EXPECT_GE(b->font().pointSize(), 12) << nazwa;
    }
}

TEST(Kuchnia, ChoosingAnOutsideGuestAndAStay)
{
    Kuchnia o;
    RekordPobytu jan = pobyt("1027", "12", "Kowalski", "Jan");
    jan.ustaw(RekordPobytu::Oddaty, "2008-03-01");
    jan.ustaw(RekordPobytu::Dodaty, "2008-03-08");
    jan.ustaw(RekordPobytu::Uwaga1, "bez glutenu");
    o.zapiszBaze({pobyt("1026", "11", "", ""), jan});
    o.start();
    // Two stays plus ten outside guests make 12 rows. Row 2 is "01", so row 4 is "03".
    ASSERT_EQ(o.goscie()->count(), 12);

    o.wybierzGoscia(4); // "03 gość z zewnątrz"
    EXPECT_FALSE(o.widoczny("Panel1"));
    EXPECT_EQ(o.tekst("goscie"), QStringLiteral("03 gość z zewnątrz"));
    EXPECT_EQ(o.tekst("Label2"), "3a");
    EXPECT_EQ(o.rejestr("3a"), QByteArray(76500, '\0'));
    EXPECT_EQ(o.k().sciezkaRejestru(), o.plikRejestru("3a"));
    EXPECT_TRUE(o.tekst("Label12").isEmpty());
    EXPECT_EQ(o.tekst("sumakosztow"), "    0.00");
    // Choosing the first guest creates the empty definitions file of 153153 bytes, and the product
    // list then shows 1001 rows.
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\def_konsumpcja.dat"), QByteArray(153153, '\0'));
    EXPECT_EQ(o.produkty()->count(), 1001);
    EXPECT_EQ(o.produkty()->currentRow(), 0);
    EXPECT_EQ(o.tabelka()->currentRow(), 0);
    // The slot is called directly so the button states follow the guest: an outside guest allows
    // "Rozliczony" but not "Drukuj", and a stay the reverse.
    o.k().Timer1Timer();
    EXPECT_FALSE(o.wlaczony("BitBtn30"));
    EXPECT_TRUE(o.wlaczony("BitBtn4"));

    o.kliknij("BitBtn5"); // "Wybór gości"
    EXPECT_TRUE(o.widoczny("Panel1"));
    // Row 0 is 1026, so row 1 is Jan's stay 1027. Its dates and remark fill Label12 to Label14.
    o.wybierzGoscia(1);
    EXPECT_EQ(o.tekst("Label2"), "1027");
    EXPECT_EQ(o.tekst("Label12"), "2008-03-01");
    EXPECT_EQ(o.tekst("Label13"), "2008-03-08");
    EXPECT_EQ(o.tekst("Label14"), "bez glutenu");
    EXPECT_EQ(o.rejestr("1027").size(), 76500);
    o.k().Timer1Timer();
    EXPECT_TRUE(o.wlaczony("BitBtn30"));
    EXPECT_FALSE(o.wlaczony("BitBtn4"));

    // "Zaniechaj wyboru" returns to the same register without reading anything.
    o.kliknij("BitBtn5");
    o.goscie()->setCurrentRow(3);
    // "Zaniechaj wyboru" ignores the highlighted row 3 ("02"), so no "2a" file is created.
    o.kliknij("BitBtn9");
    EXPECT_FALSE(o.widoczny("Panel1"));
    EXPECT_EQ(o.tekst("Label2"), "1027");
    EXPECT_FALSE(o.drzewo.istnieje("\\KOSZTY\\2a_konsumpcja_vat.dat"));
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
}

TEST(Kuchnia, StayRecordMovedSinceTheListWasBuiltIsNotChosen)
{
    Kuchnia o;
    o.zapiszBaze({pobyt("1026", "11", "Nowak", "Anna"), pobyt("1027", "12", "Kowalski", "Jan")});
    o.start();
    // lokatio checks Anna out and the base changes before the refresh.
    o.zapiszBaze({pobyt("1030", "11", "", ""), pobyt("1027", "12", "Kowalski", "Jan")});
    o.wybierzGoscia(0);
    ASSERT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(o.dialogi.pokazane[0].startsWith("informacja: Lista gości zmieniła się"));
    EXPECT_TRUE(o.widoczny("Panel1"));
    EXPECT_TRUE(o.tekst("Label2").isEmpty());
    EXPECT_FALSE(o.drzewo.istnieje("\\KOSZTY\\1030_konsumpcja_vat.dat"));
    // The refreshed row shows room 11 with empty names.
    EXPECT_EQ(o.goscie()->item(0)->text().left(4), "11  ");
}

TEST(Kuchnia, WstawKeypadAndOkBookTheFirstFreeLineAtOnce)
{
    ZKawa o;
    o.wybierzGoscia(1); // 1a
    o.kliknij("BitBtn2");
    EXPECT_TRUE(o.widoczny("Panel2"));
    EXPECT_EQ(o.tekst("nazwakonsumcji"), "Kawa");
    EXPECT_EQ(o.tekst("cenakonsumcji"), "6.50");
    // The keypad opens on the current product with quantity 1. The first key pressed replaces that
    // 1, which is why "2" gives "2" and not "12".
    EXPECT_EQ(o.tekst("ile"), "1");
    EXPECT_TRUE(o.wlaczony("BitBtn15"));
    o.klawiatura("2");
    EXPECT_EQ(o.tekst("ile"), "2");
    o.kliknij("BitBtn15");
    EXPECT_FALSE(o.widoczny("Panel2"));
    EXPECT_EQ(o.rejestr("1a"), doBajtow(zapisanyPrzezKuchnie({Kawa2})));
    EXPECT_EQ(o.komorka(1, 1), "Kawa (X 2)");
    EXPECT_EQ(o.komorka(2, 1), "   13.00");
    EXPECT_EQ(o.tekst("sumakosztow"), "   13.00");
    // The grid's current row follows the booked line: row 0 here, row 2 after the third booking.
    EXPECT_EQ(o.tabelka()->currentRow(), 0);

    // Untouched keypad: quantity 1. Another desk booked line 2 meanwhile: the kitchen takes line 3.
    int numer = 0;
    RejestrKosztow teraz;
    ASSERT_TRUE(PlikRejestru(o.plikRejestru("1a")).zaksieguj({"Sok", "    5.00", "23.00"}, numer, teraz));
    o.kliknij("BitBtn2");
    o.kliknij("BitBtn15");
    EXPECT_EQ(o.rejestr("1a"),
              doBajtow(zapisanyPrzezKuchnie({Kawa2, {"Sok", "    5.00", "23.00"}, {"Kawa (X 1)", "    6.50", " 8.00"}})));
    EXPECT_EQ(o.komorka(1, 2), "Sok");
    EXPECT_EQ(o.tekst("sumakosztow"), "   24.50");
    EXPECT_EQ(o.tabelka()->currentRow(), 2);

    // Half a portion of the third product, its name edited on the keypad panel.
    o.produkty()->setCurrentRow(2);
    o.kliknij("BitBtn2");
    o.w<QLineEdit>("nazwakonsumcji")->setText("Obiad dnia");
    o.klawiatura("0.5");
    o.kliknij("BitBtn15");
    EXPECT_EQ(o.komorka(1, 4), "Obiad dnia (X 0.5)");
    EXPECT_EQ(o.komorka(2, 4), "   22.50");
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
}

TEST(Kuchnia, KeypadKeysCKasujAndAnuluj)
{
    ZKawa o;
    o.wybierzGoscia(1);
    o.kliknij("BitBtn2");
    // Only the resulting quantities are checked: "2C5" gives 25, "K5" gives 5 and "C" then empties
    // it.
    o.klawiatura("2C5");
    EXPECT_EQ(o.tekst("ile"), "25");
    o.klawiatura("K5");
    EXPECT_EQ(o.tekst("ile"), "5");
    o.klawiatura("C");
    EXPECT_TRUE(o.tekst("ile").isEmpty());
    // "Ok" stays disabled while the quantity is empty, both after C and after K alone.
    EXPECT_FALSE(o.wlaczony("BitBtn15")) << "Ok only with a quantity";
    o.klawiatura("K");
    EXPECT_FALSE(o.wlaczony("BitBtn15"));
    o.klawiatura("3");
    EXPECT_TRUE(o.wlaczony("BitBtn15"));
    o.kliknij("BitBtn16"); // "Anuluj"
    EXPECT_FALSE(o.widoczny("Panel2"));
    // "Anuluj" closes the keypad without touching the ledger.
    EXPECT_EQ(o.rejestr("1a"), QByteArray(76500, '\0'));

}

TEST(Kuchnia, NoGuestChosenBooksNothing)
{
    ZKawa o;
    // Dropping the choice at start loads the products but opens no register, so each booking
    // button below only shows the notice.
    o.kliknij("BitBtn9"); // "Zaniechaj wyboru" at start: the products, no register
    ASSERT_EQ(o.produkty()->count(), 1001);
    o.kliknij("BitBtn2");
    EXPECT_EQ(o.dialogi.pokazane, QStringList{NajpierwGosc});
    EXPECT_FALSE(o.widoczny("Panel2"));
    o.tabelka()->item(0, 1)->setText("Herbata");
    o.kliknij("BitBtn8");
    o.kliknij("BitBtn3");
    EXPECT_EQ(o.dialogi.pokazane, (QStringList{NajpierwGosc, NajpierwGosc, NajpierwGosc}));
    // After all three presses, \KOSZTY holds only the definitions file.
    EXPECT_EQ(QDir(o.drzewo.sciezka("\\KOSZTY")).entryList(QDir::Files), QStringList{"def_konsumpcja.dat"});
}

TEST(Kuchnia, FullRegisterBooksNothingAndSaysSo)
{
    ZKawa o;
    // All 500 lines are in use, so "Ok" finds no free line and the ledger keeps its bytes.
    QList<LiniaKosztu> pelny(500, LiniaKosztu{"Woda", "    4.00", " 8.00"});
    o.zapiszRejestr("2a", pelny);
    o.wybierzGoscia(2);
    o.kliknij("BitBtn2");
    o.kliknij("BitBtn15");
    ASSERT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(o.dialogi.pokazane[0].startsWith(QStringLiteral("informacja: Rejestr konsumpcji jest pełny")));
    EXPECT_FALSE(o.widoczny("Panel2"));
    EXPECT_EQ(o.rejestr("2a"), doBajtow(rejestrZ(pelny)));
}

TEST(Kuchnia, WycofajAsksAndClosesTheGapRatesMovingWithTheirLines)
{
    ZKawa o;
    const LiniaKosztu obiad{"Obiad", "   45.00", "23.00"}, woda{"Woda", "    4.00", " 8.00"};
    o.zapiszRejestr("1a", {Kawa2, obiad, woda});
    o.wybierzGoscia(1);
    // 13.00 + 45.00 + 4.00 = 62.00.
    EXPECT_EQ(o.tekst("sumakosztow"), "   62.00");

    // Grid row 6 has no description, so Wycofaj asks nothing.
    o.tabelka()->setCurrentCell(5, 1); // a row without description: nothing asked
    o.kliknij("BitBtn3");
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());

    o.tabelka()->setCurrentCell(1, 1);
    o.dialogi.nie();
    o.kliknij("BitBtn3");
    EXPECT_EQ(o.dialogi.pokazane, QStringList{QStringLiteral("pytanie: Chcesz wycofać wskazaną konsumpcję ?")});
    EXPECT_EQ(o.komorka(1, 2), "Obiad");

    o.dialogi.tak();
    o.kliknij("BitBtn3");
    EXPECT_EQ(o.rejestr("1a"), doBajtow(zapisanyPrzezKuchnie({Kawa2, woda})));
    EXPECT_EQ(o.komorka(1, 2), "Woda");
    EXPECT_TRUE(o.komorka(1, 3).isEmpty());
    EXPECT_EQ(o.tekst("sumakosztow"), "   17.00");

    // The rates moved with their lines: a save writes Woda at 8 %.
    o.kliknij("BitBtn8");
    EXPECT_EQ(rejestrZBajtow(o.rejestr("1a")).linie[1], woda);
}

TEST(Kuchnia, WycofajOfALineGoneMeanwhileWritesNothingAndReloads)
{
    ZKawa o;
    o.zapiszRejestr("1a", {Kawa2, {"Obiad", "   45.00", "23.00"}});
    o.wybierzGoscia(1);
    // The file loses Kawa after the grid was filled, so withdrawing grid row 1 refers to a line
    // that is no longer in the file.
    o.zapiszRejestr("1a", {{"Obiad", "   45.00", "23.00"}}); // lokatio removed Kawa
    const QByteArray przed = o.rejestr("1a");
    o.tabelka()->setCurrentCell(0, 1);
    o.dialogi.tak();
    o.kliknij("BitBtn3");
    EXPECT_EQ(o.dialogi.pokazane.last(), "informacja: " + trescZmianyRejestru());
    EXPECT_EQ(o.rejestr("1a"), przed);
    EXPECT_EQ(o.komorka(1, 1), "Obiad");
}

TEST(Kuchnia, ZapiszSavesTheTypedLinesOntoTheFileAsItIsNow)
{
    ZKawa o;
    o.zapiszRejestr("4a", {Kawa2});
    o.wybierzGoscia(4);
    o.tabelka()->item(1, 1)->setText("Ciasto");
    o.tabelka()->item(1, 2)->setText("12");
    o.tabelka()->item(2, 2)->setText("99"); // no description: dropped
    o.kliknij("BitBtn8");
    // A typed line is saved with a " 0.00" rate. The sum is 13.00 + 12.00 = 25.00.
    EXPECT_EQ(o.rejestr("4a"), doBajtow(zapisanyPrzezKuchnie({Kawa2, {"Ciasto", "   12.00", " 0.00"}})));
    EXPECT_EQ(o.komorka(2, 2), "   12.00");
    EXPECT_TRUE(o.komorka(2, 3).isEmpty());
    EXPECT_EQ(o.tekst("sumakosztow"), "   25.00");
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());

    // lokatio saved the ledger meanwhile (Taxi on row 3, Ciasto dearer): the line typed here goes to a
    // free row of the file as it is now; the amount changed on both sides is named, the file's stays.
    o.zapiszRejestr("4a", {Kawa2, {"Ciasto", "   14.00", " 0.00"}, {"Taxi", "   30.00", "23.00"}});
    o.tabelka()->item(2, 1)->setText("Lody");
    o.tabelka()->item(1, 2)->setText("13");
    o.kliknij("BitBtn8");
    EXPECT_EQ(o.rejestr("4a"), doBajtow(zapisanyPrzezKuchnie({Kawa2, {"Ciasto", "   14.00", " 0.00"},
                                                              {"Taxi", "   30.00", "23.00"}, {"Lody", "    0.00", " 0.00"}})));
    ASSERT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_EQ(o.dialogi.pokazane[0], "informacja: " + trescKonfliktow({{2, {}, {"Ciasto", "13", " 0.00"}}}));
    EXPECT_EQ(o.komorka(1, 4), "Lody");
    EXPECT_EQ(o.komorka(2, 2), "   14.00");
    EXPECT_EQ(o.tekst("sumakosztow"), "   57.00");
}

// Issue 23, point 1: a line typed into the grid and an amount changed by hand are saved by "Ok" and
// "Wycofaj" with their own line operation, not thrown away by it.
TEST(Kuchnia, TypedLinesAreSavedByOkAndWycofaj)
{
    ZKawa o;
    const LiniaKosztu obiad{"Obiad", "   45.00", "23.00"};
    o.zapiszRejestr("1a", {Kawa2, obiad});
    o.wybierzGoscia(1);
    // Row 1's amount becomes 15.00 and Zupa's 9.5 becomes 9.50.
    o.tabelka()->item(0, 2)->setText("15");     // row 1's amount by hand
    o.tabelka()->item(2, 1)->setText("Zupa");   // a line typed on row 3
    o.tabelka()->item(2, 2)->setText("9.5");
    o.kliknij("BitBtn2");
    o.kliknij("BitBtn15");
    const LiniaKosztu kawa15{"Kawa (X 2)", "   15.00", " 8.00"}, zupa{"Zupa", "    9.50", " 0.00"};
    const LiniaKosztu kawa1{"Kawa (X 1)", "    6.50", " 8.00"};
    // "Ok" saves the typed changes and books Kawa (X 1) on the first free line, 4. The current row
    // is then 3.
    EXPECT_EQ(o.rejestr("1a"), doBajtow(zapisanyPrzezKuchnie({kawa15, obiad, zupa, kawa1})));
    EXPECT_EQ(o.komorka(1, 3), "Zupa");
    EXPECT_EQ(o.komorka(2, 1), "   15.00");
    EXPECT_EQ(o.tabelka()->currentRow(), 3);

    o.tabelka()->item(4, 1)->setText("Herbata"); // typed, then a withdrawal of row 2
    o.tabelka()->setCurrentCell(1, 1);
    o.dialogi.tak();
    o.kliknij("BitBtn3");
    EXPECT_EQ(o.rejestr("1a"),
              doBajtow(zapisanyPrzezKuchnie({kawa15, zupa, kawa1, {"Herbata", "    0.00", " 0.00"}})));
    EXPECT_EQ(o.komorka(1, 4), "Herbata");
    EXPECT_EQ(o.dialogi.pokazane, QStringList{QStringLiteral("pytanie: Chcesz wycofać wskazaną konsumpcję ?")});
}

// Issue 23, point 3: the refresh keeps the chosen guest (by its stay identifier or outside-guest key)
// and the chosen product (by its text), wherever they moved; the register is left alone.
TEST(Kuchnia, TheRefreshKeepsTheChosenGuestAndProductAndLeavesTheRegisterAlone)
{
    ZKawa o;
    o.zapiszBaze({pobyt("1021", "21", "Nowak", "Anna"), pobyt("1012", "12", "Kowalski", "Jan")});
    o.k().Timer3Timer();
    // Two stays come first, so row 2 is "01", whose register is "1a".
    o.wybierzGoscia(2); // "01 gość z zewnątrz"
    o.tabelka()->item(0, 1)->setText("Zupa"); // typed, not saved
    o.produkty()->setCurrentRow(2);           // Obiad 45
    o.kliknij("BitBtn5");
    o.goscie()->setCurrentRow(0);             // 21 Nowak Anna

    // lokatio checks a guest in before Anna and changes Jan's name; the definitions gain an entry first.
    o.zapiszBaze({pobyt("1044", "7", "Wiśniewska", "Ewa"), pobyt("1021", "21", "Nowak", "Anna"),
                  pobyt("1012", "12", "Kowalska", "Janina")});
    // Herbata now comes first, so Obiad moves to product row 3.
    o.zapiszDefinicje({{"Herbata", "5", "23"}, {"Kawa", "6.50", "8"}, {}, {"Obiad", "45", "23"}});
    o.k().Timer3Timer();
    // Three stays plus ten outside guests make 13 rows. The highlight now sits on row 1, found by
    // the identifier 1021.
    ASSERT_EQ(o.goscie()->count(), 13);
    EXPECT_TRUE(o.goscie()->item(0)->text().startsWith(QStringLiteral("7 Wiśniewska Ewa ")));
    ASSERT_TRUE(o.goscie()->currentItem());
    EXPECT_TRUE(o.goscie()->currentItem()->text().startsWith("21 Nowak Anna ")) << "kept by the stay identifier";
    ASSERT_TRUE(o.produkty()->currentItem());
    EXPECT_EQ(o.produkty()->currentItem()->text(), "Obiad 45") << "kept by its text";
    EXPECT_EQ(o.komorka(1, 1), "Zupa");
    EXPECT_EQ(o.tekst("Label2"), "1a");
    EXPECT_TRUE(o.tekst("uwagaGosci").isEmpty());
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
    // BitBtn11 moves down from the kept highlight to Jan's stay under its new name, and BitBtn10
    // moves back up.
    o.k().BitBtn11Click();
    EXPECT_TRUE(o.goscie()->currentItem()->text().startsWith("12 Kowalska Janina ")) << "the arrows go on from there";
    o.k().BitBtn10Click();
    o.kliknij("BitBtn7");
    EXPECT_EQ(o.tekst("Label2"), "1021") << "the guest chosen is the guest opened";

    // Gone: nothing is chosen, and the window says so.
    o.kliknij("BitBtn5");
    o.zapiszBaze({pobyt("1044", "7", "Wiśniewska", "Ewa"), pobyt("1050", "21", "", "")});
    // Anna's stay now has another identifier, and Obiad's text becomes "Obiad 49", so neither
    // selection can be found and both rows become -1.
    o.zapiszDefinicje({{"Obiad", "49", "23"}});
    o.k().Timer3Timer();
    EXPECT_EQ(o.goscie()->currentRow(), -1);
    EXPECT_EQ(o.produkty()->currentRow(), -1);
    EXPECT_TRUE(o.tekst("uwagaGosci").startsWith(QStringLiteral("Wybrany gość zniknął")));
    EXPECT_TRUE(o.tekst("uwagaProduktu").startsWith(QStringLiteral("Wybrana pozycja zniknęła")));
    o.kliknij("BitBtn7");
    // With nothing highlighted, BitBtn7 only shows the notice, and the open register stays 1021.
    EXPECT_EQ(o.dialogi.pokazane.last(), QStringLiteral("informacja: Wskaż gościa na liście."));
    EXPECT_EQ(o.tekst("Label2"), "1021") << "no other guest opened";
    o.goscie()->setCurrentRow(0);
    EXPECT_TRUE(o.tekst("uwagaGosci").isEmpty());
}

// A selection survives ten refreshes with the base and the definitions changing between them.
TEST(Kuchnia, ASelectionSurvivesTenRefreshesOfAChangingBase)
{
    ZKawa o;
    o.wybierzGoscia(1);
    // The kept stay is found by the identifier "500" stored in UserRole, and the product by its
    // text "Obiad 45".
    QList<RekordPobytu> baza{pobyt("500", "5", "Zieliński", "Piotr")};
    QList<PozycjaKonsumpcji> definicje{{"Kawa", "6.50", "8"}, {"Obiad", "45", "23"}};
    o.zapiszBaze(baza);
    o.zapiszDefinicje(definicje);
    o.k().Timer3Timer();
    o.goscie()->setCurrentRow(0);
    o.produkty()->setCurrentRow(1);
    for (int i = 0; i < 10; ++i) {
        // Stays come before and after the chosen one, the products move down, another name changes.
        baza.insert(i % 2 ? baza.size() : 0, pobyt(QString::number(600 + i), QString::number(60 + i), "Gość", "Nowy"));
        if (i > 0)
            baza[i % 2 ? 0 : baza.size() - 1].ustaw(RekordPobytu::Nazwisko, QStringLiteral("Zmieniony%1").arg(i));
        // Each pass pushes Obiad one row further down.
        definicje.prepend({QStringLiteral("Nowość %1").arg(i), "1", "8"});
        o.zapiszBaze(baza);
        o.zapiszDefinicje(definicje);
        o.k().Timer3Timer();
        ASSERT_TRUE(o.goscie()->currentItem()) << i;
        EXPECT_TRUE(o.goscie()->currentItem()->text().startsWith(QStringLiteral("5 Zieliński Piotr"))) << i;
        EXPECT_EQ(o.goscie()->currentItem()->data(Qt::UserRole).toString(), "500");
        ASSERT_TRUE(o.produkty()->currentItem()) << i;
        EXPECT_EQ(o.produkty()->currentItem()->text(), "Obiad 45") << i;
    }
    o.kliknij("BitBtn2");
    EXPECT_EQ(o.tekst("nazwakonsumcji"), "Obiad");
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
}

TEST(Kuchnia, ScrollArrowsKeepTheirOwnPositions)
{
    ZKawa o;
    for (int i = 0; i < 3; ++i)
        o.kliknij("BitBtn11");
    // Three presses move the arrows' own position to 3.
    EXPECT_EQ(o.goscie()->currentRow(), 3);
    o.goscie()->setCurrentRow(8); // a tap in the list does not move the arrows' position
    o.kliknij("BitBtn11");
    // The tap on row 8 did not move the arrows' position, so the next press goes from 3 to 4.
    EXPECT_EQ(o.goscie()->currentRow(), 4);
    for (int i = 0; i < 9; ++i)
        o.kliknij("BitBtn10");
    // Nine presses from 4 stop at 0.
    EXPECT_EQ(o.goscie()->currentRow(), 0);
    for (int i = 0; i < 20; ++i)
        o.kliknij("BitBtn11");
    // Twenty presses stop at row 10, the last of the 11 rows.
    EXPECT_EQ(o.goscie()->currentRow(), 10);

    o.wybierzGoscia(1);
    o.kliknij("BitBtn12");
    EXPECT_EQ(o.produkty()->currentRow(), 0);
    o.kliknij("BitBtn13");
    o.kliknij("BitBtn13");
    // The product arrows give row 2, Obiad, which Wstaw then opens.
    EXPECT_EQ(o.produkty()->currentRow(), 2);
    o.kliknij("BitBtn2");
    EXPECT_EQ(o.tekst("nazwakonsumcji"), "Obiad");
}

TEST(Kuchnia, KoniecAsksThenFadesOutAndEndsTheProgram)
{
    ZKawa o;
    QSignalSpy koniec(&o.k(), &Tkuchnia_f::koniecPracy);
    o.dialogi.nie();
    // BitBtn6 on the guest panel and BitBtn1 on the register ask the same question. No keeps the
    // window and emits nothing.
    o.kliknij("BitBtn6");
    EXPECT_TRUE(o.k().isVisible());
    EXPECT_EQ(koniec.count(), 0);
    o.wybierzGoscia(1);
    o.dialogi.tak();
    o.kliknij("BitBtn1");
    EXPECT_EQ(o.dialogi.pokazane, (QStringList{"pytanie: Koniec pracy ?", "pytanie: Koniec pracy ?"}));
    // Yes fades the window to an opacity of at most 10/255, then hides and disables it and emits
    // koniecPracy exactly once.
    EXPECT_LE(o.k().windowOpacity(), 10 / 255.0 + 0.001);
    EXPECT_FALSE(o.k().isVisible());
    EXPECT_FALSE(o.k().isEnabled());
    EXPECT_EQ(koniec.count(), 1);
}

TEST(Kuchnia, TheCreditOpensTheContactCard)
{
    Kuchnia o;
    o.start();
    QLabel *credit = o.w<QLabel>("Label7");
    EXPECT_TRUE(credit->text().contains(budowa::autor().toHtmlEscaped()));
    QTest::mouseClick(credit, Qt::LeftButton);
    Tform3 &karta = o.okna->wizytowka;
    EXPECT_TRUE(karta.isVisible());
    // The card is 175 + 2 × 24 = 223 pixels high.
    EXPECT_EQ(karta.size(), QSize(317, 175 + 2 * 24)) << "buttons for a finger";
    auto *zamknij = karta.findChild<QAbstractButton *>("SpeedButton3");
    EXPECT_EQ(zamknij->text(), "Zamknij okno");
    QTest::mouseClick(zamknij, Qt::LeftButton);
    EXPECT_FALSE(karta.isVisible());
}

TEST(Kuchnia, BadFilesGiveTheFileErrorAndStayAsTheyAre)
{
    // A base of the wrong size: the message, the outside guests still listed, nothing written.
    {
        Kuchnia o;
        // The base is five bytes too long. The error is shown, only the ten outside guests are
        // listed, and the file keeps its bytes.
        const QByteArray zla(819 + 5, 'x');
        o.drzewo.zapisz("\\DANE\\umowy_n.dat", zla);
        o.start();
        ASSERT_EQ(o.dialogi.pokazane.size(), 1);
        EXPECT_TRUE(o.dialogi.pokazane[0].startsWith(QStringLiteral("blad: Błąd wejścia/wyjścia pliku")));
        EXPECT_EQ(o.goscie()->count(), 10);
        EXPECT_EQ(o.drzewo.bajty("\\DANE\\umowy_n.dat"), zla);
        o.k().Timer3Timer(); // the refresh does not repeat the same message every 50 seconds
        EXPECT_EQ(o.dialogi.pokazane.size(), 1);
    }
    // Definitions of the wrong size: the guest is not chosen.
    {
        Kuchnia o;
        // A 100-byte definitions file stops the choice: the guest panel stays open and no register
        // opens.
        o.drzewo.zapisz("\\KOSZTY\\def_konsumpcja.dat", QByteArray(100, 'x'));
        o.start();
        o.wybierzGoscia(1);
        ASSERT_EQ(o.dialogi.pokazane.size(), 1);
        EXPECT_TRUE(o.dialogi.pokazane[0].startsWith("blad: "));
        EXPECT_TRUE(o.widoczny("Panel1"));
        EXPECT_TRUE(o.tekst("Label2").isEmpty());
        EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\def_konsumpcja.dat"), QByteArray(100, 'x'));
    }
    // A ledger shorter than 76500 bytes.
    {
        ZKawa o;
        // The ledger is one byte short of 76500.
        const QByteArray krotki = doBajtow(rejestrZ({Kawa2})).left(76499);
        o.drzewo.zapisz("\\KOSZTY\\5a_konsumpcja_vat.dat", krotki);
        o.wybierzGoscia(5);
        ASSERT_EQ(o.dialogi.pokazane.size(), 1);
        EXPECT_TRUE(o.dialogi.pokazane[0].startsWith("blad: "));
        EXPECT_TRUE(o.tekst("Label2").isEmpty());
        EXPECT_EQ(o.rejestr("5a"), krotki);
        // Shortened while the register is open: "Ok" books nothing and the keypad stays open.
        o.wybierzGoscia(6);
        o.drzewo.zapisz("\\KOSZTY\\6a_konsumpcja_vat.dat", krotki);
        o.kliknij("BitBtn2");
        o.kliknij("BitBtn15");
        EXPECT_TRUE(o.dialogi.pokazane.last().startsWith("blad: "));
        EXPECT_TRUE(o.widoczny("Panel2"));
        EXPECT_EQ(o.rejestr("6a"), krotki);
    }
    // No \KOSZTY\ directory.
    {
        Kuchnia o;
        // The \KOSZTY directory is removed. Choosing a guest must report the error and must not
        // create the directory again.
        ASSERT_TRUE(QDir(o.drzewo.korzen()).rmdir("Koszty"));
        o.start();
        o.wybierzGoscia(1);
        ASSERT_EQ(o.dialogi.pokazane.size(), 1);
        EXPECT_TRUE(o.dialogi.pokazane[0].startsWith("blad: "));
        EXPECT_FALSE(o.drzewo.istnieje("\\KOSZTY"));
    }
}
