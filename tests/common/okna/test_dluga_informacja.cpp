// The notice for a text of any length: whole, wrapped, scrolling, in a window of bounded size.
#include "common/okna/dluga_informacja.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

TEST(DlugaInformacja, ALineOfAnyLengthWrapsAndScrollsInABoundedWindow)
{
    // One word of over sixteen thousand characters with no space to break at; the view must still
    // wrap it rather than scroll sideways.
    const QString bezSpacji = QStringLiteral("Pobierz aktualną wersje programu ") + QString(16 * 1024, u'x');
    QString slowa;
    // Many short words that add up to the same length, so wrapping at spaces gives a tall text.
    while (slowa.size() < 16 * 1024)
        slowa += QStringLiteral("Lokatio 1.15 poprawia wydruki kopert i rozliczeń. ");
    const QString krotki = QStringLiteral("Posiadasz aktualną wersje programu.");
    for (const QString &tekst : {bezSpacji, slowa, krotki}) {
        std::unique_ptr<QDialog> okno(oknoDlugiejInformacji(QStringLiteral("Informacja"), tekst));
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Informacja"));
        // The margins allow for the window frame and the button row around the text area.
        EXPECT_LE(okno->width(), SzerokoscDlugiejInformacji + 60) << tekst.size();
        EXPECT_LE(okno->height(), WysokoscDlugiejInformacji + 100) << tekst.size();
        const auto *pole = okno->findChild<QPlainTextEdit *>(QStringLiteral("tekst"));
        ASSERT_NE(pole, nullptr);
        EXPECT_EQ(pole->toPlainText(), tekst); // shown whole
        // A horizontal maximum of zero means no line is wider than the view, which holds even for
        // the text without spaces.
        EXPECT_EQ(pole->horizontalScrollBar()->maximum(), 0) << tekst.size(); // every line wraps
        // Only the short text fits without a vertical scroll bar.
        if (tekst == krotki)
            EXPECT_EQ(pole->verticalScrollBar()->maximum(), 0);
        else
            EXPECT_GT(pole->verticalScrollBar()->maximum(), 0) << tekst.size(); // the rest scrolls
        QPushButton *ok = okno->findChild<QPushButton *>(QStringLiteral("ok"));
        ASSERT_NE(ok, nullptr);
        // The OK button must lie wholly inside the window, so the bounded size never pushes it
        // off.
        EXPECT_TRUE(okno->rect().contains(QRect(ok->mapTo(okno.get(), QPoint()), ok->size())));
        // Return triggers the default button, which accepts and hides the dialog.
        QTest::keyClick(okno.get(), Qt::Key_Return);
        EXPECT_EQ(okno->result(), QDialog::Accepted);
        EXPECT_FALSE(okno->isVisible());
    }
}
