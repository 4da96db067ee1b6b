// The start of lokatio as main() runs it: the main window is made and shown first, the other windows
// right after its first painting, or before the first input that reaches the program if that is sooner.
#include "lokatio/okna/okna.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
int oknaPomocnicze()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<OknoPomocnicze *>(w) != nullptr;
    return n;
}
} // namespace

TEST(StartLokatio, OtherWindowsFollowTheFirstPaintingOrTheFirstInput)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    constexpr auto PoMalowaniu = OknaLokatio::Pozostale::PoPierwszymMalowaniu;
    {
        OknaLokatio program(nullptr, PoMalowaniu);
        ASSERT_TRUE(program.gotowe());
        EXPECT_EQ(oknaPomocnicze(), 0);
        EXPECT_FALSE(drzewo.istnieje("\\ADMINI\\firma.dat"));
        program.baza.show();
        EXPECT_TRUE(QTest::qWaitFor([] { return oknaPomocnicze() == 8; }));
        EXPECT_TRUE(drzewo.istnieje("\\ADMINI\\firma.dat")); // the company data window's creation
        program.baza.findChild<QAction *>("Historiauruchomie1")->trigger();
        EXPECT_TRUE(program.pozostale().historia.isVisible());
        dialogi.tak();
        program.baza.findChild<QPushButton *>("BitBtn6")->click();
    }
    EXPECT_EQ(oknaPomocnicze(), 0);
    OknaLokatio program(nullptr, PoMalowaniu);
    QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&program.baza, &klawisz);
    EXPECT_EQ(oknaPomocnicze(), 8);
    EXPECT_EQ(dialogi.pokazane, QStringList{"pytanie: Koniec pracy ?"});
}
