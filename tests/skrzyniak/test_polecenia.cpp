// The command line of the program itself, as a scheduled copy runs it: exit statuses, one line per copy,
// and a full disk that leaves no partial archive behind.
#include "pomoc_kopii.h"

#include "common/korzen.h"
#include "support/srodowisko.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool montowanieMozliwe();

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

TEST_F(Polecenia, ZostawNieUsuwaKopiiWlasnieZrobionejAniCudzych)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    const Przebieg pierwsza = skrzyniak({"--kopia", kopie.path()}, drzewo.korzen());
    ASSERT_EQ(pierwsza.kod, 0) << pierwsza.bledy.toStdString();
    const QString pierwszaKopia = pierwsza.wyjscie.section('\t', 0, 0);
    const QString id = QString::fromLatin1(drzewo.bajty("\\ADMINI\\skrzyniak_id.dat")).trimmed();
    ASSERT_EQ(id.size(), 36);
    // A copy of this root made while the clock was ahead; one of another root; a file that is no copy
    // at all but is named like the newest one.
    kopiaZOpisem(kopie.filePath("kopia_lokatio_2099-01-01_000000.zip"), id, QDateTime(QDate(2099, 1, 1), QTime(0, 0)));
    kopiaZOpisem(kopie.filePath("kopia_lokatio_2001-01-01_000000.zip"), "0b0b0b0b-0000-4000-8000-00000000000b",
                 QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    QFile obcy(kopie.filePath("kopia_lokatio_2098-01-01_000000.zip"));
    ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
    obcy.write("nie kopia");
    obcy.close();

    QThread::msleep(1100);
    const Przebieg k = skrzyniak({"--kopia", kopie.path(), "--zostaw", "2"}, drzewo.korzen());
    ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
    const QString nowa = QFileInfo(k.wyjscie.section('\t', 0, 0)).fileName();
    // Kept: the copy just made and the newest other copy of this root; the older one of this root went.
    QStringList zostaly{"kopia_lokatio_2001-01-01_000000.zip", "kopia_lokatio_2098-01-01_000000.zip",
                        "kopia_lokatio_2099-01-01_000000.zip", nowa};
    zostaly.sort();
    EXPECT_EQ(wFolderzeKopii(), zostaly);
    EXPECT_FALSE(QFileInfo::exists(pierwszaKopia));

    QThread::msleep(1100); // copies are named by the second
    ASSERT_EQ(skrzyniak({"--kopia", kopie.path(), "--zostaw", "1"}, drzewo.korzen()).kod, 0);
    EXPECT_EQ(wFolderzeKopii().size(), 3); // the new one, and the two that are not this root's copies
    EXPECT_TRUE(wFolderzeKopii().contains("kopia_lokatio_2098-01-01_000000.zip"));
    EXPECT_TRUE(wFolderzeKopii().contains("kopia_lokatio_2001-01-01_000000.zip"));
}

TEST_F(Polecenia, PrzeniesioneDrzewoKopiujeSiebieNieStaryFolder)
{
    // The tree as lokatio left it in its old place, then copied elsewhere as `cp -a` copies it.
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    dzienPracy();
    QTemporaryDir nowe;
    const QString przeniesione = nowe.filePath("przeniesione");
    QProcess cp;
    cp.start("cp", {"-a", drzewo.korzen(), przeniesione});
    ASSERT_TRUE(cp.waitForFinished() && cp.exitCode() == 0);
    QFile(przeniesione + "/Dane/tylko_nowe.dat").open(QIODevice::WriteOnly);
    drzewo.zapisz("\\DANE\\tylko_stare.dat", "stare");

    // Started in the new place, and given it from elsewhere: the new place is copied, and the old one named.
    for (const auto &[argumenty, katalog] : {std::pair{QStringList{"--kopia", kopie.path()}, przeniesione},
                                             std::pair{QStringList{"--dane", przeniesione, "--kopia", kopie.path()},
                                                       kopie.path()}}) {
        const Przebieg k = skrzyniak(argumenty, katalog);
        ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
        EXPECT_TRUE(k.bledy.startsWith("Uwaga: Plik skrzyniak_config.dat wskazuje folder danych " + drzewo.korzen()))
            << k.bledy.toStdString();
        const QMap<QString, QByteArray> z = zawartoscArchiwum(k.wyjscie.section('\t', 0, 0));
        EXPECT_TRUE(z.contains("Dane/tylko_nowe.dat"));
        EXPECT_FALSE(z.contains("Dane/tylko_stare.dat"));
        EXPECT_TRUE(z.contains("Koszty/100_konsumpcja_vat.dat"));
        QThread::msleep(1100);
    }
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

TEST_F(Polecenia, NieNadFolderemOtwartymWProgramie)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    dzienPracy();
    const Przebieg k = skrzyniak({"--kopia", kopie.path()}, drzewo.korzen());
    ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
    const QString archiwum = k.wyjscie.section('\t', 0, 0);
    drzewo.zapisz("\\DANE\\po_kopii.dat", "nowszy");
    const auto drzewoBezUzycia = [&] {
        QMap<QString, QByteArray> z = zawartoscDrzewa(drzewo.korzen());
        z.removeIf([](const auto &p) { return p.key().startsWith("Admini/uzycie"); });
        return z;
    };

    // The guest base open on the data root, as a receptionist leaves it.
    QProcess klienci;
    klienci.setWorkingDirectory(drzewo.korzen());
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    klienci.setProcessEnvironment(e);
    klienci.start(KLIENCI_PROGRAM, {});
    ASSERT_TRUE(klienci.waitForStarted());
    ASSERT_TRUE(czekajNa([&] { return !QDir(drzewo.sciezka("Admini")).entryList({"uzycie_*.lck"}).isEmpty(); }, 20000));
    QThread::msleep(1000); // its start has written what it writes
    const QMap<QString, QByteArray> przed = drzewoBezUzycia();

    const Przebieg p = skrzyniak({"--przywroc", archiwum, drzewo.korzen(), "--nadpisz"}, kopie.path());
    EXPECT_EQ(p.kod, 1);
    EXPECT_TRUE(p.bledy.contains("jest w tej chwili używany: klienci – użytkownik")) << p.bledy.toStdString();
    EXPECT_TRUE(drzewoBezUzycia() == przed) << drzewoBezUzycia().keys().join(' ').toStdString();
    EXPECT_TRUE(przed.contains("Dane/po_kopii.dat"));
    klienci.kill();
    ASSERT_TRUE(klienci.waitForFinished());

    const Przebieg teraz = skrzyniak({"--przywroc", archiwum, drzewo.korzen(), "--nadpisz"}, kopie.path());
    EXPECT_EQ(teraz.kod, 0) << teraz.bledy.toStdString();
    EXPECT_EQ(drzewo.bajty("\\DANE\\po_kopii.dat"), "nowszy"); // an overlay keeps what the copy does not hold
}

// --- Restoring onto a disk that fills up. ---

namespace {
// Whether a disk of the test's own can be mounted (a user and mount namespace of its own).
bool montowanieMozliwe()
{
    QProcess p;
    p.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Restores onto a data root of a few files copied to a small disk of its own, with what lies in the root
// listed by checksum before and after (the root's "in use" lock file aside).
const char *const SkryptMalegoDysku = R"(
set -u
dysk=$1; zrodlo=$2; archiwum=$3; rozmiar=$4
mount -t tmpfs -o size=$rozmiar tmpfs "$dysk" || exit 90
cp -a "$zrodlo" "$dysk/dane" || exit 91
spis() { (cd "$dysk/dane" && find . | grep -v '^./Admini/uzycie' | sort | while read -r p; do if [ -f "$p" ]; then md5sum "$p"; else echo "$p"; fi; done); }
spis > "$dysk/przed"
"$SKRZYNIAK" --przywroc "$archiwum" "$dysk/dane" --nadpisz 2>"$dysk/bledy"
echo "kod=$?"
cat "$dysk/bledy"
spis > "$dysk/po"
if cmp -s "$dysk/przed" "$dysk/po"; then echo "bez_zmian"; else diff "$dysk/przed" "$dysk/po"; fi
)";
} // namespace

TEST_F(Polecenia, PelnyDyskPrzyPrzywracaniuZostawiaFolderJakBylIMowiDlaczego)
{
    if (!montowanieMozliwe())
        GTEST_SKIP() << "no user and mount namespace here: the injected write fault below covers the path";
    drzewo.zapisz("\\DANE\\umowy_n.dat", "baza sprzed przywrócenia");
    drzewo.zapisz("\\KOSZTY\\7_konsumpcja_vat.dat", QByteArray(76500, '\0'));
    QTemporaryDir tmp;
    const QString dysk = tmp.filePath("dysk");
    ASSERT_TRUE(QDir().mkpath(dysk));
    const auto naMalymDysku = [&](const QString &archiwum) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("SKRZYNIAK", SKRZYNIAK_PROGRAM);
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", SkryptMalegoDysku, "sh", dysk,
                            drzewo.korzen(), archiwum, "2m"});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAll());
    };

    // More than the disk holds, by the sizes the archive states: refused before anything is written.
    QByteArray szum(3 * 1024 * 1024, '\0');
    QRandomGenerator los(5);
    for (char &c : szum)
        c = char(los.bounded(256));
    zapiszSurowe(tmp.filePath("duza.zip"), {{"Dane/umowy_n.dat", SurowyWpis::Plik, "z kopii"},
                                            {"Dane/szum.dat", SurowyWpis::Plik, szum}});
    QString wynik = naMalymDysku(tmp.filePath("duza.zip"));
    EXPECT_TRUE(wynik.contains("kod=1")) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains("Brak miejsca na dysku. Kopia po rozpakowaniu zajmie 3,0 MB")) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains("bez_zmian")) << wynik.toStdString();

    // Small by its stated sizes, but every file takes a page of the disk: the disk fills while the files
    // are written aside, and the folder is left as it was.
    QList<SurowyWpis> wpisy{{"Dane/umowy_n.dat", SurowyWpis::Plik, "z kopii"}};
    for (int i = 0; i < 700; ++i)
        wpisy.append({QStringLiteral("Opisy/%1_szczegoly.dat").arg(i).toUtf8(), SurowyWpis::Plik, QByteArray(100, 'o')});
    zapiszSurowe(tmp.filePath("drobna.zip"), wpisy);
    wynik = naMalymDysku(tmp.filePath("drobna.zip"));
    EXPECT_TRUE(wynik.contains("kod=1")) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains("Brak miejsca na dysku.")) << wynik.toStdString();
    EXPECT_FALSE(wynik.contains("Unknown error")) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains("bez_zmian")) << wynik.toStdString();
}

TEST_F(Polecenia, BladZapisuPrzyPrzywracaniuZostawiaFolderJakByl)
{
    // A write fault injected: no file may grow beyond 64 kB, as on a disk that is full.
    drzewo.zapisz("\\DANE\\umowy_n.dat", "baza sprzed przywrócenia");
    const QMap<QString, QByteArray> przed = zawartoscDrzewa(drzewo.korzen());
    QByteArray szum(200 * 1024, '\0');
    QRandomGenerator los(7);
    for (char &c : szum)
        c = char(los.bounded(256));
    QTemporaryDir tmp;
    zapiszSurowe(tmp.filePath("kopia.zip"), {{"Admini/a.dat", SurowyWpis::Plik, "a"},
                                             {"Dane/umowy_n.dat", SurowyWpis::Plik, "z kopii"},
                                             {"Dane/szum.dat", SurowyWpis::Plik, szum}});
    const Przebieg p = skrzyniak({"--przywroc", tmp.filePath("kopia.zip"), drzewo.korzen(), "--nadpisz"},
                                 tmp.path(), 64 * 1024);
    EXPECT_EQ(p.kod, 1);
    EXPECT_TRUE(p.bledy.contains("Brak miejsca na dysku.")) << p.bledy.toStdString();
    QMap<QString, QByteArray> po = zawartoscDrzewa(drzewo.korzen());
    po.remove("Admini/uzycie.lck");
    EXPECT_TRUE(po == przed) << po.keys().join(' ').toStdString();
}

TEST_F(Polecenia, KopiaNalezyDoGrupyFolderuDanychANieczytelnaMowiDlaczego)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    constexpr gid_t Recepcja = 12345; // the data root's group, which the root's own scheduled copy is not in
    ASSERT_EQ(::chown(QFile::encodeName(drzewo.korzen()).constData(), uid_t(-1), Recepcja), 0);
    const Przebieg k = skrzyniak({"--kopia", kopie.path()}, drzewo.korzen());
    ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
    const QByteArray archiwum = QFile::encodeName(k.wyjscie.section('\t', 0, 0));
    struct stat s {};
    ASSERT_EQ(::stat(archiwum.constData(), &s), 0);
    EXPECT_EQ(s.st_gid, Recepcja);
    EXPECT_EQ(s.st_mode & 07777, 0640u); // the group reads it; nobody else, for the guests' data it holds

    // A copy the user may not read: the cause in Polish, with who may.
    if (!montowanieMozliwe())
        GTEST_SKIP() << "no user namespace here to read the copy as another user";
    ASSERT_EQ(::chown(archiwum.constData(), 4321, 4321), 0);
    ASSERT_EQ(::chmod(archiwum.constData(), 0600), 0);
    QTemporaryDir cel;
    QProcess p;
    p.start("unshare", {"--user", "--map-root-user", SKRZYNIAK_PROGRAM, "--przywroc", QFile::decodeName(archiwum),
                        cel.filePath("nowy")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString bledy = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(bledy.contains("Brak uprawnień do odczytu pliku kopii (właściciel ") && bledy.contains("uprawnienia 0600)"))
        << bledy.toStdString();
    EXPECT_FALSE(bledy.section("Szczegóły:", 0, 0).contains("Failed")) << bledy.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cel.filePath("nowy")));
}

TEST_F(Polecenia, ZaszyfrowanaKopiaZHaslemZPliku)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    dzienPracy();
    QTemporaryDir hasla;
    const auto plikHasla = [&](const QString &nazwa, const QByteArray &tresc, QFile::Permissions prawa) {
        const QString s = hasla.filePath(nazwa);
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        f.close();
        f.setPermissions(prawa);
        return s;
    };
    const QFile::Permissions tylkoWlasciciel = QFile::ReadOwner | QFile::WriteOwner;
    const QString haslo = plikHasla("haslo", "Zielona łąka 12\n", tylkoWlasciciel);
    const QString zle = plikHasla("zle", "Zielona łąka 13\n", tylkoWlasciciel);

    // A passphrase others may read is no secret: refused, no copy.
    const QString czytelne = plikHasla("czytelne", "Zielona łąka 12\n", tylkoWlasciciel | QFile::ReadGroup | QFile::ReadOther);
    Przebieg k = skrzyniak({"--kopia", kopie.path(), "--haslo-z-pliku", czytelne}, drzewo.korzen());
    EXPECT_EQ(k.kod, 1);
    EXPECT_TRUE(k.bledy.contains("uprawnienia 0644") && k.bledy.contains("chmod 600")) << k.bledy.toStdString();
    EXPECT_TRUE(wFolderzeKopii().isEmpty());

    k = skrzyniak({"--kopia", kopie.path(), "--haslo-z-pliku", haslo}, drzewo.korzen());
    ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
    const QString archiwum = k.wyjscie.section('\t', 0, 0);
    // Nothing of the data can be read from the archive without the passphrase.
    const QByteArray surowe = drzewo.bajty(archiwum);
    EXPECT_FALSE(surowe.contains("Nowak"));
    EXPECT_FALSE(surowe.contains(QString("Łąka").toUtf8()));
    EXPECT_EQ(skrzyniak({"--lista", kopie.path()}, drzewo.korzen()).wyjscie, k.wyjscie); // listed without it

    QTemporaryDir cel;
    for (const auto &[argumenty, przyczyna] :
         {std::pair{QStringList{}, "Kopia jest zaszyfrowana; potrzebne jest hasło."},
          std::pair{QStringList{"--haslo-z-pliku", zle}, "Nieprawidłowe hasło kopii."}}) {
        const Przebieg p = skrzyniak(QStringList{"--przywroc", archiwum, cel.filePath("nowy")} + argumenty, kopie.path());
        EXPECT_EQ(p.kod, 1);
        EXPECT_TRUE(p.bledy.contains(przyczyna)) << p.bledy.toStdString();
        EXPECT_FALSE(QFileInfo::exists(cel.filePath("nowy")));
    }
    const Przebieg p = skrzyniak({"--przywroc", archiwum, cel.filePath("nowy"), "--haslo-z-pliku", haslo}, kopie.path());
    ASSERT_EQ(p.kod, 0) << p.bledy.toStdString();
    EXPECT_EQ(zawartoscDrzewa(cel.filePath("nowy")), zawartoscDrzewa(drzewo.korzen()));

    // Unencrypted copies stay the default and restore without a passphrase file.
    QThread::msleep(1100);
    k = skrzyniak({"--kopia", kopie.path(), "--zostaw", "1"}, drzewo.korzen());
    ASSERT_EQ(k.kod, 0) << k.bledy.toStdString();
    EXPECT_EQ(wFolderzeKopii().size(), 1); // the encrypted one is this root's older copy
    EXPECT_EQ(skrzyniak({"--przywroc", k.wyjscie.section('\t', 0, 0), cel.filePath("jawna")}, kopie.path()).kod, 0);
}
