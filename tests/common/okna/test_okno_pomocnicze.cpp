// Screen readers see the auxiliary windows, and any window marked so, as windows with their titles.
#include "common/okna/okno_pomocnicze.h"
#include "common/okna/wizytowka.h"

#include <QAccessible>
#include <gtest/gtest.h>

TEST(OknoPomocnicze, ScreenReadersAnnounceAWindowWithItsTitle)
{
    Tform3 karta(QStringLiteral("Powrót"), 349, Qt::darkGray);
    QWidget zwykle;
    zwykle.setWindowTitle(QStringLiteral("Zwykłe"));
    QWidget oznaczone;
    oglosJakoOkno(oznaczone);
    oznaczone.setWindowTitle(QStringLiteral("Moduł"));
    QWidget dziecko(&oznaczone); // a panel inside stays a panel
    for (QWidget *w : {static_cast<QWidget *>(&karta), &oznaczone}) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::Window) << w->windowTitle().toStdString();
        EXPECT_EQ(i->text(QAccessible::Name), w->windowTitle());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&karta)->text(QAccessible::Name), QStringLiteral("Wizytówka"));
    EXPECT_NE(QAccessible::queryAccessibleInterface(&zwykle)->role(), QAccessible::Window);
    EXPECT_NE(QAccessible::queryAccessibleInterface(&dziecko)->role(), QAccessible::Window);
}
