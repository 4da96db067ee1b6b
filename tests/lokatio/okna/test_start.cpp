// The start of lokatio as main() runs it: the first list is built ahead, the main window is made and
// shown first; the company data and notepad windows, the files the others lay down and the first list's
// file come right after its first painting, or before the first input that reaches the program if that
// is sooner; every other window is made at its first need.
#include "lokatio/okna/okna.h"
#include "lokatio/parametry_rejestru.h"
#include "okno_bazy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
int oknaPomocnicze()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<OknoPomocnicze *>(w) != nullptr;
    return n;
}
} // namespace

TEST(StartLokatio, OtherWindowsAndTheListFileFollowTheFirstPaintingOrTheFirstInputOrTheirFirstNeed)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    constexpr auto PoMalowaniu = OknaLokatio::Pozostale::PoPierwszymMalowaniu;
    const QByteArray baza = pobyt("1", "A1", "Nowak") + pobyt("2", "A2", "Kowal");
    drzewo.zapisz("\\DANE\\umowy_n.dat", baza);
    {
        OknaLokatio program(listaStartowa(drzewo.korzen()), PoMalowaniu);
        ASSERT_TRUE(program.gotowe());
        EXPECT_EQ(program.baza.przegladarka()->liczbaLinii(), 2);
        EXPECT_EQ(oknaPomocnicze(), 0);
        EXPECT_FALSE(drzewo.istnieje("\\ADMINI\\firma.dat"));
        EXPECT_FALSE(drzewo.istnieje("\\DANE\\umowy_n_lista.dat"));
        program.baza.show();
        EXPECT_TRUE(QTest::qWaitFor([] { return oknaPomocnicze() == 2; })); // company data, notepad
        EXPECT_TRUE(drzewo.istnieje("\\ADMINI\\firma.dat")); // the company data window's creation
        // What the windows made later lay down at their creation is there after the start all the same.
        EXPECT_EQ(drzewo.bajty("\\KOSZTY\\def_konsumpcja.dat").size(), 153153);
        EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n_lista.dat"), baza);
        program.baza.findChild<QAction *>("Historiauruchomie1")->trigger();
        EXPECT_EQ(oknaPomocnicze(), 3);
        EXPECT_TRUE(program.pozostale().historia().isVisible());
        // Made and started (its FormCreate) at its first need.
        EXPECT_TRUE(program.pozostale().historia().findChild<QLabel *>("Label6")->text().endsWith(" razy"));
        dialogi.tak();
        program.baza.findChild<QPushButton *>("BitBtn6")->click();
    }
    EXPECT_EQ(oknaPomocnicze(), 0);
    drzewo.zapisz("\\DANE\\umowy_n_lista.dat", "");
    OknaLokatio program(listaStartowa(drzewo.korzen()), PoMalowaniu);
    QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&program.baza, &klawisz);
    EXPECT_EQ(oknaPomocnicze(), 2);
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n_lista.dat"), baza);
    EXPECT_EQ(dialogi.pokazane, QStringList{"pytanie: Koniec pracy ?"});
}

// A network data root that cannot be reached ends the program before its main window is shown, and
// before any other window is made.
TEST(StartLokatio, UnreachableServerEndsTheStartBeforeTheMainWindow)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    QTemporaryDir serwer; // holds no ADMINI\siec.dat: not reachable
    UstawienieSieci u;
    u.tryb = 2;
    u.lokalna = drzewo.korzen();
    u.sieciowa = serwer.path();
    drzewo.zapisz("\\Admini\\siec.dat", u.doBajtow());
    dialogi.nie();
    OknaLokatio program(nullptr, OknaLokatio::Pozostale::PoPierwszymMalowaniu);
    EXPECT_FALSE(program.gotowe());
    EXPECT_FALSE(program.baza.isVisible());
    EXPECT_EQ(oknaPomocnicze(), 0);
    ASSERT_EQ(dialogi.pokazane.size(), 1) << dialogi.pokazane.join('\n').toStdString(); // the question only
    EXPECT_TRUE(dialogi.pokazane.first().startsWith("pytanie[Informacja]: Serwer baz danych nie jest dostępny."));
}
