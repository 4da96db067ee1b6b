/*
 * Exercises the cost panel inside a minimal main window: category views load one stay's ledger
 * file into a 500-row grid, the summary view totals every ledger, and a save writes the grid back.
 * Each test builds an Okno, which makes the category and summary buttons, the Panel3 frame and a
 * PanelKosztow fed with callbacks for the stay key and the data tree root. Other desks and the
 * kitchen are simulated by writing ledgers directly through PlikRejestru (zastap, zaksieguj) while
 * a view is open. Results are read back from grid cells, line edits, button states, file bytes and
 * the log of shown dialogs.
 */
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "lokatio/okna/panel_kosztow.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace koszty;

namespace {
// Stay key that every ledger file name starts with, as in 1027_inne_vat.dat.
const QString Klucz = QStringLiteral("1027");

// Builds a ledger whose lines fill from index 0 in list order; an empty {} entry leaves a blank
// line at that place, and every later line keeps its default.
RejestrKosztow rejestr(const QList<LiniaKosztu> &linie)
{
    RejestrKosztow r;
    for (qsizetype i = 0; i < linie.size(); ++i)
        r.linie[i] = linie[i];
    return r;
}

// A stand-in for the main window: the left buttons and the Panel3 container.
struct Okno {
    // Temporary data tree; bajty and sciezka take the backslash paths the tests use, relative to
    // its root.
    DrzewoDanych drzewo;
    // Records each message the panel shows in pokazane; tak, nie and anuluj set the answer to the
    // next question.
    SkryptDialogow dialogi;
    QWidget okno;
    QFrame *panel3 = new QFrame(&okno);
    PrzyciskiKosztow przyciski;
    // Read through the key callback on each call, so the panel always sees the current value.
    QString klucz = Klucz;
    PanelKosztow *panel;

    // Category buttons are stored at kod - 1 and named from kategoria(kod).przycisk, so tests
    // click them by object name.
    Okno()
    {
        auto *lewa = new QVBoxLayout;
        for (int kod = 1; kod <= LiczbaKategorii; ++kod) {
            auto *b = new QPushButton(kategoria(kod).napis, &okno);
            b->setObjectName(kategoria(kod).przycisk);
            przyciski.kategorie[kod - 1] = b;
            lewa->addWidget(b);
        }
        auto *pods = new QPushButton("Podsumowanie", &okno);
        pods->setObjectName("SpeedButton13");
        przyciski.podsumowanie = pods;
        lewa->addWidget(pods);
        lewa->addStretch(1);
        auto *u = new QHBoxLayout(&okno);
        u->addLayout(lewa);
        u->addWidget(panel3, 1);
        panel3->setObjectName("Panel3");
        // The callbacks capture this, so the Okno must stay where it is for as long as the panel
        // uses them.
        panel = new PanelKosztow(panel3, przyciski, [this] { return klucz; }, [this] { return drzewo.korzen(); });
        okno.resize(780, 420);
        // The window is shown and events processed so isVisible and visualItemRect give real
        // answers in the tests.
        okno.show();
        QApplication::processEvents();
    }

    // Searches the whole window by object name; yields null if no child of that type has the name.
    template <class T> T *w(const char *nazwa) { return okno.findChild<T *>(nazwa); }
    // A real mouse click, so the panel's connected handlers run; tests call the handlers directly
    // only when they need the return value.
    void kliknij(const char *nazwa) { QTest::mouseClick(w<QAbstractButton>(nazwa), Qt::LeftButton); }
    QTableWidget *tabelka() { return w<QTableWidget>("tabelka"); }
    // Cell (column, row) of the grid as the system numbers it: row 0 is the header.
    QString komorka(int c, int r)
    {
        // Row 0 reads the header and row r reads grid row r - 1; a missing item reads as an empty
        // string, just like an empty cell.
        const QTableWidgetItem *i = r == 0 ? tabelka()->horizontalHeaderItem(c) : tabelka()->item(r - 1, c);
        return i ? i->text() : QString();
    }
    // Uses the same numbering but has no header row, and expects the item to exist, as every row
    // is filled in advance.
    void wpisz(int c, int r, const QString &t) { tabelka()->item(r - 1, c)->setText(t); }
    QString tekst(const char *pole) { return w<QLineEdit>(pole)->text(); }
    bool wlaczony(const char *nazwa) { return w<QAbstractButton>(nazwa)->isEnabled(); }
    QString plik(int kod) { return sciezkaRejestru(drzewo.korzen(), klucz, kod); }
    // A failed ASSERT_TRUE here returns only from this helper, so the calling test carries on.
    void zapiszRejestr(int kod, const RejestrKosztow &r) { ASSERT_TRUE(koszty::PlikRejestru(plik(kod)).zastap(r)); }
    void dwuklik(int c, int r)
    {
        // Centre of the cell in viewport coordinates, used for both clicks.
        const QRect pole = tabelka()->visualItemRect(tabelka()->item(r - 1, c));
        // A double-click as the platform delivers it: press, release, then press turned into a double-click.
        QTest::mouseClick(tabelka()->viewport(), Qt::LeftButton, {}, pole.center());
        QTest::mouseDClick(tabelka()->viewport(), Qt::LeftButton, {}, pole.center());
    }
};
} // namespace

TEST(PanelKosztow, CategoryViewShowsTheLedgerAndItsSum)
{
    Okno o;
    ASSERT_TRUE(utworzRejestryPobytu(o.drzewo.korzen(), Klucz));
    // The summary is opened first, so the cash buttons it enables are still enabled when the
    // category view opens.
    o.panel->SpeedButton13Click();
    // The empty entry leaves row 2 blank, so Bus is on grid row 3.
    o.zapiszRejestr(Transport, rejestr({{"Taxi", "   50.00", " 8.00"}, {}, {"Bus", "   13.00", " 5.00"}}));

    o.kliknij("SpeedButton11");
    EXPECT_EQ(o.panel->widok(), Transport);
    EXPECT_EQ(o.w<QLabel>("Label23")->text(), "Transport");
    EXPECT_EQ(o.komorka(0, 0), "Lp");
    EXPECT_EQ(o.komorka(1, 0), QStringLiteral("Środek transportu"));
    EXPECT_EQ(o.komorka(2, 0), "Brutto");
    EXPECT_EQ(o.komorka(3, 0), "Vat [%]");
    EXPECT_EQ(o.komorka(1, 1), "Taxi");
    EXPECT_EQ(o.komorka(2, 1), "   50.00");
    EXPECT_EQ(o.komorka(3, 3), " 5.00");
    EXPECT_EQ(o.tekst("sumakosztow"), "       63.00"); // every line, whatever its rate
    // A category view shows no VAT total.
    EXPECT_TRUE(o.tekst("sumakosztowvat").isEmpty());
    EXPECT_FALSE(o.wlaczony("SpeedButton21"));
    EXPECT_TRUE(o.wlaczony("SpeedButton17"));
    EXPECT_TRUE(o.wlaczony("SpeedButton26")); // left as the summary set them
    EXPECT_TRUE(o.wlaczony("SpeedButton25"));
    EXPECT_FALSE(o.w<QLineEdit>("ilekonsumcji")->isVisible());
    EXPECT_EQ(o.panel->biezacaSciezka(), o.plik(Transport));

    // Set before switching; Konsumpcja resets the quantity to 1 when it opens.
    o.w<QLineEdit>("ilekonsumcji")->setText("3");
    o.kliknij("SpeedButton12");
    EXPECT_EQ(o.w<QLabel>("Label23")->text(), "Konsumpcja");
    EXPECT_EQ(o.komorka(1, 0), "Co podano");
    // The ledgers made above are empty, so the grid is empty and the sum is 0.00.
    EXPECT_TRUE(o.komorka(1, 1).isEmpty());
    EXPECT_EQ(o.tekst("sumakosztow"), "        0.00");
    EXPECT_FALSE(o.wlaczony("SpeedButton26"));
    EXPECT_FALSE(o.wlaczony("SpeedButton25"));
    EXPECT_TRUE(o.w<QLineEdit>("ilekonsumcji")->isVisible());
    EXPECT_TRUE(o.w<QLabel>("Label26")->isVisible());
    EXPECT_EQ(o.tekst("ilekonsumcji"), "1");

    o.kliknij("SpeedButton16");
    EXPECT_EQ(o.w<QLabel>("Label23")->text(), "Inne koszty");
    EXPECT_EQ(o.komorka(1, 0), QStringLiteral("Opis kosztów"));
    EXPECT_FALSE(o.w<QLineEdit>("ilekonsumcji")->isVisible());
}

TEST(PanelKosztow, GridShape)
{
    Okno o;
    QTableWidget *t = o.tabelka();
    ASSERT_EQ(t->columnCount(), 4);
    ASSERT_EQ(t->rowCount(), 500); // and the header row: 501 rows
    EXPECT_EQ(o.komorka(0, 1), "1");
    EXPECT_EQ(o.komorka(0, 500), "500");
    // The Lp column is read-only, while the other columns can be edited.
    EXPECT_FALSE(t->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t->item(0, 1)->flags() & Qt::ItemIsEditable);
    const int szer[] = {44, 296, 64, 64};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t->columnWidth(c), szer[c]);
    EXPECT_TRUE(t->tabKeyNavigation());
    EXPECT_EQ(t->font().family(), "Courier New");
    EXPECT_EQ(t->font().styleHint(), QFont::TypeWriter);
    EXPECT_EQ(o.panel->widok(), PanelKosztow::Brak);
    EXPECT_EQ(o.tekst("ilekonsumcji"), "1");
    // Every line edit, button and table in Panel3 needs an accessible name; the message gives the
    // object name of any that lacks one.
    for (QWidget *k : o.panel3->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(k) || qobject_cast<QPushButton *>(k) || qobject_cast<QTableWidget *>(k)) {
            EXPECT_FALSE(k->accessibleName().isEmpty()) << k->objectName().toStdString();
        }
    }
}

TEST(PanelKosztow, ZapiszKosztyNormalisesTheGridAndWritesTheWholeRecord)
{
    Okno o;
    // Row 1 of the grid loads from this file, so the test clears the amount and rate it brought
    // in.
    o.zapiszRejestr(Inne, rejestr({{"stare", "    9.00", "23.00"}}));
    o.kliknij("SpeedButton16");
    o.wpisz(1, 1, "Pranie"); // amount and rate empty
    o.wpisz(2, 1, "");
    o.wpisz(3, 1, "");
    // An amount with no description is dropped, so row 2 comes out empty.
    o.wpisz(2, 2, "12"); // no description
    o.wpisz(3, 2, "23");
    o.wpisz(1, 3, "Parking");
    o.wpisz(2, 3, "12.5");
    o.wpisz(3, 3, "8");
    // A 60-character description is cut to 50 when saved.
    o.wpisz(1, 500, QString(60, 'd'));
    // Rounded to two places and kept at ten characters, wider than the usual eight.
    o.wpisz(2, 500, "1234567.891");
    o.wpisz(3, 500, "23");
    o.kliknij("SpeedButton17");

    // The old line "stare" is gone, because the whole record is replaced by the grid.
    RejestrKosztow oczekiwany = rejestr({{"Pranie", "    0.00", " 0.00"}, {}, {"Parking", "   12.50", " 8.00"}});
    oczekiwany.linie[499] = {QString(50, 'd'), "1234567.89", "23.00"};
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat"), doBajtow(oczekiwany));
    EXPECT_EQ(o.komorka(2, 1), "    0.00");
    EXPECT_EQ(o.komorka(3, 1), " 0.00");
    EXPECT_TRUE(o.komorka(2, 2).isEmpty());
    EXPECT_TRUE(o.komorka(3, 2).isEmpty());
    EXPECT_EQ(o.komorka(2, 3), "   12.50");
    EXPECT_EQ(o.komorka(1, 500), QString(50, 'd')); // refilled from the file
    // 0.00 + 12.50 + 1234567.89 = 1234580.39.
    EXPECT_EQ(o.tekst("sumakosztow"), "  1234580.39");
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
}

TEST(PanelKosztow, FailedSaveKeepsTheGridAndTheOldFile)
{
    Okno o;
    const RejestrKosztow stary = rejestr({{"Sala", "  200.00", "23.00"}});
    o.zapiszRejestr(Konferencje, stary);
    o.kliknij("SpeedButton14");
    o.wpisz(1, 2, "Rzutnik");
    o.wpisz(2, 2, "40");
    // The directory goes away while the view is open: the ledger cannot be replaced.
    ASSERT_TRUE(QDir().rename(o.drzewo.sciezka("\\KOSZTY"), o.drzewo.korzen() + "/schowek"));
    EXPECT_FALSE(o.panel->SpeedButton17Click());
    ASSERT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(o.dialogi.pokazane[0].startsWith("blad: "));
    EXPECT_EQ(o.komorka(1, 2), "Rzutnik");
    // The grid is normalised even though the write failed.
    EXPECT_EQ(o.komorka(2, 2), "   40.00");
    QFile f(o.drzewo.korzen() + "/schowek/1027_konferencja_vat.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The ledger, now in the moved directory, still holds the old bytes.
    EXPECT_EQ(f.readAll(), doBajtow(stary));
}

TEST(PanelKosztow, SaveKeepsWhatTheUserAddedBesideALineTheKitchenBookedMeanwhile)
{
    Okno o;
    o.zapiszRejestr(Konsumpcja, rejestr({{"Obiad", "  100.00", " 8.00"}}));
    o.kliknij("SpeedButton12");
    o.wpisz(1, 2, "Kolacja");
    o.wpisz(2, 2, "60");
    o.wpisz(3, 2, "8");
    // The kitchen books a line onto the ledger while the view is open: it takes row 2.
    int numer = 0;
    RejestrKosztow poKuchni;
    // zaksieguj puts the line in the first free row and reports it through numer; Obiad is in row
    // 1, so that is 2.
    ASSERT_TRUE(PlikRejestru(o.plik(Konsumpcja)).zaksieguj({"Kawa (X 2)", "   13.00", " 8.00"}, numer, poKuchni));
    ASSERT_EQ(numer, 2);

    // The typed line is added beside it under the lock; there is nothing to type again, so no message.
    EXPECT_TRUE(o.panel->SpeedButton17Click());
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty()) << o.dialogi.pokazane.join('\n').toStdString();
    // The file's lines keep their rows, and the typed line goes to the next free row, 3.
    const RejestrKosztow oczekiwany = rejestr({{"Obiad", "  100.00", " 8.00"}, {"Kawa (X 2)", "   13.00", " 8.00"},
                                              {"Kolacja", "   60.00", " 8.00"}});
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_konsumpcja_vat.dat"), doBajtow(oczekiwany));
    EXPECT_EQ(o.komorka(1, 2), "Kawa (X 2)"); // the grid shows the file
    EXPECT_EQ(o.komorka(1, 3), "Kolacja");
    // 100.00 + 13.00 + 60.00 = 173.00.
    EXPECT_EQ(o.tekst("sumakosztow"), "      173.00");
    EXPECT_FALSE(o.panel->model().zmieniony());
}

TEST(PanelKosztow, OnlyALineChangedHereAndOnDiskTooIsNamedToBeTypedAgain)
{
    Okno o;
    o.zapiszRejestr(Inne, rejestr({{"Pranie", "   20.00", "23.00"}, {"Parking", "   15.00", "23.00"}}));
    o.kliknij("SpeedButton16");
    // Row 1 changes both here and on disk, so it is the only line named for retyping.
    o.wpisz(2, 1, "25");        // changed here ...
    o.wpisz(1, 3, "Taksówka");  // ... and a line added
    o.wpisz(2, 3, "40");
    o.wpisz(3, 3, "8");
    // ... while another desk changed the same line and the next one.
    o.zapiszRejestr(Inne, rejestr({{"Pranie", "   30.00", "23.00"}, {"Parking", "   18.00", "23.00"}}));

    // The save reports the conflict, keeps the other desk's 30.00 and 18.00, and still writes
    // Taksówka, whose row was empty on both sides.
    EXPECT_FALSE(o.panel->SpeedButton17Click());
    ASSERT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(o.dialogi.pokazane[0].startsWith("informacja: " + trescZmianyRejestru()));
    EXPECT_TRUE(o.dialogi.pokazane[0].contains(QStringLiteral("wiersz 1: Pranie 25.00"))) << o.dialogi.pokazane[0].toStdString();
    EXPECT_FALSE(o.dialogi.pokazane[0].contains(QStringLiteral("Taksówka")));
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat"),
              doBajtow(rejestr({{"Pranie", "   30.00", "23.00"}, {"Parking", "   18.00", "23.00"},
                                {QStringLiteral("Taksówka"), "   40.00", " 8.00"}})));
    // After the save the grid shows the file.
    EXPECT_EQ(o.komorka(2, 1), "   30.00");

    // Nothing typed: a save writes nothing and says nothing.
    o.dialogi.pokazane.clear();
    // The file is rewritten with Taksówka gone; nothing typed since the reload means the save must
    // not bring it back.
    o.zapiszRejestr(Inne, rejestr({{"Pranie", "   31.00", "23.00"}}));
    const QByteArray przed = o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat");
    o.panel->SpeedButton17Click();
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat"), przed);
    EXPECT_EQ(o.komorka(2, 1), "   31.00");
}

TEST(PanelKosztow, LeavingACategoryViewWithTypedLinesAsksFirst)
{
    Okno o;
    ASSERT_TRUE(utworzRejestryPobytu(o.drzewo.korzen(), Klucz));
    o.zapiszRejestr(Inne, rejestr({{"Pranie", "   20.00", "23.00"}}));
    o.kliknij("SpeedButton16");
    o.wpisz(1, 2, "Parking");
    o.wpisz(2, 2, "15");
    const QByteArray przed = o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat");

    // Anuluj on the question keeps both the view and the typed line.
    o.dialogi.anuluj(); // Anuluj: the view stays with the line
    o.kliknij("SpeedButton13");
    EXPECT_EQ(o.dialogi.pokazane.last(), QStringLiteral("pytanie: Zapisać zmiany kosztów ?"));
    EXPECT_EQ(o.panel->widok(), Inne);
    EXPECT_EQ(o.komorka(1, 2), "Parking");

    // Nie drops the typed line without writing it.
    o.dialogi.nie(); // Nie: dropped, the other view opens
    o.kliknij("SpeedButton11");
    EXPECT_EQ(o.panel->widok(), Transport);
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat"), przed);

    o.kliknij("SpeedButton16"); // nothing typed: no question
    o.wpisz(1, 2, "Parking");
    o.wpisz(2, 2, "15");
    o.dialogi.tak(); // Tak: saved, then the summary
    o.kliknij("SpeedButton13");
    EXPECT_EQ(o.panel->widok(), PanelKosztow::WidokPodsumowania);
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat"),
              doBajtow(rejestr({{"Pranie", "   20.00", "23.00"}, {"Parking", "   15.00", " 0.00"}})));
    // Three questions in all, one for each leave with typed lines, and no other message.
    EXPECT_EQ(o.dialogi.pokazane.size(), 3) << o.dialogi.pokazane.join('\n').toStdString();
}

TEST(PanelKosztow, CategoryViewFollowsItsLedgerKeepingTypedLines)
{
    Okno o;
    o.zapiszRejestr(Konsumpcja, rejestr({{"Obiad", "  100.00", " 8.00"}}));
    o.kliknij("SpeedButton12");
    o.wpisz(1, 2, "Kolacja");
    o.wpisz(2, 2, "60");
    int numer = 0;
    RejestrKosztow poKuchni;
    // A watcher on the open ledger reloads the grid, so this line appears without a save.
    ASSERT_TRUE(PlikRejestru(o.plik(Konsumpcja)).zaksieguj({"Kawa (X 1)", "    6.50", " 8.00"}, numer, poKuchni));
    // Within about a second the kitchen's line shows; the typed line moves to the next free row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.komorka(1, 2) == "Kawa (X 1)"; }, 3000));
    EXPECT_EQ(o.komorka(1, 3), "Kolacja");
    // The typed amount stays as typed, because it has not been saved and normalised.
    EXPECT_EQ(o.komorka(2, 3), "60");
    EXPECT_TRUE(o.panel->model().zmieniony());
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
}

TEST(PanelKosztow, ConsumptionPickListFillsTheDoubleClickedRow)
{
    Okno o;
    DefinicjeKonsumpcji d;
    d.pozycje[0] = {"Kawa", "6.50", "8"};
    d.pozycje[1] = {"Herbata", "5", "23"};
    ASSERT_TRUE(zapiszDefinicje(sciezkaDefinicji(o.drzewo.korzen()), d));
    o.kliknij("SpeedButton12");
    const QByteArray przed = o.drzewo.bajty("\\KOSZTY\\1027_konsumpcja_vat.dat");
    // Quantity applied to the picked item.
    o.w<QLineEdit>("ilekonsumcji")->setText("2");

    o.dwuklik(1, 3);
    QListWidget *lista = o.w<QListWidget>("lista_konsumcji");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->geometry(), QRect(8, 8, 433, 135));
    // One entry for each definition slot; an empty slot shows its blank name and price joined by a
    // space.
    ASSERT_EQ(lista->count(), 1001); // empty entries included
    EXPECT_EQ(lista->item(0)->text(), "Kawa 6.50");
    EXPECT_EQ(lista->item(2)->text(), " ");

    // Escape closes the list and fills nothing.
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(o.komorka(1, 3).isEmpty());

    o.dwuklik(1, 3);
    lista->scrollToItem(lista->item(0));
    const QPoint kawa = lista->visualItemRect(lista->item(0)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, kawa);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, kawa);
    EXPECT_FALSE(lista->isVisible());
    // 6.50 × 2 = 13.00, at the item's rate of 8.
    EXPECT_EQ(o.komorka(1, 3), "Kawa (X2)");
    EXPECT_EQ(o.komorka(2, 3), "   13.00");
    EXPECT_EQ(o.komorka(3, 3), " 8.00");
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_konsumpcja_vat.dat"), przed); // nothing written until the save

    o.w<QLineEdit>("ilekonsumcji")->setText("0.5");
    o.dwuklik(1, 4);
    // Picks index 1 directly, which is Herbata: 5 × 0.5 = 2.50 at 23.
    o.panel->lista_konsumcjiDblClick(1);
    EXPECT_EQ(o.komorka(1, 4), "Herbata (X0.5)");
    EXPECT_EQ(o.komorka(2, 4), "    2.50");
    EXPECT_EQ(o.komorka(3, 4), "23.00");

    // In any other view the double-click opens no list (the lines picked are dropped on leaving).
    o.dialogi.nie();
    o.kliknij("SpeedButton11");
    o.dwuklik(1, 2);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(o.dialogi.pokazane, QStringList{QStringLiteral("pytanie: Zapisać zmiany kosztów ?")});
}

TEST(PanelKosztow, PickListWithoutDefinitionsFileShowsErrorAndStaysEmpty)
{
    Okno o;
    o.kliknij("SpeedButton12");
    // With no definitions file the list still opens, stays empty, and one error is shown.
    o.dwuklik(1, 1);
    QListWidget *lista = o.w<QListWidget>("lista_konsumcji");
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->count(), 0);
    ASSERT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(o.dialogi.pokazane[0].startsWith("blad: "));
}

TEST(PanelKosztow, SummaryCountsEveryRate)
{
    Okno o;
    // Every ledger must be zero-filled to RozmiarRejestru bytes.
    ASSERT_TRUE(o.panel->PokazKosztyPobytu()); // creates the six ledgers, then the summary
    for (int kod = 1; kod <= LiczbaKategorii; ++kod)
        EXPECT_EQ(QFileInfo(o.plik(kod)).size(), RozmiarRejestru);
    o.zapiszRejestr(Konsumpcja, rejestr({{"Obiad", "  100.00", " 8.00"}}));
    o.zapiszRejestr(Transport, rejestr({{"a", "    1.00", "23.00"}, {"b", "    1.00", "23.00"}, {"c", "    1.00", "23.00"}}));
    o.zapiszRejestr(Internet, rejestr({{"Wi-Fi", "   50.00", " 5.00"}, {"Kabel", "   10.00", ""}}));
    // A negative line cuts the 8% brutto group but gives no VAT in its row.
    o.zapiszRejestr(Inne, rejestr({{"Zwrot", "  -20.00", " 8.00"}}));
    o.kliknij("SpeedButton16");
    o.kliknij("SpeedButton13");

    EXPECT_EQ(o.panel->widok(), PanelKosztow::WidokPodsumowania);
    EXPECT_EQ(o.w<QLabel>("Label23")->text(), "Podsumowanie");
    EXPECT_TRUE(o.wlaczony("SpeedButton21"));
    EXPECT_TRUE(o.wlaczony("SpeedButton26"));
    EXPECT_TRUE(o.wlaczony("SpeedButton25"));
    EXPECT_FALSE(o.wlaczony("SpeedButton17"));
    EXPECT_FALSE(o.w<QLineEdit>("ilekonsumcji")->isVisible());
    // VAT per row is brutto × rate / (100 + rate), for example 100 × 8 / 108 = 7.41 and 50 × 5 /
    // 105 = 2.38; a line with no rate counts at 0.
    const QStringList oczekiwane[] = {
        {"Grupa kosztów", "Suma", "Vat [PLN]"},
        {"Konsumpcja", "  100.00", "   7.41"},
        {"Transport", "    3.00", "   0.56"},
        {"Sala konferencyjna", "    0.00", "   0.00"},
        {"Internet", "   60.00", "   2.38"},
        {"Serwis kawowy", "    0.00", "   0.00"},
        {"Inne", "  -20.00", "   0.00"},
        {"", "", ""},
    };
    for (int r = 0; r <= 7; ++r)
        EXPECT_EQ(QStringList({o.komorka(1, r), o.komorka(2, r), o.komorka(3, r)}), oczekiwane[r]) << r;
    EXPECT_TRUE(o.komorka(1, 500).isEmpty());
    // 100 + 3 + 60 - 20 = 143.00; the VAT total 7.41 + 0.56 + 2.38 gives 10.35.
    EXPECT_EQ(o.tekst("sumakosztow"), "      143.00");
    EXPECT_EQ(o.tekst("sumakosztowvat"), "  10.35");

    const Podsumowanie &p = o.panel->podsumowanie();
    EXPECT_DOUBLE_EQ(p.kategorie[0].vat(), 7.41);
    EXPECT_DOUBLE_EQ(p.kategorie[1].suma(), 3.0);
    // Brutto is grouped by rate in hundredths of a percent; 8% nets Obiad and Zwrot to 80.
    EXPECT_EQ(p.razem, (BruttoWgStawek{{0, 10}, {500, 50}, {800, 80}, {2300, 3}}));
    EXPECT_EQ(o.panel->sumaKategoriiTekst(Konsumpcja), "  100.00");

    // This button's view shows 60.00, the same sum as the Internet row.
    o.kliknij("SpeedButton10"); // the category view shows the same sum
    EXPECT_EQ(o.tekst("sumakosztow"), "       60.00");
}

TEST(PanelKosztow, SummaryStopsAtAMissingLedger)
{
    Okno o;
    ASSERT_TRUE(utworzRejestryPobytu(o.drzewo.korzen(), Klucz));
    o.zapiszRejestr(Transport, rejestr({{"Taxi", "  123.00", "23.00"}}));
    // The summary reads the ledgers in order and stops at the first one it cannot open.
    ASSERT_TRUE(QFile::remove(o.plik(Kawa)));
    EXPECT_FALSE(o.panel->SpeedButton13Click());
    ASSERT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_TRUE(o.dialogi.pokazane[0].contains("1027_kawa_vat.dat"));
    EXPECT_EQ(o.komorka(2, 2), "  123.00");
    // The VAT column shows 123 × 23 / 123 = 23.00 for Transport.
    EXPECT_EQ(o.komorka(3, 2), "  23.00");
    EXPECT_EQ(o.komorka(1, 4), "Internet");
    // Rows after the last ledger it read stay empty, and neither total is filled.
    EXPECT_TRUE(o.komorka(1, 5).isEmpty());
    EXPECT_TRUE(o.tekst("sumakosztow").isEmpty());
    EXPECT_TRUE(o.tekst("sumakosztowvat").isEmpty());
    EXPECT_TRUE(o.wlaczony("SpeedButton21"));
    EXPECT_FALSE(QFile::exists(o.plik(Kawa))); // the summary creates no ledger
}

TEST(PanelKosztow, ShowingAStayCreatesOnlyMissingLedgersAndCashButtonsSignal)
{
    Okno o;
    const RejestrKosztow r = rejestr({{"Kawa (X1)", "    6.50", " 8.00"}});
    o.zapiszRejestr(Konsumpcja, r);
    ASSERT_TRUE(o.panel->PokazKosztyPobytu());
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_konsumpcja_vat.dat"), doBajtow(r));
    // Only missing ledgers are created, zero-filled; an existing one keeps its bytes.
    EXPECT_EQ(o.drzewo.bajty("\\KOSZTY\\1027_inne_vat.dat"), QByteArray(RozmiarRejestru, '\0'));
    // The summary's row 1 is Konsumpcja, whose sum is the one line of 6.50.
    EXPECT_EQ(o.komorka(2, 1), "    6.50");

    QSignalSpy rozliczenie(o.panel, &PanelKosztow::rozliczenie), kp(o.panel, &PanelKosztow::kp),
        kw(o.panel, &PanelKosztow::kw);
    o.kliknij("SpeedButton21");
    o.kliknij("SpeedButton26");
    o.kliknij("SpeedButton25");
    // Each cash button emits its own signal exactly once.
    EXPECT_EQ(rozliczenie.count(), 1);
    EXPECT_EQ(kp.count(), 1);
    EXPECT_EQ(kw.count(), 1);
}
