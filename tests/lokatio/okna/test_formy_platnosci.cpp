/*
 * Tests check the payment forms kept in \DANE\formyplatnosci.dat: the default file is written only
 * when none exists, the list is edited in the notepad window, and an editable combo reloads and
 * sorts its items each time it gains focus. Sorting follows Polish order without regard to case,
 * and every line counts, empty ones included. The Formularz fixture puts a second field beside the
 * combo, so that moving focus away and back counts as entering the field again. A missing file on
 * entry shows an error and leaves the field as it was, and opening a base lists the forms in the
 * same order.
 */
#include "common/cp1250.h"
#include "common/okna/notatnik.h"
#include "lokatio/okna/formy_platnosci.h"
#include "lokatio/okna/otwarcia.h"
#include "okno_bazy.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Lists the combo's items, not its edit text.
QStringList pozycje(const QComboBox *c)
{
    QStringList p;
    for (int i = 0; i < c->count(); ++i)
        p << c->itemText(i);
    return p;
}

// The stay form's field with something else to take the focus from.
struct Formularz {
    // okno is the Qt parent of both fields, so they are deleted with it.
    QWidget okno;
    QLineEdit *inne = new QLineEdit(&okno);
    QComboBox *combo = new QComboBox(&okno);
    explicit Formularz(const QString &korzen)
    {
        combo->setObjectName("formaplatnosci");
        combo->setEditable(true);
        auto *u = new QVBoxLayout(&okno);
        u->addWidget(inne);
        u->addWidget(combo);
        // The root is captured by value, so the callback stays valid after the constructor
        // returns.
        podlaczFormyPlatnosci(combo, [korzen] { return korzen; });
        // The window must be shown and active for focus changes to produce focus events, and
        // processEvents delivers them before the test goes on.
        okno.show();
        okno.activateWindow();
        inne->setFocus();
        QApplication::processEvents();
    }
    // Moving the focus out first makes each call a fresh entry, even when the combo already had
    // focus.
    void wejdz()
    {
        inne->setFocus();
        QApplication::processEvents();
        combo->setFocus();
        QApplication::processEvents();
    }
};
} // namespace

TEST(FormyPlatnosci, DefaultFileCreatedOnlyWhenMissing)
{
    DrzewoDanych drzewo;
    ASSERT_TRUE(utworzFormyPlatnosciGdyBrak(drzewo.korzen()));
    // The default file holds three forms, CRLF-ended and encoded in CP1250.
    EXPECT_EQ(drzewo.bajty("\\DANE\\formyplatnosci.dat"), doCp1250(QStringLiteral("Gotówka\r\nPrzelew\r\nKarta\r\n")));
    drzewo.zapisz("\\DANE\\formyplatnosci.dat", "Przelew\r\n");
    // An existing file is left exactly as it was.
    ASSERT_TRUE(utworzFormyPlatnosciGdyBrak(drzewo.korzen()));
    EXPECT_EQ(drzewo.bajty("\\DANE\\formyplatnosci.dat"), "Przelew\r\n");
    // Creation fails in a tree built with false, and the function reports it.
    EXPECT_FALSE(utworzFormyPlatnosciGdyBrak(DrzewoDanych(false).korzen()));
}

TEST(FormyPlatnosci, EditedInNotepadAndOfferedSortedOnEntry)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    ASSERT_TRUE(utworzFormyPlatnosciGdyBrak(drzewo.korzen()));
    const Sesja sesja(drzewo.korzen());
    Tlogowania_f notatnik(sesja, [&drzewo](QString &k) {
        k = drzewo.korzen();
        return true;
    });
    Edytorformpatnoci1Click(notatnik);
    EXPECT_EQ(notatnik.windowTitle(), QStringLiteral("Definiowanie form płatności"));
    auto *memo = notatnik.findChild<QPlainTextEdit *>("Memo1");
    // CRLF lines appear as plain lines, with no empty line after the last one.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Gotówka\nPrzelew\nKarta"));
    memo->appendPlainText("Voucher");
    // Saving through SpeedButton4 is what puts "Voucher" into the file read below.
    QTest::mouseClick(notatnik.findChild<QPushButton *>("SpeedButton4"), Qt::LeftButton);

    Formularz f(drzewo.korzen());
    f.combo->setEditText("przelew 14 dni");
    f.wejdz();
    ASSERT_TRUE(f.combo->hasFocus());
    EXPECT_EQ(pozycje(f.combo), QStringList({QStringLiteral("Gotówka"), "Karta", "Przelew", "Voucher"}));
    EXPECT_EQ(f.combo->currentText(), "przelew 14 dni"); // the field keeps its text

    // Every line counts, empty ones too, in Polish order without regard to case.
    drzewo.zapisz("\\DANE\\formyplatnosci.dat", doCp1250(QStringLiteral("karta\r\n\r\nŁatwa płatność\r\nLeasing\r\nZaliczka\r\n")));
    f.wejdz();
    // The empty line sorts first, and Ł follows L, as Polish order requires.
    EXPECT_EQ(pozycje(f.combo), QStringList({"", "karta", "Leasing", QStringLiteral("Łatwa płatność"), "Zaliczka"}));
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST(FormyPlatnosci, MissingFileOnEntryShowsErrorAndKeepsTheField)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    Formularz f(drzewo.korzen());
    f.combo->addItem("Karta");
    f.combo->setEditText("Gotówka");
    f.wejdz();
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: "));
    EXPECT_EQ(f.combo->currentText(), QStringLiteral("Gotówka"));
    // No file exists on entry, and none is created there; the old items stay.
    EXPECT_EQ(pozycje(f.combo), QStringList({"Karta"}));
}

TEST_F(OknoBazy, FormyPlatnosciPoOtwarciuBazyWPorzadkuPolskim)
{
    // Opening a base lists the forms in the same Polish order as entering the field does, once each.
    drzewo.zapisz("\\DANE\\formyplatnosci.dat",
                  doCp1250(QStringLiteral("Zaliczka\r\nŁatwa płatność\r\nLeasing\r\nkarta\r\n")));
    uruchom();
    const QStringList oczekiwane{"karta", "Leasing", QStringLiteral("Łatwa płatność"), "Zaliczka"};
    EXPECT_EQ(pozycje(w<QComboBox>("formaplatnosci")), oczekiwane);
    menu("Archiwa1");
    menu("Bazaapartamentw1");
    // Switching to the archives and back fills the list again without adding each form twice.
    EXPECT_EQ(pozycje(w<QComboBox>("formaplatnosci")), oczekiwane);
}
