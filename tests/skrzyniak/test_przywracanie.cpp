// Restoring a copy: hostile archives are refused whole, a folder in use or not empty is protected, and
// nothing is ever written outside the chosen folder.
#include "pomoc_kopii.h"

#include "common/plik.h"
#include "skrzyniak/katalog_zip.h"
#include "skrzyniak/przywracanie.h"
#include "support/srodowisko.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skrzyniak;

namespace {

class Przywracanie : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    StalyZegar zegar;
    QString archiwum = tmp.filePath("kopia.zip");
    QString folder = tmp.filePath("cel");
    QString obok = tmp.filePath("obok"); // beside the chosen folder: must stay untouched

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(obok)); }
    Wynik przywroc(bool nadpisz = false)
    {
        PrzywracanieKopii p;
        return p.przywroc(archiwum, folder, nadpisz);
    }
    void zapiszPlik(const QString &sciezka, const QByteArray &b) const
    {
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    static QByteArray czytaj(const QString &sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

const SurowyWpis Zwykly{"Dane/umowy_n.dat", SurowyWpis::Plik, "baza"};

} // namespace

// Each hostile entry comes after a directory entry and the ordinary file, so passing requires
// refusing the whole archive before any entry is written, including the harmless ones before it;
// the missing Dane folder proves that.
TEST_F(Przywracanie, WrogieArchiwumOdrzuconeWCalosciZanimCokolwiekZapisze)
{
    // An absolute path into the sibling folder, turned into bytes with the file system's name
    // encoding because archive entry names are raw bytes.
    const QByteArray poza = QFile::encodeName(obok + "/x");
    const struct {
        SurowyWpis wpis;
        const char *powod;
    } przypadki[] = {
        {{"../obok/x", SurowyWpis::Plik, "zło"}, "„..”"},
        {{"Dane/../../obok/x", SurowyWpis::Plik, "zło"}, "„..”"},
        {{"..\\obok\\x", SurowyWpis::Plik, "zło"}, "„..”"},
        {{poza, SurowyWpis::Plik, "zło"}, "bezwzględna"},
        {{"C:x", SurowyWpis::Plik, "zło"}, "dysku"},
        {{"obok", SurowyWpis::Dowiazanie, QFile::encodeName(obok)}, "dowiązanie"},
    };
    // Each pass writes an archive holding the same directory entry and ordinary file plus the one
    // hostile entry of that case.
    for (const auto &p : przypadki) {
        zapiszSurowe(archiwum, {{"Dane", SurowyWpis::Katalog, {}}, Zwykly, p.wpis});
        const Wynik w = przywroc();
        EXPECT_FALSE(w.ok) << p.wpis.nazwa.constData();
        // The reason has to name the kind of refusal (parent step, absolute path, drive prefix,
        // link), not only fail.
        EXPECT_TRUE(w.powod.contains(p.powod)) << w.powod.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder + "/Dane")) << p.wpis.nazwa.constData();
        // The sibling staying empty shows nothing was written outside the target, including
        // through the link entry that points at it.
        EXPECT_TRUE(QDir(obok).isEmpty()) << p.wpis.nazwa.constData();
    }
}

// Covers two links already on disk inside the target that could redirect a write: first the Dane
// directory itself linked to the sibling, then the base file linked to a path in the sibling.
// Overwrite is allowed so the refusal cannot come from the folder being non-empty.
TEST_F(Przywracanie, DowiazanieWFolderzeNieWyprowadzaZapisuNaZewnatrz)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(obok, folder + "/Dane"));
    zapiszSurowe(archiwum, {Zwykly});
    EXPECT_FALSE(przywroc(true).ok);
    EXPECT_TRUE(QDir(obok).isEmpty());

    // QFile::remove deletes the link, not the sibling it points at, before the second case builds
    // a real Dane directory.
    QFile::remove(folder + "/Dane");
    ASSERT_TRUE(QDir().mkpath(folder + "/Dane"));
    ASSERT_TRUE(QFile::link(obok + "/x", folder + "/Dane/umowy_n.dat"));
    EXPECT_FALSE(przywroc(true).ok);
    EXPECT_TRUE(QDir(obok).isEmpty());
}

// The folder spells its directory DANE and holds Opis.txt, while the archive says Dane and
// OPIS.TXT, so names must be matched regardless of case onto what is already on disk.
TEST_F(Przywracanie, NiepustyFolderTylkoZaZgodaIResztaPlikowZostaje)
{
    zapiszPlik(folder + "/DANE/umowy_n.dat", "stara baza");
    zapiszPlik(folder + "/DANE/inny.dat", "inny");
    zapiszPlik(folder + "/DANE/Opis.txt", "stary opis");
    zapiszSurowe(archiwum, {{"Dane", SurowyWpis::Katalog, {}},
                            Zwykly,
                            {"Dane/nowy.dat", SurowyWpis::Plik, "nowy"},
                            {"Dane/OPIS.TXT", SurowyWpis::Plik, "opis"}});

    // Without consent a non-empty folder is refused and the old base stays as it was.
    const Wynik w = przywroc();
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains("nie jest pusty"));
    EXPECT_EQ(czytaj(folder + "/DANE/umowy_n.dat"), "stara baza");

    ASSERT_TRUE(przywroc(true).ok);
    // Only DANE is listed: the archive's Dane went into the existing directory instead of creating
    // a second one beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DANE"}); // spelled as on disk
    EXPECT_EQ(czytaj(folder + "/DANE/umowy_n.dat"), "baza");
    EXPECT_EQ(czytaj(folder + "/DANE/nowy.dat"), "nowy");
    // inny.dat is not in the archive and survives, so overwriting replaces only the files the
    // archive brings.
    EXPECT_EQ(czytaj(folder + "/DANE/inny.dat"), "inny");
    EXPECT_EQ(czytaj(folder + "/DANE/Opis.txt"), "opis"); // the file of that name in another case replaced
    QStringList pliki = QDir(folder + "/DANE").entryList(QDir::Files);
    pliki.sort();
    // Exactly four files: OPIS.TXT replaced the content of Opis.txt under its on-disk name rather
    // than adding a fifth file.
    EXPECT_EQ(pliki, (QStringList{"Opis.txt", "inny.dat", "nowy.dat", "umowy_n.dat"}));
    EXPECT_FALSE(QFileInfo::exists(folder + "/DANE/umowy_n.dat.lck"));
}

// What a restore cut short by a kill left in the folder goes once a restore over it is done.
TEST_F(Przywracanie, PozostalosciPrzerwanegoUsunietePoUdanym)
{
    zapiszPlik(folder + "/Dane/umowy_n.dat", "stara baza");
    // A leftover working folder, with a dot-prefixed name, from a restore that was killed part
    // way.
    zapiszPlik(folder + "/.skrzyniak-przywracanie-Ab12Cd/poprzednie/0", "jeszcze starsza baza");
    zapiszSurowe(archiwum, {Zwykly});
    ASSERT_TRUE(przywroc(true).ok);
    // QDir::Hidden is needed because on Unix a name starting with a dot is hidden and would
    // otherwise not be listed, letting a leftover go unnoticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Dane"});
    EXPECT_EQ(czytaj(folder + "/Dane/umowy_n.dat"), "baza");
}

TEST_F(Przywracanie, NieNadBazaKtoraProgramWlasnieZapisuje)
{
    zapiszPlik(folder + "/Dane/umowy_n.dat", "stara baza");
    zapiszSurowe(archiwum, {Zwykly});
    // The test holds the base's lock itself in place of the running program; the restore must
    // refuse even with overwrite allowed.
    BlokadaPliku programPisze(folder + "/Dane/umowy_n.dat");
    // ASSERT so the test cannot pass merely because the lock was never taken.
    ASSERT_TRUE(programPisze.wziete());
    const Wynik w = przywroc(true);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains("używany przez program"));
    EXPECT_EQ(czytaj(folder + "/Dane/umowy_n.dat"), "stara baza");
}

TEST_F(Przywracanie, UszkodzoneArchiwumNicNieZapisuje)
{
    // A large varied entry makes the archive big enough that the flip at its middle and the cut at
    // half size land inside its content.
    QByteArray dane;
    for (int i = 0; i < 20000; ++i)
        dane += QByteArray::number(i * 7919 % 10007);
    zapiszSurowe(archiwum, {{"Dane/a.dat", SurowyWpis::Plik, "a"}, {"Dane/duzy.dat", SurowyWpis::Plik, dane}});
    const QByteArray cale = czytaj(archiwum);

    QByteArray zmienione = cale;
    // XOR with any nonzero mask always changes the byte.
    zmienione[cale.size() / 2] = char(zmienione[cale.size() / 2] ^ 0x55);
    // Three broken inputs: one flipped byte, only the first half, and plain text. Each must fail,
    // with w.plik naming the archive, and leave Dane unwritten.
    for (const QByteArray &b : {zmienione, cale.left(cale.size() / 2), QByteArray("to nie jest zip")}) {
        QFile::remove(archiwum);
        zapiszPlik(archiwum, b);
        const Wynik w = przywroc();
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.plik, archiwum);
        EXPECT_FALSE(QFileInfo::exists(folder + "/Dane"));
    }
}

TEST_F(Przywracanie, DwiePozycjeTejSamejNazwyOdrzucaja)
{
    // Four ways to name one thing twice: exactly the same name, a name differing only in case, the
    // backslash separator, and a directory with the same name as a file.
    const QList<QList<SurowyWpis>> przypadki = {
        {Zwykly, {"Dane/umowy_n.dat", SurowyWpis::Plik, "druga"}},
        {Zwykly, {"DANE/UMOWY_N.DAT", SurowyWpis::Plik, "druga"}},  // one file in a data root
        {Zwykly, {"Dane\\umowy_n.dat", SurowyWpis::Plik, "druga"}}, // the other separator
        {Zwykly, {"Dane/umowy_n.dat", SurowyWpis::Katalog, {}}},
    };
    for (const auto &wpisy : przypadki) {
        QFile::remove(archiwum);
        zapiszSurowe(archiwum, wpisy);
        const Wynik w = przywroc();
        EXPECT_FALSE(w.ok) << wpisy[1].nazwa.constData();
        EXPECT_TRUE(w.powod.contains("dwie pozycje o tej samej nazwie")) << w.powod.toStdString();
        // Not even the target folder may be created when the names clash.
        EXPECT_FALSE(QFileInfo::exists(folder)) << wpisy[1].nazwa.constData();
    }
}

TEST_F(Przywracanie, BombaIRozmiaryNieDoPrzyjeciaOdrzuconeZanimCokolwiekZapisze)
{
    // 64 MiB of zeros packs into some 64 kB: no data root has such a file.
    zapiszSurowe(archiwum, {Zwykly, {"Dane/bomba.dat", SurowyWpis::Plik, QByteArray(64 * 1024 * 1024, '\0')}});
    QElapsedTimer czas;
    czas.start();
    Wynik w = przywroc();
    EXPECT_FALSE(w.ok);
    // The reason names the entry, the ratio limit and a size, so the user can see which file was
    // refused and why.
    EXPECT_TRUE(w.powod.contains("„Dane/bomba.dat”") && w.powod.contains("100:1") && w.powod.contains("1,0 MB"))
        << w.powod.toStdString();
    // A limit of two seconds, so the test fails if the 64 MiB were actually unpacked before the
    // refusal.
    EXPECT_LT(czas.elapsed(), 2000) << "refused from the stated sizes, before unpacking";
    EXPECT_FALSE(QFileInfo::exists(folder));

    // The limits from the archive's directory: the first entry beyond them is named with the limit.
    QList<PozycjaKatalogu> katalog;
    ASSERT_TRUE(czytajKatalogZip(archiwum, katalog).ok);
    ASSERT_EQ(katalog.size(), 2);
    // The entry's stated unpacked size is exactly 64 MiB while its packed size is under 200 kB,
    // over 300 times larger.
    EXPECT_EQ(katalog[1].rozpakowany, 64 * 1024 * 1024);
    EXPECT_LT(katalog[1].spakowany, 200 * 1024);
    // Entries are given as name, packed size, unpacked size. Case one expands about 765 and 1702
    // times yet passes, because the files are small; case two is 50 times (2 MiB to 100 MiB) and
    // passes; case three is 101 times (1 MiB to 101 MiB) and fails; case four is 19 GiB plus 2
    // GiB, each under the total limit but 21 GiB together; case five sums two maximum qint64
    // sizes, which must still be refused rather than overflow into a small or negative total.
    const struct {
        QList<PozycjaKatalogu> pozycje;
        const char *fragment; // "" when within the limits
    } przypadki[] = {
        {{{"a", 100, 76500}, {"b", 90, 153153}}, ""}, // empty ledgers expand 800 times: harmless
        {{{"a", 2 * 1024 * 1024, 100 * 1024 * 1024}}, ""},
        {{{"a", 1024 * 1024, 101 * 1024 * 1024}}, "ponad 100 razy"},
        {{{"a", 19LL << 30, 19LL << 30}, {"b", 2LL << 30, 2LL << 30}}, "ponad 20,0 GB"},
        {{{"a", 1, std::numeric_limits<qint64>::max()}, {"b", 1, std::numeric_limits<qint64>::max()}}, "ponad"},
    };
    for (const auto &p : przypadki) {
        const Wynik g = sprawdzGranice(archiwum, p.pozycje);
        // ok must hold exactly when no fragment is expected; for those cases contains("") is
        // always true, so only the first check bites.
        EXPECT_EQ(g.ok, QByteArray(p.fragment).isEmpty()) << p.fragment;
        EXPECT_TRUE(g.powod.contains(p.fragment)) << g.powod.toStdString();
    }
}

TEST_F(Przywracanie, PrzyczynyPoPolskuSzczegolyBibliotekiOsobno)
{
    QByteArray dane;
    for (int i = 0; i < 20000; ++i)
        dane += QByteArray::number(i * 7919 % 10007);
    zapiszSurowe(archiwum, {{"Dane/duzy.dat", SurowyWpis::Plik, dane}});
    QByteArray zmienione = czytaj(archiwum);
    // The flip at a third of the file damages the packed data of the single entry.
    zmienione[zmienione.size() / 3] = char(zmienione[zmienione.size() / 3] ^ 0x55);
    const struct {
        QByteArray plik;
        const char *przyczyna;
    } przypadki[] = {
        {"to nie jest zip, tylko tekst dłuższy niż nagłówek archiwum", "nieznany format"},
        {zmienione, "Archiwum kopii jest uszkodzone."},
    };
    for (const auto &p : przypadki) {
        QFile::remove(archiwum);
        zapiszPlik(archiwum, p.plik);
        const Wynik w = przywroc();
        EXPECT_FALSE(w.ok);
        EXPECT_TRUE(w.powod.contains(p.przyczyna)) << w.powod.toStdString();
        // Every refusal ends with the same closing sentence telling the user nothing was restored.
        EXPECT_TRUE(w.powod.endsWith("Nic nie zostało przywrócone.")) << w.powod.toStdString();
        // The library's English wording must not leak into the reason shown to the user; it
        // belongs in szczegoly.
        for (const char *angielski : {"Unrecognized", "decompression", "failed", "error"})
            EXPECT_FALSE(w.powod.contains(angielski, Qt::CaseInsensitive)) << w.powod.toStdString();
        EXPECT_FALSE(w.szczegoly.isEmpty()); // the library's own words, as a detail
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

TEST_F(Przywracanie, NadBazaRozwinietaPoKopiiOdkladaPlikiPobytowKtoreLicznikDalbyPonownie)
{
    // The copy: counter at 5, stays up to 4 with their ledgers.
    QByteArray licznik(4, '\0');
    licznik[0] = 5;
    zapiszSurowe(archiwum, {{"Admini/id_n.dat", SurowyWpis::Plik, licznik},
                            {"Koszty/4_konsumpcja_vat.dat", SurowyWpis::Plik, "koszty 4 z kopii"},
                            Zwykly});
    // Then work went on: stays 5 and 6 got ledgers and notes, an older stay a ledger too.
    licznik[0] = 7;
    // The later files use other case spellings (ADMINI, KOSZTY) than the copy, so matching must
    // ignore case here too.
    zapiszPlik(folder + "/ADMINI/id_n.dat", licznik);
    zapiszPlik(folder + "/Dane/umowy_n.dat", "nowsza baza");
    zapiszPlik(folder + "/KOSZTY/4_konsumpcja_vat.dat", "koszty 4 późniejsze");
    zapiszPlik(folder + "/KOSZTY/3_transport_vat.dat", "koszty 3 późniejsze");
    zapiszPlik(folder + "/KOSZTY/5_konsumpcja_vat.dat", "koszty 5");
    zapiszPlik(folder + "/KOSZTY/6_internet_vat.dat", "koszty 6");
    zapiszPlik(folder + "/KOSZTY/def_konsumpcja.dat", "definicje");
    zapiszPlik(folder + "/Opisy/5_szczegoly.dat", "opis 5");

    PrzywracanieKopii p;
    // A restore that lowers the counter from 7 to 5 would hand out numbers 5 and 6 again, so files
    // whose name starts with 5 or 6 are set aside; 3 and 4 lie below the restored counter, and
    // def_konsumpcja carries no number.
    const Wynik w = p.przywroc(archiwum, folder, true);
    // trescBleduPliku turns the failed result into readable text, so a failure shows why.
    ASSERT_TRUE(w.ok) << trescBleduPliku(w).toStdString();
    EXPECT_EQ(czytaj(folder + "/ADMINI/id_n.dat")[0], 5);
    EXPECT_EQ(czytaj(folder + "/KOSZTY/4_konsumpcja_vat.dat"), "koszty 4 z kopii");
    EXPECT_EQ(czytaj(folder + "/KOSZTY/3_transport_vat.dat"), "koszty 3 późniejsze"); // no counter reaches it
    EXPECT_EQ(czytaj(folder + "/KOSZTY/def_konsumpcja.dat"), "definicje");
    for (const char *n : {"/KOSZTY/5_konsumpcja_vat.dat", "/KOSZTY/6_internet_vat.dat", "/Opisy/5_szczegoly.dat"})
        EXPECT_FALSE(QFileInfo::exists(folder + n)) << n;
    const RaportPrzywracania &r = p.raport();
    EXPECT_EQ(r.folderOdlozonych, "Odlozone_przy_przywracaniu_2008-03-05_120000");
    // Set-aside files are listed relative to the folder, in their on-disk spelling, and in this
    // order.
    EXPECT_EQ(r.odlozone, (QStringList{"KOSZTY/5_konsumpcja_vat.dat", "KOSZTY/6_internet_vat.dat", "Opisy/5_szczegoly.dat"}));
    EXPECT_EQ(czytaj(folder + "/" + r.folderOdlozonych + "/KOSZTY/5_konsumpcja_vat.dat"), "koszty 5");
    EXPECT_EQ(czytaj(folder + "/" + r.folderOdlozonych + "/Opisy/5_szczegoly.dat"), "opis 5");
    // The working folder is gone.
    EXPECT_TRUE(QDir(folder).entryList({".skrzyniak*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
}
