// The end of the guest base: "&Koniec" and "&Wyjście z programu" answered "Tak" end the event loop with
// status 0 once the window has faded, in the window and in the real program driven by keyboard.
#include "okno_gosci.h"
#include "support/klient_vnc.h"

#include "common/okna/aplikacja.h"
#include "klienci/okna/okna.h"

#include <QCoreApplication>
#include <QTimer>

TEST_F(OknoGosci, KoniecIWyjscieKonczaPetleZdarzenZeStatusemZero)
{
    for (const char *sposob : {"BitBtn6", "Wyjciezprogramu1"}) {
        otworz();
        okno->show();
        dialogi.tak();
        const int status = petlaPo([this, sposob] {
            if (QString(sposob) == "BitBtn6")
                klik(sposob);
            else
                menu(sposob);
        });
        EXPECT_EQ(status, 0) << sposob;
        EXPECT_FALSE(okno->isVisible());
    }
}

TEST_F(OknoGosci, KoniecKonczyProgramTakzeGdyNotatnikJestOtwarty)
{
    // Another window still open (the notepad) does not keep the program running.
    OknaKlientow okna;
    pokazNaSrodku(okna.baza);
    okna.baza.findChild<QAction *>("Notatnik1")->trigger();
    ASSERT_TRUE(okna.notatnik.isVisible());
    dialogi.tak();
    EXPECT_EQ(petlaPo([&okna] { okna.baza.findChild<QPushButton *>("BitBtn6")->click(); }), 0);
    EXPECT_FALSE(okna.baza.isVisible());
}

TEST(KoniecProgramu, KlienciKonczySieZeStatusemZeroPoKlawiszach)
{
    // The real program on a screen of its own; keys go in as a user at the screen types them. The main
    // window is up once the base is open.
    sprawdzKoniecZKlawiatury(QCoreApplication::applicationDirPath() + "/klienci", "\\DANE\\persona.dat");
}
