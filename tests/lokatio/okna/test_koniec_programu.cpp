// The end of the program: "&Koniec" and "&Wyjście z programu" answered "Tak" end the event loop with
// status 0 once the window has faded, in the window and in the real program driven by keyboard.
#include "okno_bazy.h"
#include "support/klient_vnc.h"

#include <QCoreApplication>
#include <QTimer>

TEST_F(OknoBazy, KoniecIWyjscieKonczaPetleZdarzenZeStatusemZero)
{
    for (const char *sposob : {"BitBtn6", "Wyjciezprogramu1"}) {
        uruchom();
        okno->show();
        dialogi.tak();
        const int status = petlaPo([this, sposob] {
            if (QString(sposob) == "BitBtn6")
                kliknij(sposob);
            else
                menu(sposob);
        });
        EXPECT_EQ(status, 0) << sposob;
        EXPECT_FALSE(okno->isVisible());
        EXPECT_LE(okno->windowOpacity(), 10 / 255.0 + 1e-3) << "faded out first";
    }
    // "Nie" keeps the program running.
    uruchom();
    okno->show();
    dialogi.nie();
    EXPECT_EQ(petlaPo([this] {
                  kliknij("BitBtn6");
                  QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
              }),
              7);
    EXPECT_TRUE(okno->isVisible());
}

TEST(KoniecProgramu, LokatioKonczySieZeStatusemZeroPoKlawiszach)
{
    // The real program on a screen of its own; keys go in as a user at the screen types them. The main
    // window is up once the base is open.
    sprawdzKoniecZKlawiatury(QCoreApplication::applicationDirPath() + "/lokatio", "\\DANE\\formyplatnosci.dat");
}
