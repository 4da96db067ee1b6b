// lokatio's "&Baza" → "Terminarz - Rezerwacje" starts the built kalendor with "Rezerwacja" in the data
// root: the program found the way lokatio looks for it, started as lokatio starts it, paints today's plan
// without loading the occupancy chart's libraries.
#include "../pomoc_kalendora.h"
#include "common/uruchamianie.h"
#include "lokatio/towarzyszace.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Uruchomienie, LokatioUruchamiaKalendorZRezerwacja)
{
    pomoc::Kalendarz k;
    const Polecenie p = polecenie(Towarzyszacy::Terminarz, RekordPobytu());
    const QString program = plikProgramu(p.program); // beside this program, then on PATH
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("LOKATIO_POMIAR_STARTU"), QStringLiteral("1")); // reports its first painting, ends
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    srodowisko.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files")); // every library loaded, on stderr
    proces.setProcessEnvironment(srodowisko);
    proces.setWorkingDirectory(k.korzen());
    proces.start(program, p.argumenty);
    ASSERT_TRUE(proces.waitForFinished(30000));
    EXPECT_EQ(proces.exitCode(), 0);
    EXPECT_TRUE(proces.readAllStandardOutput().contains("pierwsze_malowanie"));
    const QByteArray ladowane = proces.readAllStandardError();
    EXPECT_TRUE(ladowane.contains("libQt6Widgets")); // the trace is there
    EXPECT_FALSE(ladowane.contains("libQt6Charts"));
    EXPECT_FALSE(ladowane.contains("libkalendor_wykres"));
    EXPECT_EQ(p.argumenty, QStringList({"Rezerwacja"}));
}
