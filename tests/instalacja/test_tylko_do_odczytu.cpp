// klienci and kuchnia on a data root that cannot be written (a read-only share): each says so once at
// start, in its window title and a notice, and refuses a write with the same notice, the root left as it
// was. The programs' windows run in a child process with its own read-only mount of the root.
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/okna/tylko_do_odczytu.h"
#include "common/plik.h"
#include "common/rekord_goscia.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "klienci/okna/okna.h"
#include "kuchnia/okna/okna.h"
#include "lokatio/okna/okna.h"
#include "kuchnia/rejestr_kuchni.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace {
const char *const ZmiennaKorzenia = "TYLKO_DO_ODCZYTU_KORZEN";
const char *const ZmiennaProgramu = "TYLKO_DO_ODCZYTU_PROGRAM";

QMap<QString, QByteArray> zawartosc(const QString &korzen)
{
    QMap<QString, QByteArray> z;
    QDirIterator it(korzen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        QFile f(s);
        z.insert(s, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return z;
}
} // namespace

// The child: the program's windows made as its main() makes them on the read-only root, then a write
// tried. Skipped in a normal run.
TEST(TylkoDoOdczytu, Potomek)
{
    const QString korzen = qEnvironmentVariable(ZmiennaKorzenia);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the program started by KlienciIKuchniaMowiaToRazIOdmawiajaZapisu";
    const QByteArray k = QFile::encodeName(korzen);
    ASSERT_EQ(::mount(k.constData(), k.constData(), nullptr, MS_BIND | MS_REC, nullptr), 0);
    ASSERT_EQ(::mount(nullptr, k.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    ASSERT_TRUE(QDir::setCurrent(korzen));
    SkryptDialogow dialogi;
    const auto wypisz = [&](const QString &tytul) {
        std::printf("TYTUL: %s\n", qUtf8Printable(tytul));
        for (const QString &d : dialogi.pokazane)
            std::printf("DIALOG: %s\n", qUtf8Printable(QString(d).replace('\n', ' ')));
    };
    if (qEnvironmentVariable(ZmiennaProgramu) == "klienci") {
        OknaKlientow okna;
        std::printf("START: %lld\n", dialogi.pokazane.size());
        for (const char *p : {"SpeedButton7", "SpeedButton5", "SpeedButton4"})
            std::printf("PRZYCISK %s: %d\n", p, okna.baza.findChild<QPushButton *>(p)->isEnabled());
        okna.baza.e1Click();             // "Zapamiętaj wpis"
        okna.baza.Czcionkadruku1Click(); // the print font
        wypisz(okna.baza.windowTitle());
    } else {
        OknaKuchni okna;
        std::printf("START: %lld\n", dialogi.pokazane.size());
        auto *goscie = okna.kuchnia.findChild<QListWidget *>("listagosci");
        const QList<QListWidgetItem *> gosc = goscie->findItems("Nowak", Qt::MatchContains);
        ASSERT_EQ(gosc.size(), 1);
        goscie->setCurrentItem(gosc.first());
        okna.kuchnia.BitBtn7Click(); // "Wybierz dane": the guest's ledger is read, not created
        okna.kuchnia.BitBtn2Click(); // "Wstaw": refused
        okna.kuchnia.BitBtn8Click(); // "Zapisz": refused
        wypisz(okna.kuchnia.windowTitle());
    }
    std::fflush(stdout);
}

TEST(TylkoDoOdczytu, KlienciIKuchniaMowiaToRazIOdmawiajaZapisu)
{
    QProcess sprawdz;
    sprawdz.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
    if (!sprawdz.waitForFinished(10000) || sprawdz.exitCode() != 0)
        GTEST_SKIP() << "no user and mount namespace here for a read-only mount";

    // A data root as the programs leave it: lokatio's settings, a guest, a checked-in stay with its ledgers,
    // the kitchen's items.
    DrzewoDanych drzewo;
    const QString korzen = drzewo.korzen();
    {
        SkryptDialogow bezPytan;
        OknaLokatio lokatio; // its first start lays down the settings files
        ASSERT_TRUE(lokatio.gotowe());
    }
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, "100");
    r.ustaw(RekordPobytu::Apartament, "12");
    r.ustaw(RekordPobytu::Nazwisko, "Nowak");
    ASSERT_TRUE(plik::zastap(sciezka(korzen, "\\DANE\\umowy_n.dat"), r.bajty()).ok);
    ASSERT_TRUE(koszty::utworzRejestryPobytu(korzen, "100").ok);
    koszty::DefinicjeKonsumpcji definicje;
    ASSERT_TRUE(kuchnia::czytajDefinicjeKuchni(korzen, definicje).ok);
    RekordGoscia g;
    g.ustawWszystkie({"Nowak", "Jan", "Polna 1", "Kraków"});
    ASSERT_TRUE(goscie::dopisz(korzen, g.bajty()).ok);
    // The company's lines were never typed here (a tree laid down, never opened for writing): the missing
    // file is no error of its own.
    ASSERT_TRUE(QFile::remove(rozwiaz(sciezka(korzen, "\\ADMINI\\firma.dat"))));
    const QMap<QString, QByteArray> przed = zawartosc(korzen);
    const QString komunikat = komunikatTylkoDoOdczytu(korzen);

    const struct {
        const char *program, *tytul;
    } programy[] = {{"klienci", "Baza gości – tylko do odczytu"},
                    {"kuchnia", "Konsumpcja - moduł kuchenny – tylko do odczytu"}};
    for (const auto &p : programy) {
        QProcess potomek;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(ZmiennaKorzenia, korzen);
        e.insert(ZmiennaProgramu, p.program);
        potomek.setProcessEnvironment(e);
        potomek.setWorkingDirectory(korzen);
        potomek.start("unshare", {"--user", "--map-root-user", "--mount", QCoreApplication::applicationFilePath(),
                                  "--gtest_filter=TylkoDoOdczytu.Potomek"});
        ASSERT_TRUE(potomek.waitForFinished(60000));
        const QString wyjscie = QString::fromUtf8(potomek.readAllStandardOutput());
        EXPECT_EQ(potomek.exitCode(), 0) << wyjscie.toStdString();
        QStringList dialogi;
        QString tytul;
        for (const QString &l : wyjscie.split('\n')) {
            if (l.startsWith("DIALOG: "))
                dialogi.append(l.mid(8));
            else if (l.startsWith("TYTUL: "))
                tytul = l.mid(7);
        }
        EXPECT_EQ(tytul, p.tytul) << p.program;
        EXPECT_TRUE(wyjscie.contains("START: 1\n")) << p.program << ": " << wyjscie.toStdString();
        // Said at start, then again for each write refused; never a file error.
        ASSERT_FALSE(dialogi.isEmpty()) << p.program;
        EXPECT_EQ(dialogi.filter("blad: "), QStringList{}) << p.program << ": " << wyjscie.toStdString();
        EXPECT_EQ(dialogi, QStringList(dialogi.size(), "informacja: " + komunikat)) << p.program;
        EXPECT_GE(dialogi.size(), 3) << p.program;
        if (QByteArray(p.program) == "klienci") // nothing offered that writes
            for (const char *b : {"SpeedButton7", "SpeedButton5", "SpeedButton4"})
                EXPECT_TRUE(wyjscie.contains(QStringLiteral("PRZYCISK %1: 0").arg(b))) << wyjscie.toStdString();
        EXPECT_TRUE(zawartosc(korzen) == przed) << p.program;
    }
}
