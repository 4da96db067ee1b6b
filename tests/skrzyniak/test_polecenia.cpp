// The command line of the program itself, as a scheduled copy runs it: exit statuses, one line per copy,
// and a full disk that leaves no partial archive behind.
#include "pomoc_kopii.h"

#include "common/korzen.h"
#include "support/srodowisko.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

namespace {

struct Przebieg {
    int kod = -1;
    QString wyjscie, bledy;
};

// Runs skrzyniak in the folder; `limitPliku` > 0 caps the size of any file it writes, as a full disk would.
Przebieg skrzyniak(const QStringList &argumenty, const QString &katalog, qint64 limitPliku = 0)
{
    QProcess p;
    p.setWorkingDirectory(katalog);
    // As cron runs it: no display at all.
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const char *zmienna : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        srodowisko.remove(zmienna);
    p.setProcessEnvironment(srodowisko);
    if (limitPliku > 0)
        p.setChildProcessModifier([limitPliku] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{rlim_t(limitPliku), rlim_t(limitPliku)};
            setrlimit(RLIMIT_FSIZE, &r);
        });
    p.start(SKRZYNIAK_PROGRAM, argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

class Polecenia : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    QTemporaryDir kopie;
    QStringList wFolderzeKopii() const { return QDir(kopie.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

} // namespace

TEST_F(Polecenia, KopiaListaIPrzywrocenie)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    dzienPracy();
    const Przebieg k = skrzyniak({"--kopia", kopie.path()}, drzewo.korzen());
    ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
    const QStringList czesci = k.wyjscie.chopped(1).split('\t');
    ASSERT_EQ(czesci.size(), 3) << k.wyjscie.toStdString();
    EXPECT_TRUE(k.wyjscie.endsWith('\n'));
    const QFileInfo archiwum(czesci[0]);
    EXPECT_EQ(archiwum.absolutePath(), kopie.path());
    EXPECT_TRUE(archiwum.fileName().startsWith("kopia_lokatio_"));
    EXPECT_EQ(czesci[1], QDateTime::fromString(archiwum.fileName().mid(14, 17), "yyyy-MM-dd_HHmmss")
                             .toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(czesci[2].toLongLong(), archiwum.size());
    EXPECT_EQ(wFolderzeKopii(), QStringList{archiwum.fileName()});

    const Przebieg l = skrzyniak({"--lista", kopie.path()}, drzewo.korzen());
    EXPECT_EQ(l.kod, 0);
    EXPECT_EQ(l.wyjscie, k.wyjscie);

    QTemporaryDir cel;
    const Przebieg p = skrzyniak({"--przywroc", archiwum.filePath(), cel.path()}, kopie.path());
    ASSERT_EQ(p.kod, 0) << p.bledy.toStdString();
    EXPECT_EQ(zawartoscDrzewa(cel.path()), zawartoscDrzewa(drzewo.korzen()));

    const Przebieg ponownie = skrzyniak({"--przywroc", archiwum.filePath(), cel.path()}, kopie.path());
    EXPECT_EQ(ponownie.kod, 1);
    EXPECT_TRUE(ponownie.bledy.contains("nie jest pusty")) << ponownie.bledy.toStdString();
    EXPECT_EQ(skrzyniak({"--przywroc", archiwum.filePath(), cel.path(), "--nadpisz"}, kopie.path()).kod, 0);
}

TEST_F(Polecenia, ZostawUsuwaStarszeKopiePoUdanej)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    for (const char *stara : {"kopia_lokatio_2001-01-01_000000.zip", "kopia_lokatio_2001-01-02_000000.zip"})
        QFile(kopie.filePath(stara)).open(QIODevice::WriteOnly);
    const Przebieg k = skrzyniak({"--kopia", kopie.path(), "--zostaw", "2"}, drzewo.korzen());
    ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
    ASSERT_EQ(wFolderzeKopii().size(), 2);
    EXPECT_EQ(wFolderzeKopii()[0], "kopia_lokatio_2001-01-02_000000.zip");
}

TEST_F(Polecenia, KodyWyjsciaPrzyBledach)
{
    const struct {
        QStringList argumenty;
        int kod;
        const char *wBledach;
    } przypadki[] = {
        {{"--kopia", kopie.path()}, 1, "skrzyniak_config.dat"},
        {{"--kopia"}, 2, "Użycie"},
        {{"--kopia", kopie.path(), "--zostaw", "0"}, 2, "--zostaw"},
        {{"--lista", drzewo.sciezka("brak")}, 1, "nie istnieje"},
        {{"--przywroc", drzewo.sciezka("brak.zip"), kopie.path()}, 1, "brak.zip"},
        {{"--przywroc", "a.zip"}, 2, "Użycie"},
        {{"--nieznane"}, 2, "Użycie"},
    };
    for (const auto &p : przypadki) {
        const Przebieg r = skrzyniak(p.argumenty, drzewo.korzen());
        EXPECT_EQ(r.kod, p.kod) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(r.bledy.contains(p.wBledach)) << r.bledy.toStdString();
        EXPECT_TRUE(r.wyjscie.isEmpty()) << r.wyjscie.toStdString();
    }
    EXPECT_TRUE(wFolderzeKopii().isEmpty());
    EXPECT_EQ(skrzyniak({"--pomoc"}, drzewo.korzen()).kod, 0);
}

TEST_F(Polecenia, PelnyDyskNieZostawiaNiepelnejKopii)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    QByteArray szum(400 * 1024, '\0');
    QRandomGenerator los(17);
    for (char &c : szum)
        c = char(los.bounded(256));
    drzewo.zapisz("\\DANE\\szum.dat", szum);
    const Przebieg r = skrzyniak({"--kopia", kopie.path()}, drzewo.korzen(), 128 * 1024);
    EXPECT_EQ(r.kod, 1);
    EXPECT_TRUE(r.wyjscie.isEmpty());
    EXPECT_TRUE(r.bledy.contains("Nie udało się zapisać kopii")) << r.bledy.toStdString();
    EXPECT_TRUE(wFolderzeKopii().isEmpty()) << wFolderzeKopii().join(' ').toStdString();
    EXPECT_EQ(skrzyniak({"--kopia", kopie.path()}, drzewo.korzen()).kod, 0);
}
