// The end of the guest base: "&Koniec" and "&Wyjście z programu" answered "Tak" end the event loop with
// status 0 once the window has faded, in the window and in the real program driven by keyboard.
#include "okno_gosci.h"
#include "support/klient_vnc.h"

#include "common/okna/aplikacja.h"
#include "klienci/okna/okna.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {
int petlaPo(const std::function<void()> &akcja)
{
    QTimer::singleShot(0, akcja);
    QTimer straznik;
    straznik.setSingleShot(true);
    QObject::connect(&straznik, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    straznik.start(15000);
    return QCoreApplication::exec();
}
} // namespace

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
    const QString program = QCoreApplication::applicationDirPath() + "/klienci";
    const QList<QList<std::pair<quint32, quint32>>> sposoby = {
        {{'k', ProgramPrzezVnc::Alt}, {ProgramPrzezVnc::Return, 0}},
        {{'b', ProgramPrzezVnc::Alt}, {'w', 0}, {ProgramPrzezVnc::Return, 0}},
    };
    for (const auto &klawisze : sposoby) {
        DrzewoDanych drzewo;
        ProgramPrzezVnc p(program, drzewo.korzen());
        ASSERT_TRUE(p.polacz()) << "the program's screen did not come up";
        for (int i = 0; i < 200 && !drzewo.istnieje("\\DANE\\persona.dat"); ++i)
            QThread::msleep(50);
        QThread::msleep(1500);
        bool koniec = false;
        for (int proba = 0; proba < 4 && !koniec; ++proba) {
            for (const auto &[klawisz, modyfikator] : klawisze)
                modyfikator ? p.nacisnij(klawisz, {modyfikator}) : p.nacisnij(klawisz);
            koniec = p.czekajNaKoniec(5000);
            if (!koniec)
                p.nacisnij(ProgramPrzezVnc::Escape);
        }
        ASSERT_TRUE(koniec) << "the program is still running";
        EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.proces().exitCode(), 0);
    }
}
