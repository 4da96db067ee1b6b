/*
 * Tests cover three things for the consumption definitions kept in \KOSZTY\def_konsumpcja.dat:
 * sorting the table, the stateful search, and the Tdefinicje_f editor window. The Edytor fixture
 * joins a temporary data tree, a dialog recorder and the window, whose root callback returns that
 * tree's root, so tests can check the file's bytes straight after each click. Rows are numbered
 * from 1 as the user sees them, and the fixture turns them into the table's 0-based rows. The pure
 * sorting and search tests come first, then window tests for opening, accepting, cancelling,
 * sorting, searching and both file error paths.
 */
#include "common/koszty.h"
#include "lokatio/okna/definicje.h"
#include "lokatio/definicje_lista.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace koszty;

namespace {
const QString PlikDefinicji = QStringLiteral("\\KOSZTY\\def_konsumpcja.dat");

// Fills rows from index 0 in the given order and leaves every later row default-empty; the list
// must not be longer than the table.
DefinicjeKonsumpcji definicje(const QList<PozycjaKonsumpcji> &pozycje)
{
    DefinicjeKonsumpcji d;
    for (qsizetype i = 0; i < pozycje.size(); ++i)
        d.pozycje[i] = pozycje[i];
    return d;
}

// Returns the names of the first ile rows, so a whole sort order can be compared at once.
QStringList nazwy(const DefinicjeKonsumpcji &d, int ile)
{
    QStringList n;
    for (int i = 0; i < ile; ++i)
        n << d.pozycje[i].nazwa;
    return n;
}

// drzewo is declared before okno, so the tree exists whenever the window's root lambda calls
// korzen() and outlives the window on destruction; dialogi records every message the window shows
// in pokazane.
struct Edytor {
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    Tdefinicje_f okno{[this] { return drzewo.korzen(); }};

    QTableWidget *lista() { return okno.findChild<QTableWidget *>("lista"); }
    // Both helpers take the 1-based row shown to the user, so row 1000 is table row 999.
    QString komorka(int wiersz, int kolumna) { return lista()->item(wiersz - 1, kolumna)->text(); }
    void wpisz(int wiersz, int kolumna, const QString &t) { lista()->item(wiersz - 1, kolumna)->setText(t); }
    // A real mouse click goes through the button, so a disabled button ignores it just as it would
    // for a user.
    void kliknij(const char *nazwa) { QTest::mouseClick(okno.findChild<QPushButton *>(nazwa), Qt::LeftButton); }
    // Parses what is on disk now, not what the grid shows.
    DefinicjeKonsumpcji plik() { return definicjeZBajtow(drzewo.bajty(PlikDefinicji)); }
};
} // namespace

// Descending byte order puts Ż (above ASCII) first, lowercase before capitals, and the empty name
// last, because it compares lowest.
TEST(SortowanieDefinicji, DescendingByteOrderEmptyLastRow1001Untouched)
{
    DefinicjeKonsumpcji d = definicje({{"Kawa", "6.50", "8"},
                                       {"", "", ""},
                                       {"herbata", "5.00", "8"},
                                       {QStringLiteral("Żurek"), "12.00", "8"},
                                       {"Kawa", "7.00", "23"}});
    // Index 1000 is row 1001, past the 1000 sorted rows, so sorting must leave it where it is.
    d.pozycje[1000] = {"Ukryta", "1", "1"};
    sortujDefinicje(d);
    EXPECT_EQ(nazwy(d, 5), QStringList({QStringLiteral("Żurek"), "herbata", "Kawa", "Kawa", ""}));
    EXPECT_EQ(d.pozycje[0], (PozycjaKonsumpcji{QStringLiteral("Żurek"), "12.00", "8"})); // rows move whole
    EXPECT_EQ(d.pozycje[2].cena, "6.50"); // equal names keep their order
    EXPECT_EQ(d.pozycje[3].cena, "7.00");
    // The empty row sorted into index 4 does not shift index 999, so the sort reorders rows only
    // within the table.
    EXPECT_EQ(d.pozycje[999], PozycjaKonsumpcji{});
    EXPECT_EQ(d.pozycje[1000].nazwa, "Ukryta");
}

// The search scans whole columns in order (all names from the start row, then prices, then rates),
// and the start row becomes the row after a hit, or row 1 after a miss.
TEST(SzukanieDefinicji, ColumnsInOrderStartRowAndMiss)
{
    DefinicjeKonsumpcji d = definicje({{"Kawa", "6.50", "8"}, {"Herbata", "5.00", "8"}, {"Makaron", "18.00", "8"}});
    d.pozycje[6] = {"Sok", "4.75", "23"};
    d.pozycje[7] = {"Woda 4.75", "3.00", "23"};
    SzukanieDefinicji s;
    EXPECT_EQ(s.szukaj(d, "ka"), (Trafienie{0, 3})); // case-sensitive: "Kawa" does not match
    EXPECT_EQ(s.start(), 4);
    // The search starts at row 4, where no name or price contains "ka", so it misses and the start
    // falls back to 1.
    EXPECT_EQ(s.szukaj(d, "ka"), std::nullopt);
    EXPECT_EQ(s.start(), 1);

    SzukanieDefinicji nazwyNajpierw;
    EXPECT_EQ(nazwyNajpierw.szukaj(d, "4.7"), (Trafienie{0, 8})); // the name in row 8 before the price in row 7
    // After the name hit in row 8, the search starts at row 9, which is empty, so the price "4.75"
    // in row 7 is not found again.
    EXPECT_EQ(nazwyNajpierw.szukaj(d, "4.7"), std::nullopt);
    SzukanieDefinicji wCenie;
    EXPECT_EQ(wCenie.szukaj(d, "18."), (Trafienie{1, 3}));
    EXPECT_EQ(wCenie.start(), 4);
    // An empty text gives no hit, even though every cell contains it.
    EXPECT_EQ(SzukanieDefinicji().szukaj(d, ""), std::nullopt);
}

TEST(SzukanieDefinicji, AfterAPriceHitTheNextSearchStartsAtTheRowAfterIt)
{
    DefinicjeKonsumpcji d;
    d.pozycje[4] = {"Sok", "4.00", "12"};  // row 5: rate, before the price hit
    d.pozycje[6] = {"Tort", "12", "8"};    // row 7: price
    d.pozycje[8] = {"Lody", "12.00", "8"}; // row 9: price
    d.pozycje[9] = {"Ciasto", "3", "12"};  // row 10: rate
    SzukanieDefinicji s;
    // No name contains "12", so prices come next, and row 7 wins before the rate in row 5 is ever
    // looked at.
    EXPECT_EQ(s.szukaj(d, "12"), (Trafienie{1, 7}));
    EXPECT_EQ(s.start(), 8);
    EXPECT_EQ(s.szukaj(d, "12"), (Trafienie{1, 9}));  // names from row 8 first, then prices
    EXPECT_EQ(s.szukaj(d, "12"), (Trafienie{2, 10})); // the rate in row 5 lies before the start row
    // From row 11 nothing matches, so this miss resets the start, and the next call finds row 7
    // again.
    EXPECT_EQ(s.szukaj(d, "12"), std::nullopt);
    EXPECT_EQ(s.szukaj(d, "12"), (Trafienie{1, 7}));
}

TEST(EdytorDefinicji, FirstOpeningCreatesEmptyFileAndShowsEmptyGrid)
{
    Edytor e;
    e.okno.otworzKonsumpcje();
    EXPECT_TRUE(e.okno.isVisible());
    EXPECT_EQ(e.okno.windowTitle(), "Definiowanie konsumpcji");
    // First opening writes a file of the full table size, all zero bytes.
    EXPECT_EQ(e.drzewo.bajty(PlikDefinicji), QByteArray(RozmiarDefinicji, '\0'));
    QTableWidget *l = e.lista();
    // The grid has 1000 rows although the file holds one more entry, which the grid never shows.
    ASSERT_EQ(l->rowCount(), 1000);
    ASSERT_EQ(l->columnCount(), 3);
    EXPECT_EQ(l->horizontalHeaderItem(0)->text(), "Nazwa");
    EXPECT_EQ(l->horizontalHeaderItem(1)->text(), "Cena brutto");
    EXPECT_EQ(l->horizontalHeaderItem(2)->text(), "Podatek Vat [%]");
    EXPECT_EQ(l->columnWidth(0), 314);
    EXPECT_EQ(l->columnWidth(1), 64);
    EXPECT_EQ(l->columnWidth(2), 88);
    EXPECT_TRUE(l->tabKeyNavigation());
    EXPECT_TRUE(e.komorka(1000, 2).isEmpty());
}

TEST(EdytorDefinicji, AcceptStoresTextsAsTypedCarriesRow1001AndRezygnujWritesNothing)
{
    Edytor e;
    DefinicjeKonsumpcji d = definicje({{"Kawa", "6.50", "8"}});
    // The hidden row 1001 holds texts that are not numbers, to prove it is carried through a save
    // byte for byte.
    d.pozycje[1000] = {"Ukryta", "9,99", "x"};
    e.drzewo.zapisz(PlikDefinicji, doBajtow(d));
    e.okno.otworzKonsumpcje();
    EXPECT_EQ(e.komorka(1, 0), "Kawa");

    e.wpisz(1, 0, "Zmieniona");
    e.kliknij("SpeedButton2"); // &Rezygnuj
    EXPECT_FALSE(e.okno.isVisible());
    EXPECT_EQ(e.drzewo.bajty(PlikDefinicji), doBajtow(d));

    // Reopening reads the file again, so the edit made before Rezygnuj is gone.
    e.okno.otworzKonsumpcje();
    EXPECT_EQ(e.komorka(1, 0), "Kawa"); // set-up reads the file again
    e.wpisz(2, 0, QString(60, 'h'));
    e.wpisz(2, 1, " 5,5 ");
    e.wpisz(1000, 2, "23");
    e.kliknij("SpeedButton1"); // &Akceptuj
    EXPECT_FALSE(e.okno.isVisible());
    // The expectation starts from the original file, so row 1001 and the untouched rows must come
    // back unchanged.
    DefinicjeKonsumpcji oczekiwane = d;
    // Price and rate are stored as typed, spaces and comma included, with no number parsing.
    oczekiwane.pozycje[1] = {QString(60, 'h'), " 5,5 ", ""};
    oczekiwane.pozycje[999].stawka = "23";
    EXPECT_EQ(e.drzewo.bajty(PlikDefinicji), doBajtow(oczekiwane)); // the name cut to 50 on storing
    // Reading the file back shows the 60-character name stored as 50 characters.
    EXPECT_EQ(e.plik().pozycje[1].nazwa, QString(50, 'h'));
    EXPECT_EQ(e.plik().pozycje[1000].nazwa, "Ukryta");
}

TEST(EdytorDefinicji, SortSavesAtOnceAndRezygnujDoesNotUndoIt)
{
    Edytor e;
    e.drzewo.zapisz(PlikDefinicji,
                    doBajtow(definicje({{"Kawa", "6.50", "8"}, {"herbata", "5", "8"}, {"", "", ""}, {QStringLiteral("Żurek"), "12", "8"}})));
    e.okno.otworzKonsumpcje();
    e.kliknij("SpeedButton4"); // Sortuj
    EXPECT_TRUE(e.okno.isVisible());
    EXPECT_EQ(e.komorka(1, 0), QStringLiteral("Żurek"));
    // The price moves with its name, still as typed.
    EXPECT_EQ(e.komorka(1, 1), "12");
    EXPECT_EQ(e.komorka(3, 0), "Kawa");
    EXPECT_TRUE(e.komorka(4, 0).isEmpty());
    e.kliknij("SpeedButton2");
    // The sorted order is already in the file even though the window was closed with Rezygnuj.
    EXPECT_EQ(nazwy(e.plik(), 4), QStringList({QStringLiteral("Żurek"), "herbata", "Kawa", ""}));
}

TEST(EdytorDefinicji, SearchSelectsCellsAndReportsAMiss)
{
    Edytor e;
    e.drzewo.zapisz(PlikDefinicji,
                    doBajtow(definicje({{"Kawa", "6.50", "8"}, {"Herbata", "5.00", "8"}, {"Makaron", "18.00", "8"}})));
    e.okno.otworzKonsumpcje();
    auto *szukaj = e.okno.findChild<QLineEdit *>("szukaj");
    szukaj->setText("ka");
    // Return in the search field starts a search as the "?" button does; currentRow is 0-based, so
    // 2 means row 3.
    QTest::keyClick(szukaj, Qt::Key_Return);
    EXPECT_EQ(e.lista()->currentRow(), 2);
    EXPECT_EQ(e.lista()->currentColumn(), 0);

    e.dialogi.pokazane.clear();
    e.kliknij("SpeedButton3"); // "?": nothing after row 3
    EXPECT_EQ(e.dialogi.pokazane, QStringList({QStringLiteral("informacja: Na liście nie występuje poszukiwany ciąg znaków.")}));

    e.kliknij("SpeedButton3"); // after a miss the search starts at row 1 again
    EXPECT_EQ(e.lista()->currentRow(), 2);
    // "a" first occurs in "Kawa", in row 1.
    szukaj->setText("a"); // a changed text starts at row 1
    e.kliknij("SpeedButton3");
    EXPECT_EQ(e.lista()->currentRow(), 0);
    szukaj->setText("18");
    e.kliknij("SpeedButton3");
    EXPECT_EQ(e.lista()->currentRow(), 2);
    // "18" occurs only in the price of row 3, so the price column is selected.
    EXPECT_EQ(e.lista()->currentColumn(), 1);
    // Only the single miss produced a message; hits show nothing.
    EXPECT_EQ(e.dialogi.pokazane.size(), 1);
}

TEST(EdytorDefinicji, DamagedFileIsShownAsAnErrorAndNeverWrittenOver)
{
    Edytor e;
    // The first 1000 bytes are shorter than the full file, so reading fails.
    const QByteArray uciety = doBajtow(definicje({{"Kawa", "6.50", "8"}})).left(1000);
    e.drzewo.zapisz(PlikDefinicji, uciety);
    e.okno.otworzKonsumpcje();
    ASSERT_EQ(e.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(e.dialogi.pokazane[0].startsWith("blad: "));
    EXPECT_FALSE(e.okno.findChild<QPushButton *>("SpeedButton1")->isEnabled());
    EXPECT_FALSE(e.okno.findChild<QPushButton *>("SpeedButton4")->isEnabled());
    // Calling the handlers directly bypasses the disabled buttons, so this checks that the
    // handlers also refuse to write the damaged file.
    e.okno.SpeedButton1Click();
    e.okno.SpeedButton4Click();
    EXPECT_EQ(e.drzewo.bajty(PlikDefinicji), uciety);
}

TEST(EdytorDefinicji, FailedSaveKeepsTheWindowAndTheOldFile)
{
    Edytor e;
    const QByteArray stary = doBajtow(definicje({{"Kawa", "6.50", "8"}}));
    e.drzewo.zapisz(PlikDefinicji, stary);
    e.okno.otworzKonsumpcje();
    e.wpisz(1, 0, "Nowa");
    // The directory disappears while the editor is open: the file cannot be replaced.
    const QString koszty = e.drzewo.sciezka("\\KOSZTY");
    // Moving the directory away makes the save fail while keeping the old file, so it can be read
    // back from its new place.
    ASSERT_TRUE(QDir().rename(koszty, e.drzewo.korzen() + "/schowek"));
    e.kliknij("SpeedButton1");
    EXPECT_TRUE(e.okno.isVisible());
    // After the failure the grid keeps the unsaved edit, so nothing typed is lost.
    EXPECT_EQ(e.komorka(1, 0), "Nowa");
    ASSERT_EQ(e.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(e.dialogi.pokazane[0].startsWith("blad: "));
    QFile f(e.drzewo.korzen() + "/schowek/def_konsumpcja.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stary);
}
