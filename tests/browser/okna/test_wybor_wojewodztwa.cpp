// The voivodeship picker: Polish order, placement, double-click, giving up.
#include "browser/okna/wybor_wojewodztwa.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Polish order puts "łódzkie" after "lubuskie" and "śląskie", "świętokrzyskie" after "pomorskie",
// where a plain code-point sort would move them to the end.
TEST(WyborWojewodztwa, SzesnascieNazwWPolskimPorzadku)
{
    EXPECT_EQ(wojewodztwaPosortowane(),
              (QStringList{"dolnośląskie", "kujawsko-pomorskie", "lubelskie", "lubuskie", "łódzkie", "małopolskie",
                           "mazowieckie", "opolskie", "podkarpackie", "podlaskie", "pomorskie", "śląskie",
                           "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie"}));
}

// Members are built in declaration order, so the window and the line edit exist before the picker
// is given them.
class Wybor : public ::testing::Test {
protected:
    QWidget okno;
    QLineEdit *pole = new QLineEdit(&okno);
    WyborWojewodztwa wybor{&okno, pole};

    void SetUp() override
    {
        okno.resize(600, 700);
        okno.show();
        // A known earlier text lets each test tell whether the picker wrote anything.
        pole->setText(QStringLiteral("poprzednie"));
    }
    QFrame *panel() const { return okno.findChild<QFrame *>("Panel17"); }
    QListWidget *lista() const { return okno.findChild<QListWidget *>("listaw"); }
    // A single click selects the item first, then a double-click lands at the same point.
    void dwuklik(const QString &nazwa) const
    {
        const auto it = lista()->findItems(nazwa, Qt::MatchExactly);
        ASSERT_EQ(it.size(), 1);
        const QPoint p = lista()->visualItemRect(it[0]).center();
        QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, {}, p);
    }
};

TEST_F(Wybor, PokazUstawiaMiejsceITrybIWypelniaListeRazJeden)
{
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(wybor.trybWyboru(), 0);
    wybor.pokaz(QRect(16, 16, 321, 593));
    // The panel is shown, closed and shown again: 16 lines afterwards show the list is filled
    // once, not once per showing.
    wybor.SpeedButton8Click();
    wybor.pokaz(QRect(16, 16, 321, 593));
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->geometry(), QRect(16, 16, 321, 593));
    EXPECT_EQ(wybor.trybWyboru(), 1);
    ASSERT_EQ(lista()->count(), 16);
    EXPECT_EQ(lista()->item(0)->text(), "dolnośląskie");
    EXPECT_EQ(lista()->item(15)->text(), "zachodniopomorskie");
}

TEST_F(Wybor, DwuklikNaNazwieWpisujeJaIZamyka)
{
    wybor.pokaz(QRect(8, 32, 441, 433));
    dwuklik("mazowieckie");
    EXPECT_EQ(pole->text(), "mazowieckie");
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(Wybor, ZaniechajZostawiaPoprzedniTekst)
{
    wybor.pokaz(QRect(8, 32, 441, 433));
    okno.findChild<QPushButton *>("SpeedButton8")->click();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(pole->text(), "poprzednie");
}

TEST_F(Wybor, DwuklikBezZaznaczonejLiniiNicNieBierzeIListaZostaje)
{
    wybor.pokaz(QRect(8, 32, 441, 433));
    lista()->clearSelection();
    // Below the last name: the empty part of the list.
    const QPoint pusto(10, lista()->viewport()->height() - 5);
    ASSERT_EQ(lista()->itemAt(pusto), nullptr);
    QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, {}, pusto);
    // The handler is also called directly, so it runs even if the double-click on empty space
    // never reaches it; with no selected line it takes nothing and keeps the panel open.
    wybor.listawDblClick();
    EXPECT_EQ(pole->text(), "poprzednie");
    EXPECT_TRUE(panel()->isVisible());
}
