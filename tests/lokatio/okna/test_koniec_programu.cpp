// The end of the program: "&Koniec" and "&Wyjście z programu" answered "Tak" end the event loop with
// status 0 once the window has faded, in the window and in the real program driven by keyboard.
#include "okno_bazy.h"
#include "support/klient_vnc.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {
// Runs the event loop with the action started in it; the status the loop ended with, or -1 when the
// action left it running.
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
    // The real program on a screen of its own; keys go in as a user at the screen types them:
    // Alt+K ("&Koniec") and Enter ("Tak"), or Alt+B, W ("&Baza" > "&Wyjście z programu") and Enter.
    const QString program = QCoreApplication::applicationDirPath() + "/lokatio";
    const QList<QList<std::pair<quint32, quint32>>> sposoby = {
        {{'k', ProgramPrzezVnc::Alt}, {ProgramPrzezVnc::Return, 0}},
        {{'b', ProgramPrzezVnc::Alt}, {'w', 0}, {ProgramPrzezVnc::Return, 0}},
    };
    for (const auto &klawisze : sposoby) {
        DrzewoDanych drzewo;
        ProgramPrzezVnc p(program, drzewo.korzen());
        ASSERT_TRUE(p.polacz()) << "the program's screen did not come up";
        // The main window is shown once the base is open.
        for (int i = 0; i < 200 && !drzewo.istnieje("\\DANE\\formyplatnosci.dat"); ++i)
            QThread::msleep(50);
        QThread::msleep(1500);
        bool koniec = false;
        for (int proba = 0; proba < 4 && !koniec; ++proba) {
            for (const auto &[klawisz, modyfikator] : klawisze)
                modyfikator ? p.nacisnij(klawisz, {modyfikator}) : p.nacisnij(klawisz);
            koniec = p.czekajNaKoniec(5000);
            if (!koniec) // something went unseen: close whatever is open, then again
                p.nacisnij(ProgramPrzezVnc::Escape);
        }
        ASSERT_TRUE(koniec) << "the program is still running";
        EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.proces().exitCode(), 0);
    }
}
