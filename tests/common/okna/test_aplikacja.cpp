/*
 * Checks that, once przygotujAplikacje has prepared the application, the Yes and No buttons of a
 * standard message box read in Polish.
 */
#include "common/okna/aplikacja.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Aplikacja, StandardButtonsReadInPolish)
{
    przygotujAplikacje(*qApp);
    QMessageBox m(QMessageBox::Question, "Pytanie", "Koniec pracy ?", QMessageBox::Yes | QMessageBox::No);
    // The ampersand marks a keyboard mnemonic and may sit anywhere in the label, so it is removed
    // before comparing.
    EXPECT_EQ(m.button(QMessageBox::Yes)->text().remove('&'), QString("Tak"));
    EXPECT_EQ(m.button(QMessageBox::No)->text().remove('&'), QString("Nie"));
}
