// The data root's "in use" lock between real processes: a program holding it keeps a restore out and
// is named; one killed lets go at once; a restore keeps programs out; a root with no place for the lock
// holds nothing.
#include "common/uzycie_korzenia.h"
#include "support/srodowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char *const ZmiennaKorzenia = "UZYCIE_KORZENIA_W";

QStringList plikiUzycia(const DrzewoDanych &d) { return QDir(d.sciezka("Admini")).entryList({"uzycie*"}, QDir::Files); }
} // namespace

// The child: a program on the data root, holding it until killed. Skipped in a normal run.
TEST(UzycieKorzenia, PotomekTrzyma)
{
    const QString korzen = qEnvironmentVariable(ZmiennaKorzenia);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the program started by ProgramTrzymaKorzenAPrzywracanieGoNazywa";
    std::unique_ptr<UzycieKorzenia> u;
    ASSERT_TRUE(UzycieKorzenia::wspolnie(korzen, "kuchnia", u).ok);
    ASSERT_TRUE(u);
    QFile(korzen + "/trzyma").open(QIODevice::WriteOnly);
    QThread::sleep(60);
}

TEST(UzycieKorzenia, ProgramTrzymaKorzenAPrzywracanieGoNazywa)
{
    DrzewoDanych drzewo;
    QProcess program;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(ZmiennaKorzenia, drzewo.korzen());
    program.setProcessEnvironment(e);
    program.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UzycieKorzenia.PotomekTrzyma"});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(czekajNa([&] { return drzewo.istnieje("trzyma"); }, 20000));

    // A second program shares the root; a restore is refused and told who holds it.
    std::unique_ptr<UzycieKorzenia> drugi, przywracanie;
    ASSERT_TRUE(UzycieKorzenia::wspolnie(drzewo.korzen(), "klienci", drugi).ok);
    Wynik w = UzycieKorzenia::wylacznie(drzewo.korzen(), "skrzyniak", przywracanie);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(przywracanie);
    EXPECT_TRUE(w.powod.contains(QStringLiteral("kuchnia – użytkownik ")) && w.powod.contains("klienci – ")
                && w.powod.contains(QStringLiteral("proces %1").arg(program.processId())))
        << w.powod.toStdString();
    EXPECT_EQ(UzycieKorzenia::ktoUzywa(drzewo.korzen()).size(), 2);

    // Killed, the program lets go at once; its leftover file is cleared by the one who holds the root.
    drugi.reset();
    program.kill();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(plikiUzycia(drzewo).size(), 2); // the lock and the killed program's file
    w = UzycieKorzenia::wylacznie(drzewo.korzen(), "skrzyniak (przywracanie kopii)", przywracanie);
    ASSERT_TRUE(w.ok) << w.powod.toStdString();
    ASSERT_TRUE(przywracanie);
    EXPECT_EQ(plikiUzycia(drzewo).size(), 2); // the lock and the restore's own file

    // While it restores, no program starts on the root.
    w = UzycieKorzenia::wspolnie(drzewo.korzen(), "lokatio", drugi);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains("trwa przywracanie kopii (skrzyniak (przywracanie kopii) – ")) << w.powod.toStdString();
    przywracanie.reset();
    EXPECT_TRUE(UzycieKorzenia::wspolnie(drzewo.korzen(), "lokatio", drugi).ok);
    EXPECT_EQ(plikiUzycia(drzewo), (QStringList{"uzycie.lck", QStringLiteral("uzycie_%1_%2.lck").arg(QSysInfo::machineHostName()).arg(::getpid())}));
    drugi.reset();
    EXPECT_EQ(plikiUzycia(drzewo), QStringList{"uzycie.lck"});
}

// The lock file made by another user (root's scheduled copy) with no right to write for the program's
// user: the program holds the root all the same, and a restore is refused.
TEST(UzycieKorzenia, PlikBlokadyInnegoUzytkownikaTezTrzyma)
{
    QProcess sprawdz;
    sprawdz.start("unshare", {"--user", "--map-root-user", "true"});
    if (!sprawdz.waitForFinished(10000) || sprawdz.exitCode() != 0)
        GTEST_SKIP() << "no user namespace here to be another user";
    DrzewoDanych drzewo;
    const QByteArray blokada = QFile::encodeName(drzewo.sciezka("Admini") + "/uzycie.lck");
    QFile(QFile::decodeName(blokada)).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chown(blokada.constData(), 4321, 4321), 0); // a user the program's namespace does not know
    ASSERT_EQ(::chmod(blokada.constData(), 0644), 0);
    QProcess program;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(ZmiennaKorzenia, drzewo.korzen());
    program.setProcessEnvironment(e);
    program.start("unshare", {"--user", "--map-root-user", QCoreApplication::applicationFilePath(),
                              "--gtest_filter=UzycieKorzenia.PotomekTrzyma"});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(czekajNa([&] { return drzewo.istnieje("trzyma") || program.state() == QProcess::NotRunning; }, 20000));
    std::unique_ptr<UzycieKorzenia> przywracanie;
    const Wynik w = UzycieKorzenia::wylacznie(drzewo.korzen(), "skrzyniak", przywracanie);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains(QStringLiteral("kuchnia – użytkownik "))) << w.powod.toStdString();
    program.kill();
    ASSERT_TRUE(program.waitForFinished());
}

TEST(UzycieKorzenia, BezMiejscaNaBlokadeNicNieTrzymaINiczegoNieBlokuje)
{
    DrzewoDanych bezKatalogow(false);
    std::unique_ptr<UzycieKorzenia> a, b;
    EXPECT_TRUE(UzycieKorzenia::wspolnie(bezKatalogow.korzen(), "lokatio", a).ok);
    EXPECT_FALSE(a);
    EXPECT_TRUE(UzycieKorzenia::wylacznie(bezKatalogow.korzen(), "skrzyniak", b).ok);
    EXPECT_FALSE(b);
    EXPECT_TRUE(QDir(bezKatalogow.korzen()).isEmpty());
}
