// Every write operation of the stores, the copy and its restore under injected faults: for each
// operation the N-th open, write, sync, rename, link, unlink, truncate and close on the data root (and
// the folders of copies) fails (EIO; a write also with ENOSPC) for every N the operation reaches, and
// the process is killed at every N (not a restore: killed while moving files in, it leaves a mix). Each
// run is a child process (fork) on a fresh copy of one data root. After each: every file holds its old
// or its new content, whole; the result says failure, with its cause, when anything failed (a full disk
// as such); after a kill, the start-up clean-up leaves no temporary file, and the next run of the
// operation is not kept waiting by a lock left behind; a check-out is in the archive exactly once; a
// copy that failed left no archive, and one cut short by a kill left none or a whole one.
#include "wstrzykiwanie.h"

#include "browser/silnik_listy.h"
#include "common/koszty.h"
#include "common/plik.h"
#include "common/plik_rejestru.h"
#include "common/pole.h"
#include "common/rekord_goscia.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "lokatio/dokument_kasowy.h"
#include "lokatio/parametry_rejestru.h"
#include "lokatio/rejestr_pobytow.h"
#include "skrzyniak/kopia.h"
#include "skrzyniak/opis_kopii.h"
#include "skrzyniak/przywracanie.h"
#include "skrzyniak/spis_archiwum.h"
#include "support/srodowisko.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Pliki = QMap<QString, QByteArray>; // path under the root -> content

Pliki zrzut(const QString &korzen)
{
    Pliki p;
    QDirIterator it(korzen, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        QFile f(s);
        p.insert(QDir(korzen).relativeFilePath(s), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return p;
}

void odtworz(const QString &korzen, const Pliki &p)
{
    QDir(korzen).removeRecursively();
    for (const QString &d : katalogiDrzewa())
        QDir().mkpath(korzen + '/' + d);
    for (auto it = p.begin(); it != p.end(); ++it) {
        QFile f(korzen + '/' + it.key());
        if (f.open(QIODevice::WriteOnly))
            f.write(it.value());
    }
}

QByteArray pobyt(int id, const QString &apartament, const QString &nazwisko)
{
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, QString::number(id));
    r.ustaw(RekordPobytu::Apartament, apartament);
    r.ustaw(RekordPobytu::Nazwisko, nazwisko);
    return r.bajty();
}

const QStringList Nazwiska{"Zieliński", "Kowalska", "Nowak", "Adamczyk", "Wiśniewska"};

// One data root for every operation: five stays, counters, one archived stay, a ledger with a line,
// the receipt numbering and two guests.
void przygotuj(const QString &k)
{
    QByteArray baza;
    for (int i = 0; i < Nazwiska.size(); ++i)
        baza += pobyt(10 + i, QString::number(101 + i), Nazwiska[i]);
    const auto zapisz = [&](const QString &s, const QByteArray &b) {
        QFile f(rozwiaz(s.startsWith('\\') ? sciezka(k, s) : s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << s.toStdString();
        f.write(b);
    };
    zapisz("\\DANE\\umowy_n.dat", baza);
    zapisz("\\DANE\\umowy_ar.dat", QByteArray(RekordPobytu::Rozmiar, '\0') + pobyt(3, "101", "Archiwalny"));
    zapisz("\\ADMINI\\id_n.dat", QByteArray("\x14\0\0\0", 4));
    koszty::RejestrKosztow r;
    r.linie[0] = {"Obiad", "   45.00", " 8.00"};
    zapisz(koszty::sciezkaRejestru(k, "12", koszty::Konsumpcja), koszty::doBajtow(r));
    kasa::Numeracja n{7, "2008"};
    zapisz(kasa::sciezkaNumeracji(k, kasa::KP), n.doBajtow());
    RekordGoscia g;
    g.ustaw(RekordGoscia::Pole(0), QStringLiteral("Nowak"));
    zapisz(goscie::Baza, QByteArray(RekordGoscia::Rozmiar, '\0') + g.bajty());
    QByteArray konfiguracja(52 * 201, '\0'); // skrzyniak_config.dat: the whole data root
    wpiszPole(konfiguracja, 0, 200, k + "\\");
    wpiszPole(konfiguracja, 51 * 201, 200, k);
    zapisz(k + "/skrzyniak_config.dat", konfiguracja);
    zapisz(skrzyniak::PlikTozsamosci, "0b0b0b0b-0000-4000-8000-00000000000b\r\n"); // copied before
}

// Copies go beside the data root, into a folder of their own.
QString folderKopii(const QString &k) { return QFileInfo(k).absolutePath() + "/kopie"; }

void wyczyscFolderKopii(const QString &k)
{
    QDir(folderKopii(k)).removeRecursively();
    QDir().mkpath(folderKopii(k));
}

// The copy a restore brings back: made once, beside the root.
QString archiwumDoPrzywrocenia(const QString &k) { return QFileInfo(k).absolutePath() + "/archiwum/kopia.zip"; }

QStringList wFolderzeKopii(const QString &k)
{
    return QDir(folderKopii(k)).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

struct Operacja {
    const char *nazwa;
    std::function<Wynik(const QString &k)> wykonaj;
    bool wymeldowanie = false;
    bool kopia = false;
    bool przywracanie = false; // restores a copy of the root changed since (killed, it may leave a mix)
};

Wynik wynikGdzie(Wynik w, qint64 gdzie)
{
    if (w && gdzie < 0)
        return Wynik::blad(QString(), QStringLiteral("nie odnaleziono wpisu"));
    return w;
}

QList<Operacja> operacje()
{
    const auto r = [](const QString &k) { return RejestrPobytow(k, ZestawBazy::biezaca()); };
    return {
        {"zapis wpisu", [r](const QString &k) {
             QByteArray zmieniony = pobyt(11, "102", "Kowalska-Nowak");
             qint64 gdzie = 0;
             return wynikGdzie(r(k).zapiszWpis(1, pobyt(11, "102", "Kowalska"), zmieniony, gdzie), gdzie);
         }},
        {"dodanie wpisu", [r](const QString &k) {
             qint32 c = 0;
             if (Wynik w = r(k).wezIdentyfikator(c); !w)
                 return w;
             const QByteArray nowy = pobyt(c, "106", "Dudek");
             if (Wynik w = r(k).zapiszNowyWpis(nowy); !w)
                 return w;
             return r(k).dopisz(nowy);
         }},
        {"wymeldowanie", [r](const QString &k) {
             qint32 c = 0;
             qint64 gdzie = 0;
             return wynikGdzie(r(k).wymelduj(2, pobyt(12, "103", "Nowak"), pobyt(12, "103", "Nowak"), "103", c, gdzie),
                               gdzie);
         }, true},
        {"usunięcie wpisu", [](const QString &k) {
             qint64 gdzie = 0;
             return wynikGdzie(silnik::usun(parametryRejestru(), k, plikiListy(ZestawBazy::biezaca()), 3,
                                            pobyt(13, "104", "Adamczyk"), gdzie),
                               gdzie);
         }},
        {"sortowanie", [](const QString &k) {
             return silnik::sortuj(parametryRejestru(), k, plikiListy(ZestawBazy::biezaca()), 1, false);
         }},
        {"księgowanie w kuchni", [](const QString &k) {
             int numer = 0;
             koszty::RejestrKosztow teraz;
             return koszty::PlikRejestru(k, "12", koszty::Konsumpcja)
                 .zaksieguj({"Kawa", "    8.00", "23.00"}, numer, teraz);
         }},
        {"zapis siatki kosztów", [](const QString &k) {
             const koszty::PlikRejestru plik(k, "12", koszty::Konsumpcja);
             koszty::ModelRejestru model;
             if (Wynik w = plik.wczytaj(model); !w)
                 return w;
             model.ustaw(2, {"Taxi", "   30.00", " 8.00"});
             QList<koszty::KonfliktLinii> konflikty;
             return plik.zapisz(model, koszty::normalizujLinie, konflikty);
         }},
        {"numer KP", [](const QString &k) {
             kasa::Numeracja n;
             return kasa::wezNumer(kasa::sciezkaNumeracji(k, kasa::KP), n);
         }},
        {"dopisanie gościa", [](const QString &k) {
             RekordGoscia g;
             g.ustaw(RekordGoscia::Pole(0), QStringLiteral("Dudek"));
             return goscie::dopisz(k, g.bajty());
         }},
        {"kopia", [](const QString &k) {
             skrzyniak::TworzenieKopii t;
             QString archiwum;
             return t.utworz(k, folderKopii(k), archiwum);
         }, false, true},
        {"przywrócenie kopii", [](const QString &k) {
             skrzyniak::PrzywracanieKopii p;
             return p.przywroc(archiwumDoPrzywrocenia(k), k, true);
         }, false, false, true},
    };
}

// Runs f in a child process: 0 when it succeeded, 1 when it reported a failure, -signal when killed.
int wDziecku(const std::function<int()> &f)
{
    awarie::stan(); // the shared state exists before the fork
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(f());
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFSIGNALED(st) ? -WTERMSIG(st) : WEXITSTATUS(st);
}

// 0 success, 1 a failure that names its cause, 2 one without a cause, 3 a full disk not named as such.
int wykonaj(const Operacja &op, const QString &k, const awarie::Plan &plan)
{
    return wDziecku([&] {
        awarie::uzbroj(plan);
        const Wynik w = op.wykonaj(k);
        awarie::rozbroj();
        if (w.ok)
            return 0;
        if (w.powod.isEmpty())
            return 2;
        if (plan.kod == ENOSPC && awarie::stan().wystapila && awarie::stan().rodzaj == awarie::Zapis && !w.powod.contains(przyczyny::brakMiejsca()))
            return 3;
        return 1;
    });
}

// After a copy: a failed one left no archive (nor its temporary file, unless removing that was what
// failed or the copy was killed); a successful one, or one killed after naming its archive, left one
// whole archive.
void sprawdzKopie(const QString &opis, const QString &k, int wynik, bool tymczasowyDozwolony)
{
    QStringList zip, inne;
    for (const QString &n : wFolderzeKopii(k))
        (n.endsWith(".zip") ? zip : inne).append(n);
    if (wynik == 0) {
        EXPECT_EQ(zip.size(), 1) << opis.toStdString();
    } else if (wynik > 0) {
        EXPECT_TRUE(zip.isEmpty()) << opis.toStdString() << ": a failed copy left " << zip.join(' ').toStdString();
    }
    for (const QString &z : zip) {
        QList<skrzyniak::WpisSpisu> spis;
        EXPECT_TRUE(skrzyniak::spisArchiwum(folderKopii(k) + '/' + z, spis).ok) << opis.toStdString() << ": " << z.toStdString();
    }
    if (!tymczasowyDozwolony) {
        EXPECT_TRUE(inne.isEmpty()) << opis.toStdString() << ": left " << inne.join(' ').toStdString();
    }
}

// What a program does at its start: its leftovers removed, an interrupted check-out settled.
int start(const QString &k)
{
    return wDziecku([&] {
        plik::usunPozostalosci(k);
        return RejestrPobytow(k, ZestawBazy::biezaca()).dokonczWymeldowanie().ok ? 0 : 1;
    });
}

bool pomijany(const QString &sciezka)
{
    return sciezka.endsWith(".lck") || sciezka.endsWith(".przejecie") || sciezka.endsWith("spis.bak");
}

// A failure that need not reach the result: the lock's own files, a leftover second name, a settled
// intent that could not be removed (settling it again changes nothing), the data root's identity that a
// copy could not read (the copy is made all the same and tells that it will not be pruned), a done
// restore's working folder that could not be removed (the next restore removes it).
bool bezZnaczenia(const QString &sciezka, unsigned rodzaj)
{
    const QString nazwa = QFileInfo(sciezka).fileName();
    return pomijany(sciezka) || nazwa == QLatin1String("skrzyniak_id.dat") ||
           (rodzaj == awarie::Usuniecie && (plik::nazwaTymczasowa(nazwa) || nazwa == QLatin1String("wymeldowanie.dat") ||
                                            sciezka.contains(QLatin1String("/.skrzyniak-przywracanie-"))));
}

// Every file of the root holds its old or its new content; extra files are only those allowed.
void sprawdzPliki(const QString &opis, const Pliki &stare, const Pliki &nowe, const Pliki &teraz,
                  const std::function<bool(const QString &)> &dozwolony)
{
    QStringList wszystkie = stare.keys() + nowe.keys();
    wszystkie.removeDuplicates();
    for (const QString &s : wszystkie) {
        if (pomijany(s))
            continue;
        const auto jak = [&](const Pliki &p) { return p.contains(s) ? std::optional(p[s]) : std::nullopt; };
        const auto jest = jak(teraz);
        EXPECT_TRUE(jest == jak(stare) || jest == jak(nowe)) << opis.toStdString() << ": " << s.toStdString()
                                                             << " is neither old nor new";
    }
    for (auto it = teraz.begin(); it != teraz.end(); ++it)
        if (!stare.contains(it.key()) && !nowe.contains(it.key()) && !pomijany(it.key()))
            EXPECT_TRUE(dozwolony(it.key())) << opis.toStdString() << ": left " << it.key().toStdString();
}

QByteArray bajty(const QString &k, const QString &wzgledna)
{
    QFile f(sciezka(k, wzgledna));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A check-out's stay is in the archive exactly once, and its entry is emptied.
void sprawdzWymeldowanie(const QString &opis, const QString &k)
{
    const QByteArray archiwum = bajty(k, "\\DANE\\umowy_ar.dat");
    int ile = 0;
    for (qsizetype i = 0; i + RekordPobytu::Rozmiar <= archiwum.size(); i += RekordPobytu::Rozmiar)
        ile += archiwum.mid(i, RekordPobytu::Rozmiar) == pobyt(12, "103", "Nowak");
    EXPECT_EQ(ile, 1) << opis.toStdString();
    EXPECT_FALSE(bajty(k, "\\DANE\\umowy_n.dat").contains(pobyt(12, "103", "Nowak"))) << opis.toStdString();
}

class Awarie : public ::testing::TestWithParam<int> {};

TEST_P(Awarie, StarePlikiLubNoweIBladGdyCosZawiodlo)
{
    const Operacja op = operacje()[GetParam()];
    QTemporaryDir tmp;
    const QString k = tmp.path() + "/dane";
    // An empty lock file (a desk killed right after making it) is taken over after a short time here.
    const BlokadaPliku::Czasy czasy = BlokadaPliku::czasy();
    BlokadaPliku::ustawCzasy({czasy.odswiezanieMs, czasy.przeterminowanieMs, 300});
    const auto przywroc = qScopeGuard([&] { BlokadaPliku::ustawCzasy(czasy); });
    // Calls are counted under the folder that holds the data root and the folder of copies.
    const QByteArray katalog = QFile::encodeName(tmp.path());
    const awarie::Plan liczenie{katalog};
    odtworz(k, {});
    przygotuj(k);
    const Pliki stare = zrzut(k);
    if (op.przywracanie) {
        // A copy of the root as it was after another stay and a note were added.
        const QString zrodlo = tmp.path() + "/zrodlo";
        odtworz(zrodlo, stare);
        QFile baza(sciezka(zrodlo, "\\DANE\\umowy_n.dat"));
        ASSERT_TRUE(baza.open(QIODevice::Append));
        baza.write(pobyt(20, "106", "Dudek"));
        baza.close();
        QFile opis(rozwiaz(sciezka(zrodlo, "\\OPISY\\20_szczegoly.dat")));
        ASSERT_TRUE(opis.open(QIODevice::WriteOnly));
        opis.write("Pokój od ogrodu\r\n");
        opis.close();
        QDir().mkpath(QFileInfo(archiwumDoPrzywrocenia(k)).absolutePath());
        skrzyniak::TworzenieKopii t;
        QString archiwum;
        ASSERT_TRUE(t.utworz(zrodlo, QFileInfo(archiwumDoPrzywrocenia(k)).absolutePath(), archiwum).ok);
        ASSERT_TRUE(QFile::rename(archiwum, archiwumDoPrzywrocenia(k)));
    }

    // The operation as it goes without faults: its new files and the calls it makes.
    wyczyscFolderKopii(k);
    ASSERT_EQ(wykonaj(op, k, liczenie), 0) << op.nazwa;
    const Pliki nowe = zrzut(k);
    const awarie::Stan zliczone = awarie::stan();
    ASSERT_GT(zliczone.rodzaju[2], 0) << op.nazwa << ": its data never reaches the disk (no sync)";

    const auto nastepny = [&](const QString &opis) {
        wyczyscFolderKopii(k);
        QElapsedTimer czas;
        czas.start();
        EXPECT_EQ(wykonaj(op, k, liczenie), 0) << opis.toStdString() << ": the next run failed";
        EXPECT_LT(czas.elapsed(), 3000) << opis.toStdString() << ": the next run waited for a lock";
        if (op.wymeldowanie)
            sprawdzWymeldowanie(opis, k);
    };

    int przebiegi = 0;
    for (int r = 0; r < awarie::LiczbaRodzajow; ++r) {
        const auto rodzaj = awarie::Rodzaj(1u << r);
        for (int n = 1; n <= zliczone.rodzaju[r]; ++n) {
            for (int kod : rodzaj == awarie::Zapis ? QList<int>{EIO, ENOSPC} : QList<int>{EIO}) {
                const QString opis =
                    QStringLiteral("%1, %2 nr %3 (%4)").arg(op.nazwa, awarie::nazwa(rodzaj)).arg(n).arg(strerror(kod));
                odtworz(k, stare);
                wyczyscFolderKopii(k);
                const int wynik = wykonaj(op, k, {katalog, rodzaj, n, kod});
                ++przebiegi;
                const awarie::Stan s = awarie::stan();
                if (!s.wystapila)
                    continue;
                if (wynik == 0)
                    EXPECT_TRUE(bezZnaczenia(QString::fromLocal8Bit(s.sciezka), s.rodzaj))
                        << opis.toStdString() << ": reported success after the failure on " << s.sciezka;
                EXPECT_GE(wynik, 0) << opis.toStdString();
                EXPECT_NE(wynik, 2) << opis.toStdString() << ": a failure without its cause";
                EXPECT_NE(wynik, 3) << opis.toStdString() << ": a full disk not named as such";
                if (op.kopia)
                    sprawdzKopie(opis, k, wynik, s.rodzaj == awarie::Usuniecie);
                // Left behind only: the intent of a check-out to be settled, or the second name that
                // could not be removed (the start-up clean-up removes it).
                const QString nieusuniety = wynik == 0 ? QFileInfo(QString::fromLocal8Bit(s.sciezka)).fileName() : QString();
                sprawdzPliki(opis, stare, nowe, zrzut(k), [&](const QString &p) {
                    return (op.wymeldowanie && p.endsWith("wymeldowanie.dat")) ||
                           (!nieusuniety.isEmpty() && QFileInfo(p).fileName() == nieusuniety);
                });
                nastepny(opis);
            }
        }
    }
    for (int n = 1; n <= (op.przywracanie ? 0 : zliczone.wszystkie); ++n) {
        const QString opis = QStringLiteral("%1, killed at call %2").arg(op.nazwa).arg(n);
        odtworz(k, stare);
        wyczyscFolderKopii(k);
        const int wynik = wykonaj(op, k, {katalog, awarie::Wszystkie, n, 0});
        ++przebiegi;
        EXPECT_EQ(wynik, -SIGKILL) << opis.toStdString();
        if (op.kopia)
            sprawdzKopie(opis, k, wynik, true);
        sprawdzPliki(opis, stare, nowe, zrzut(k), [&](const QString &s) {
            return plik::nazwaTymczasowa(QFileInfo(s).fileName()) || s.endsWith("wymeldowanie.dat");
        });
        ASSERT_EQ(start(k), 0) << opis.toStdString();
        for (const QString &s : zrzut(k).keys())
            EXPECT_FALSE(plik::nazwaTymczasowa(QFileInfo(s).fileName())) << opis.toStdString() << ": left " << s.toStdString();
        if (op.wymeldowanie) {
            // Settled at start: the stay is archived once with its entry emptied, or not at all.
            const auto stary = [&](const QString &s) {
                return stare.value(QDir(k).relativeFilePath(rozwiaz(sciezka(k, s))));
            };
            const bool wArchiwum = bajty(k, "\\DANE\\umowy_ar.dat") != stary("\\DANE\\umowy_ar.dat");
            EXPECT_EQ(bajty(k, "\\DANE\\umowy_n.dat") == stary("\\DANE\\umowy_n.dat"), !wArchiwum) << opis.toStdString();
            EXPECT_FALSE(istnieje(sciezka(k, "\\DANE\\wymeldowanie.dat"))) << opis.toStdString();
        }
        nastepny(opis);
    }
    std::printf("%s: %d runs with faults\n", op.nazwa, przebiegi);
}

std::string nazwaPrzypadku(const ::testing::TestParamInfo<int> &i)
{
    static const char *const nazwy[] = {"Zapis",       "Dodanie",     "Wymeldowanie", "Usuniecie",      "Sortowanie",
                                        "Ksiegowanie", "ZapisSiatki", "NumerKP",      "DopisanieGoscia", "Kopia",
                                        "Przywrocenie"};
    return nazwy[i.param];
}

INSTANTIATE_TEST_SUITE_P(Operacje, Awarie, ::testing::Range(0, int(operacje().size())), nazwaPrzypadku);

} // namespace
