// Screen readers announce the kitchen's window and its contact card as windows with their titles.
#include "okno_kuchni.h"

#include <QAccessible>

TEST(KuchniaDlaCzytnika, TheMainWindowAndTheCardAreWindows)
{
    Kuchnia o;
    o.start();
    for (QWidget *okno : {static_cast<QWidget *>(&o.k()), static_cast<QWidget *>(&o.okna->wizytowka)}) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(okno);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::Window) << okno->objectName().toStdString();
        EXPECT_EQ(i->text(QAccessible::Name), okno->windowTitle()) << okno->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&o.k())->text(QAccessible::Name),
              QStringLiteral("Konsumpcja - moduł kuchenny"));
}
