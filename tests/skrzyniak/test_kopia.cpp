// Making a copy: what it holds, the round trip through restoring, faults of the configuration, and a
// copy taken while another process keeps sorting the stay base.
#include "pomoc_kopii.h"

#include "browser/silnik_listy.h"
#include "common/korzen.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"
#include "common/rekord_pobytu.h"
#include "lokatio/parametry_rejestru.h"
#include "lokatio/rejestr_pobytow.h"
#include "skrzyniak/kopia.h"
#include "skrzyniak/przywracanie.h"
#include "support/srodowisko.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace skrzyniak;

namespace {

// skrzyniak_config.dat with the given slots 0 to 50 and the data root in slot 51.
QByteArray konfiguracja(const QStringList &sloty, const QString &korzen)
{
    // The buffer holds 52 slots of 201 bytes, 52 × 201 = 10452, which is the size the
    // faulty-configuration cases check against (10000 is too short, 10453 too long). Any slot not
    // filled here stays all zero bytes.
    QByteArray b(52 * 201, '\0');
    // Slot i starts at byte i × 201 and gets at most 200 bytes. The data root goes in slot 51, at
    // byte 10251.
    for (int i = 0; i < sloty.size(); ++i)
        wpiszPole(b, i * 201, 200, sloty[i]);
    wpiszPole(b, 51 * 201, 200, korzen);
    return b;
}

// The tests share three members: the data root, a temporary copy folder and a fixed clock. Copy
// names follow the clock to the second, so a test must move `zegar.chwila` forward before each
// extra copy. A second copy in the same second is refused.
class Kopia : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    QTemporaryDir kopie;
    StalyZegar zegar;

    // An empty `folder` means the fixture's copy folder. The result is returned unchecked, so the
    // caller can test for failures.
    Wynik utworz(QString &archiwum, const QString &folder = {})
    {
        TworzenieKopii t;
        return t.utworz(drzewo.korzen(), folder.isEmpty() ? kopie.path() : folder, archiwum);
    }
    // A failed copy is recorded as a test failure, but the test goes on with whatever path came
    // back, which may be empty.
    QString utworz()
    {
        QString archiwum;
        const Wynik w = utworz(archiwum);
        EXPECT_TRUE(w.ok) << trescBleduPliku(w).toStdString();
        return archiwum;
    }
    // Lists every entry except `.` and `..`. The tests use it to prove a failed or refused copy
    // left nothing behind, and that a copy adds only its archive.
    QStringList wFolderzeKopii() const { return QDir(kopie.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

} // namespace

TEST_F(Kopia, DzienPracyWracaBajtWBajtDoNowegoFolderu)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    dzienPracy();
    ASSERT_TRUE(drzewo.istnieje("skrzyniak_config.dat"));

    TworzenieKopii t;
    QList<std::pair<qint64, qint64>> postep;
    // Each progress report is stored as (done, total). The checks below need more than two
    // reports, the first with 0 done and the last with done equal to total.
    QObject::connect(&t, &TworzenieKopii::postep, [&](qint64 z, qint64 r) { postep.append({z, r}); });
    QString archiwum;
    const Wynik w = t.utworz(drzewo.korzen(), kopie.path(), archiwum);
    ASSERT_TRUE(w.ok) << trescBleduPliku(w).toStdString();
    // The archive name comes from the fixed clock's moment, 2008-03-05 12:00:00.
    EXPECT_EQ(archiwum, kopie.path() + "/kopia_lokatio_2008-03-05_120000.zip");
    EXPECT_EQ(wFolderzeKopii(), QStringList{"kopia_lokatio_2008-03-05_120000.zip"});
    ASSERT_GT(postep.size(), 2);
    EXPECT_EQ(postep.first().first, 0);
    EXPECT_EQ(postep.last().first, postep.last().second);

    // The tree is snapshot after the copy, so the restored folder must match it byte for byte,
    // empty folders included.
    const QMap<QString, QByteArray> przed = zawartoscDrzewa(drzewo.korzen());
    EXPECT_TRUE(przed.contains("Lokatio/Łąka 1_apartament.dat"));
    EXPECT_TRUE(przed.contains("Koszty/100_konsumpcja_vat.dat"));
    EXPECT_TRUE(przed.contains("Teczun/")); // an empty folder of a companion program comes back too

    QTemporaryDir cel;
    const QString nowy = cel.path() + "/nowy";
    PrzywracanieKopii p;
    // The target `nowy` does not exist yet; restoring creates it.
    const Wynik wp = p.przywroc(archiwum, nowy, false);
    ASSERT_TRUE(wp.ok) << trescBleduPliku(wp).toStdString();
    EXPECT_EQ(zawartoscDrzewa(nowy), przed);
    // Modification times are compared in whole seconds, so restoring must keep each file's time.
    EXPECT_EQ(QFileInfo(nowy + "/Dane/umowy_n.dat").lastModified().toSecsSinceEpoch(),
              QFileInfo(drzewo.sciezka("\\DANE\\umowy_n.dat")).lastModified().toSecsSinceEpoch());
}

TEST_F(Kopia, ZawieraToCoNazywajaPozycjeIPomijaBlokadyIKopie)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    drzewo.zapisz("\\DANE\\umowy_n.dat", "baza");
    drzewo.zapisz("\\DANE\\stary.dat.lck", "123\nlokatio\n"); // left by a program that ended
    drzewo.zapisz("kopia_lokatio_2001-01-01_000000.zip", "stara kopia");
    QDir(drzewo.korzen()).mkpath("Papeteria/wzory");
    drzewo.zapisz("Papeteria/wzory/list.txt", "Szanowni Państwo");
    QDir(drzewo.korzen()).mkdir("Kopie"); // the copies go inside the data root
    drzewo.zapisz("Kopie/stara.zip", "x");

    QString archiwum;
    // The copy folder lies inside the data root. The checks below require that neither it nor the
    // older archive in it ends up in the copy.
    const Wynik w = utworz(archiwum, drzewo.sciezka("Kopie"));
    ASSERT_TRUE(w.ok) << trescBleduPliku(w).toStdString();
    const QMap<QString, QByteArray> z = zawartoscArchiwum(archiwum);
    EXPECT_EQ(z.value("Dane/umowy_n.dat"), "baza");
    EXPECT_EQ(z.value("Papeteria/wzory/list.txt"), "Szanowni Państwo");
    EXPECT_EQ(z.value("skrzyniak_config.dat"), drzewo.bajty("skrzyniak_config.dat"));
    // Each folder from `katalogiDrzewa()` must appear as a folder entry, with a trailing "/", even
    // when it is empty.
    for (const QString &k : katalogiDrzewa())
        EXPECT_TRUE(z.contains(k + "/")) << k.toStdString();
    EXPECT_FALSE(z.contains("Dane/stary.dat.lck"));
    EXPECT_FALSE(z.contains("kopia_lokatio_2001-01-01_000000.zip"));
    EXPECT_FALSE(z.contains("Kopie/"));
    EXPECT_FALSE(z.contains("Kopie/stara.zip"));
}

// Three slots are used. `\DANE\*.DAT` picks `umowy_n.dat` but not `uwagi.txt`. A slot for a folder
// that is missing adds nothing, not even a folder entry. A slot naming one file adds only that
// file and no `Admini/` folder entry.
TEST_F(Kopia, WzorzecPozycjiWybieraPlikiAPozycjaBezFolderuNicNieWnosi)
{
    const QString r = QDir::toNativeSeparators(drzewo.korzen());
    drzewo.zapisz("skrzyniak_config.dat",
                  konfiguracja({r + "\\DANE\\*.DAT", r + "\\Brakujacy\\*.*", r + "\\Admini\\firma.dat"}, r));
    drzewo.zapisz("\\DANE\\umowy_n.dat", "baza");
    drzewo.zapisz("\\DANE\\uwagi.txt", "nie");
    drzewo.zapisz("\\ADMINI\\firma.dat", "firma");
    drzewo.zapisz("\\ADMINI\\siec.dat", "nie");
    QStringList nazwy = zawartoscArchiwum(utworz()).keys();
    // The map keys are sorted, and "." sorts before every letter, so the description entry comes
    // first and `takeFirst()` removes it.
    ASSERT_EQ(nazwy.takeFirst().left(17), ".skrzyniak/kopia_"); // the copy's description comes first
    EXPECT_EQ(nazwy, (QStringList{"Admini/firma.dat", "Dane/", "Dane/umowy_n.dat"}));
}

TEST_F(Kopia, WadliwaKonfiguracjaToKomunikatZNazwaPlikuIPustyFolderKopii)
{
    const QString r = drzewo.korzen();
    QByteArray dlugosc = konfiguracja({r + "/"}, r);
    // Byte 201 is the first byte of slot 1. Setting it to 201, above the 200 a slot holds, must
    // produce the message about pozycja 1.
    dlugosc[201] = char(201);
    const struct {
        const char *opis;
        std::optional<QByteArray> plik;
        QString fragment;
    } przypadki[] = {
        {"brak pliku", std::nullopt, "Brak pliku konfiguracji kopii"},
        {"za krótki", konfiguracja({r + "/"}, r).left(10000), "ma 10000 bajtów zamiast 10452"},
        {"za długi", konfiguracja({r + "/"}, r) + "x", "ma 10453 bajtów zamiast 10452"},
        {"długość ponad 200", dlugosc, "pozycja 1 ma długość większą niż 200"},
        {"bez folderu danych", konfiguracja({r + "/"}, {}), "pozycja 51 nie podaje folderu danych"},
        {"nic do zapisania", konfiguracja({}, r), "nie podaje niczego do zapisania"},
        {"pozycja poza folderem danych", konfiguracja({QDir::tempPath() + "/*.*"}, r), "poza folderem danych"},
    };
    // Each case first removes the configuration, so "brak pliku" starts without one. Every fault
    // must name `skrzyniak_config.dat`, return no archive path and leave the copy folder empty.
    for (const auto &p : przypadki) {
        QFile::remove(drzewo.sciezka("skrzyniak_config.dat"));
        if (p.plik)
            drzewo.zapisz("skrzyniak_config.dat", *p.plik);
        QString archiwum;
        const Wynik w = utworz(archiwum);
        EXPECT_FALSE(w.ok) << p.opis;
        EXPECT_EQ(QFileInfo(w.plik).fileName(), "skrzyniak_config.dat") << p.opis;
        EXPECT_TRUE(w.powod.contains(p.fragment)) << p.opis << ": " << w.powod.toStdString();
        EXPECT_TRUE(archiwum.isEmpty()) << p.opis;
        EXPECT_TRUE(wFolderzeKopii().isEmpty()) << p.opis;
    }
}

TEST_F(Kopia, DrugaKopiaWTejSamejSekundzieNieZastepujePierwszej)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    const QString pierwsza = utworz();
    // These bytes must survive the refused second copy unchanged. The refusal is checked by
    // content, not only by the error.
    const QByteArray bajty = drzewo.bajty(pierwsza);
    drzewo.zapisz("\\DANE\\nowy.dat", "nowy");
    QString archiwum;
    const Wynik w = utworz(archiwum);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains("już istnieje"));
    EXPECT_EQ(drzewo.bajty(pierwsza), bajty);
    EXPECT_EQ(wFolderzeKopii(), QStringList{QFileInfo(pierwsza).fileName()});
    // One second later the name is free, and the new copy must include the file added in between.
    zegar.chwila = zegar.chwila.addSecs(1);
    EXPECT_TRUE(zawartoscArchiwum(utworz()).contains("Dane/nowy.dat"));
}

// --- A copy taken while another process keeps rewriting the base and a ledger. ---

namespace {
// The child process reads its data root from this variable. In a normal run the variable is unset,
// so the child test skips itself.
const char *const ZmiennaPotomka = "KOPIA_PRZEPISUJE_W";
constexpr int LiczbaPobytow = 300;
const QString Rejestr = QStringLiteral("\\KOSZTY\\7_konsumpcja_vat.dat");

// The child rewrites the ledger as all 'a' or all 'b', in halves of 38250 bytes. A copy holding a
// mix of the two, or a shorter file, would show it read the ledger mid-write.
QByteArray wersjaRejestru(char znak) { return QByteArray(76500, znak); }
} // namespace

// The child: sorts the stay base over and over by turns on two keys and in both directions, and between
// sorts rewrites a ledger in place in two halves under its lock, until told to stop. Skipped in a
// normal run.
TEST(KopiaWspolbieznie, PotomekPrzepisuje)
{
    const QString korzen = qEnvironmentVariable(ZmiennaPotomka);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the rewriting process of KopiaWTrakcieSortowaniaMaCaleBazy";
    const PlikiListy pliki = plikiListy(ZestawBazy::biezaca());
    QElapsedTimer czas;
    czas.start();
    int ile = 0;
    // The loop ends when the parent creates `stop`, or after 60 s so that an orphaned child cannot
    // run forever.
    while (!QFile::exists(korzen + "/stop") && czas.elapsed() < 60000) {
        // The sort key alternates 1, 2 and the direction flips every two sorts. For ile = 0, 1, 2,
        // 3 this gives (1,0), (2,0), (1,1), (2,1), so the record order keeps changing.
        const Wynik w = silnik::sortuj(parametryRejestru(), korzen, pliki, 1 + ile % 2, (ile / 2) % 2);
        ASSERT_TRUE(w.ok) << w.powod.toStdString();
        {
            const QString s = sciezka(korzen, Rejestr);
            // `f` is declared after the lock, so it is closed before the lock is released at the
            // end of the block. The whole truncate-and-write happens under the lock.
            BlokadaPliku blokada(s);
            ASSERT_TRUE(blokada.wziete());
            QFile f(s);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray nowa = wersjaRejestru(ile % 2 ? 'b' : 'a');
            // Truncating, then flushing half and sleeping, leaves a window in which a reader that
            // ignores the lock would see an empty or half-new ledger.
            f.write(nowa.left(38250));
            f.flush();
            QThread::msleep(1);
            f.write(nowa.mid(38250));
        }
        // The marker appears only after one full sort and rewrite. Copies taken after it therefore
        // overlap real rewriting.
        if (++ile == 1)
            QFile(korzen + "/przepisuje").open(QIODevice::WriteOnly);
        QThread::msleep(1);
    }
    // The number of passes is reported back; the parent requires more than one.
    QFile wynik(korzen + "/przepisania");
    ASSERT_TRUE(wynik.open(QIODevice::WriteOnly));
    wynik.write(QByteArray::number(ile));
}

TEST_F(Kopia, KopiaWTrakcieSortowaniaMaCaleBazy)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    QList<QByteArray> pobyty;
    QByteArray baza;
    for (int i = 0; i < LiczbaPobytow; ++i) {
        RekordPobytu r;
        r.ustaw(RekordPobytu::Id, QString::number(i + 1));
        // Apartment and surname come from multiplying and reducing the index, so sorting on either
        // key really reorders the records. Because 31 and 300 share no factor, every surname is
        // distinct.
        r.ustaw(RekordPobytu::Apartament, QString::number((i * 7919) % 97));
        r.ustaw(RekordPobytu::Nazwisko, QStringLiteral("Gość%1").arg((i * 31) % LiczbaPobytow));
        pobyty.append(r.bajty());
        baza += pobyty.last();
    }
    // The sorted list is the reference. Any copy, sorted the same way, must give exactly these
    // records, with none lost or doubled.
    std::sort(pobyty.begin(), pobyty.end());
    drzewo.zapisz("\\DANE\\umowy_n.dat", baza);
    drzewo.zapisz(Rejestr, wersjaRejestru('a'));

    QProcess potomek;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(ZmiennaPotomka, drzewo.korzen());
    potomek.setProcessEnvironment(srodowisko);
    potomek.setProcessChannelMode(QProcess::MergedChannels);
    // The test binary starts itself again, filtered to run only the child test.
    potomek.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KopiaWspolbieznie.PotomekPrzepisuje"});
    ASSERT_TRUE(potomek.waitForStarted(10000));
    QElapsedTimer czas;
    czas.start();
    while (!QFile::exists(drzewo.korzen() + "/przepisuje") && czas.elapsed() < 20000)
        QThread::msleep(5);
    ASSERT_TRUE(QFile::exists(drzewo.korzen() + "/przepisuje")) << potomek.readAll().toStdString();

    QStringList archiwa;
    // Eight copies are taken, the clock moving one second before each so that no copy is refused
    // for a taken name.
    for (int i = 0; i < 8; ++i) {
        zegar.chwila = zegar.chwila.addSecs(1);
        archiwa.append(utworz());
    }
    QFile(drzewo.korzen() + "/stop").open(QIODevice::WriteOnly);
    ASSERT_TRUE(potomek.waitForFinished(60000));
    EXPECT_EQ(potomek.exitCode(), 0) << potomek.readAll().toStdString();
    EXPECT_GT(drzewo.bajty("przepisania").toInt(), 1);

    for (const QString &a : archiwa) {
        const QMap<QString, QByteArray> z = zawartoscArchiwum(a);
        const QByteArray b = z.value("Dane/umowy_n.dat");
        // The size check comes first, so the record split below cannot read past a short base.
        ASSERT_EQ(b.size(), LiczbaPobytow * RekordPobytu::Rozmiar) << a.toStdString();
        QList<QByteArray> rekordy;
        for (int i = 0; i < LiczbaPobytow; ++i)
            rekordy.append(b.mid(i * RekordPobytu::Rozmiar, RekordPobytu::Rozmiar));
        std::sort(rekordy.begin(), rekordy.end());
        EXPECT_EQ(rekordy, pobyty) << a.toStdString();
        const QByteArray rejestr = z.value("Koszty/7_konsumpcja_vat.dat");
        EXPECT_TRUE(rejestr == wersjaRejestru('a') || rejestr == wersjaRejestru('b')) << a.toStdString();
        // The copy must not contain the base's lock file.
        EXPECT_FALSE(z.contains("Dane/umowy_n.dat.lck"));
    }
}

// --- A copy taken while another process keeps checking guests out. ---

namespace {
// The check-out child reads its data root from this variable. In a normal run the variable is
// unset, so the child test skips itself.
const char *const ZmiennaWymeldowan = "KOPIA_WYMELDOWUJE_W";
} // namespace

// The child: checks the guest of apartment 12 out over and over until told to stop. Skipped in a normal
// run.
TEST(KopiaWspolbieznie, PotomekWymeldowuje)
{
    const QString korzen = qEnvironmentVariable(ZmiennaWymeldowan);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the checking-out process of KopiaWTrakcieWymeldowanJestJednaChwila";
    const RejestrPobytow rejestr(korzen, ZestawBazy::biezaca());
    QElapsedTimer czas;
    czas.start();
    for (int ile = 0; !QFile::exists(korzen + "/stop") && czas.elapsed() < 60000; ++ile) {
        QByteArray wpis;
        ASSERT_TRUE(rejestr.czytaj(0, wpis).ok);
        qint32 noweId = 0;
        qint64 gdzie = 0;
        // Each pass reads entry 0 and checks its guest out with "12". The pass must succeed and
        // report position 0.
        const Wynik w = rejestr.wymelduj(0, wpis, wpis, "12", noweId, gdzie);
        ASSERT_TRUE(w.ok) << w.powod.toStdString();
        ASSERT_EQ(gdzie, 0);
        // The marker is written after the first finished check-out, so the parent starts copying
        // only once the counter and bases are moving.
        if (ile == 0)
            QFile(korzen + "/wymeldowuje").open(QIODevice::WriteOnly);
    }
}

TEST_F(Kopia, KopiaWTrakcieWymeldowanJestJednaChwila)
{
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    const RejestrPobytow rejestr(drzewo.korzen(), ZestawBazy::biezaca());
    bool nowa = false;
    // The counter and the empty base must exist before the child's first read of entry 0.
    ASSERT_TRUE(rejestr.utworzLicznik().ok);
    ASSERT_TRUE(rejestr.utworzBaze(nowa).ok);

    QProcess potomek;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(ZmiennaWymeldowan, drzewo.korzen());
    potomek.setProcessEnvironment(srodowisko);
    potomek.setProcessChannelMode(QProcess::MergedChannels);
    potomek.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KopiaWspolbieznie.PotomekWymeldowuje"});
    ASSERT_TRUE(potomek.waitForStarted(10000));
    QElapsedTimer czas;
    czas.start();
    while (!QFile::exists(drzewo.korzen() + "/wymeldowuje") && czas.elapsed() < 20000)
        QThread::msleep(5);
    ASSERT_TRUE(QFile::exists(drzewo.korzen() + "/wymeldowuje")) << potomek.readAll().toStdString();

    QStringList archiwa;
    // Twelve copies are taken, each one second apart in name.
    for (int i = 0; i < 12; ++i) {
        zegar.chwila = zegar.chwila.addSecs(1);
        archiwa.append(utworz());
    }
    QFile(drzewo.korzen() + "/stop").open(QIODevice::WriteOnly);
    ASSERT_TRUE(potomek.waitForFinished(60000));
    EXPECT_EQ(potomek.exitCode(), 0) << potomek.readAll().toStdString();

    // After n check-outs: the entry carries identifier 1 + n, the counter 2 + n, and the archive base its
    // first empty record and the n stays. One moment of the register gives all three together.
    for (const QString &a : archiwa) {
        const QMap<QString, QByteArray> z = zawartoscArchiwum(a);
        // A worked case: after n = 3 check-outs the counter is 5, the entry's identifier is 4, and
        // the archive base holds 4 records (the empty first one plus 3 stays). Both checks
        // therefore compare against licznik − 1.
        const qint32 licznik = czytajInt(z.value("Admini/id_n.dat"), 0);
        const RekordPobytu wpis(z.value("Dane/umowy_n.dat").left(RekordPobytu::Rozmiar));
        EXPECT_EQ(wpis.tekst(RekordPobytu::Id).toInt(), licznik - 1) << a.toStdString();
        EXPECT_EQ(z.value("Dane/umowy_ar.dat").size(), qsizetype(licznik - 1) * RekordPobytu::Rozmiar) << a.toStdString();
        EXPECT_FALSE(z.contains("Dane/wymeldowanie.dat")) << a.toStdString();
    }
}
