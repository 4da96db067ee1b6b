// Two programs at once on one data tree, as separate processes: the kitchen books while lokatio keeps
// saving the same consumption ledger, and no line is lost. And the kitchen's "Koniec" ends its process.
#include "common/plik_rejestru.h"
#include "okno_kuchni.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

using namespace koszty;

namespace {
QString pomocnik() { return QCoreApplication::applicationDirPath() + "/kuchnia_dwa_programy"; }
} // namespace

TEST(DwaProgramy, EveryLineTheKitchenBooksSurvivesLokatioSavingTheSameLedger)
{
    Kuchnia o; // only its tree: the programs run as processes of their own
    o.zapiszBaze({pobyt("1027", "12", "Kowalski", "Jan")});
    o.zapiszDefinicje({{"Kawa", "6.50", "8"}});
    o.zapiszRejestr("1027", {{"Nocleg - dopłata", "   20.00", " 8.00"}});

    QProcess lokatio;
    lokatio.start(pomocnik(), {"lokatio", o.drzewo.korzen(), "1027"});
    ASSERT_TRUE(lokatio.waitForStarted(10000));
    ASSERT_TRUE(lokatio.waitForReadyRead(30000)) << "lokatio's view did not open";
    ASSERT_TRUE(lokatio.readLine().startsWith("gotowy"));

    constexpr int Ile = 50;
    QProcess kuchnia;
    kuchnia.start(pomocnik(), {"kuchnia", o.drzewo.korzen(), QString::number(Ile)});
    ASSERT_TRUE(kuchnia.waitForFinished(180000));
    const QByteArray raportKuchni = kuchnia.readAllStandardOutput() + kuchnia.readAllStandardError();
    EXPECT_EQ(kuchnia.exitCode(), 0) << raportKuchni.toStdString();

    o.drzewo.zapisz("stop", "1");
    ASSERT_TRUE(lokatio.waitForFinished(30000));
    const QByteArray raportLokatio = lokatio.readAll() + lokatio.readAllStandardError();
    const QList<QByteArray> liczby = raportLokatio.simplified().split(' ');
    ASSERT_GE(liczby.size(), 4) << raportLokatio.toStdString();
    EXPECT_GT(liczby[1].toInt(), 0) << "lokatio saved while the kitchen booked: " << raportLokatio.toStdString();

    // Every booked line is in the ledger once, beside the line lokatio's grid held from the start.
    RejestrKosztow r;
    ASSERT_TRUE(PlikRejestru(o.plikRejestru("1027")).czytaj(r));
    QStringList opisy;
    for (const LiniaKosztu &l : r.linie)
        if (l.uzywana())
            opisy.append(l.opis);
    EXPECT_EQ(opisy.size(), Ile + 1) << opisy.join(", ").toStdString();
    EXPECT_EQ(opisy.count(QStringLiteral("Nocleg - dopłata")), 1);
    for (int i = 1; i <= Ile; ++i)
        EXPECT_EQ(opisy.count(QStringLiteral("Kawa (X %1)").arg(i)), 1) << i;
    EXPECT_FALSE(o.drzewo.istnieje("\\KOSZTY\\1027_konsumpcja_vat.dat.lck"));
}

TEST(DwaProgramy, KoniecEndsTheKitchenProcessWithStatus0)
{
    Kuchnia o;
    QProcess kuchnia;
    kuchnia.start(pomocnik(), {"koniec", o.drzewo.korzen()});
    ASSERT_TRUE(kuchnia.waitForFinished(30000)) << "the process is still running after the fade";
    EXPECT_EQ(kuchnia.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kuchnia.exitCode(), 0) << kuchnia.readAllStandardError().toStdString();
    EXPECT_EQ(o.drzewo.bajty("\\ADMINI\\firma.dat").size(), 306);
}
