// lokatio started as a real process in damaged data roots. Whatever is wrong with the settings or the
// disk, the base opens and shows its 50 stays; each problem is named once, with its file; nothing is
// written outside the data root and damaged settings are left as they were. The cases that need a
// read-only or full disk mount one of their own in a user namespace (unshare) and are skipped where
// that is not possible.
#include "okno_bazy.h"

#include "lokatio/okna/okna.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <functional>
#include <iostream>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace {
// These environment variables pass the data root, the mount kind and the receptionist's action
// from the table test to the child run. The child does anything only when the root variable is
// set.
const char *const ZmiennaKorzenia = "LOKATIO_USZKODZONY_KORZEN";
const char *const ZmiennaMontowania = "LOKATIO_MONTOWANIE";
const char *const ZmiennaDzialania = "LOKATIO_DZIALANIE";
constexpr int Pobyty = 50;
using R = RekordPobytu;

// Every dialog, answered Yes; recorded as "kind: text" on one line.
class ZapisDialogow : public Dialogi {
public:
    // Registers itself as the dialog handler on construction and unregisters on destruction. It
    // must therefore be made before the windows and outlive them.
    ZapisDialogow() { ustawDialogi(this); }
    ~ZapisDialogow() override { ustawDialogi(nullptr); }
    QStringList pokazane;
    // Every question is answered Yes. Input, font, printer and file choices are declined and not
    // recorded, so they never appear in a report.
    bool pytanie(const QString &t) override { return dodaj("pytanie", t, true); }
    bool pytanieZTytulem(const QString &, const QString &t) override { return dodaj("pytanie", t, true); }
    void informacja(const QString &t) override { dodaj("informacja", t, true); }
    void blad(const QString &t) override { dodaj("blad", t, true); }
    std::optional<QString> wprowadz(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<WyborCzcionki> czcionka(const WyborCzcionki &) override { return {}; }
    bool drukarka(QPrinter &) override { return false; }
    std::optional<QString> otworzPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> zapiszPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> wybierzFolder(const QString &, const QString &) override { return {}; }

private:
    bool dodaj(const char *rodzaj, QString t, bool odpowiedz)
    {
        // Newlines become " | ", keeping each dialog on one output line for the parent's line
        // parsing. For example, "A\nB" from an error prints as "blad: A | B".
        pokazane.append(QString::fromLatin1(rodzaj) + ": " + t.replace('\n', " | "));
        return odpowiedz;
    }
};

void kopiujDrzewo(const QString &z, const QString &doKatalogu)
{
    // Copies hidden entries too. Each target path swaps the source prefix for the destination:
    // "/t/wzor/Dane/x" copied to "/t/przypadek0" becomes "/t/przypadek0/Dane/x".
    QDirIterator it(z, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        const QString cel = doKatalogu + s.mid(z.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(cel);
        else
            QFile::copy(s, cel);
    }
}

// In the child, inside its own user and mount namespace: a read-only view of the data root, or a copy
// of it on a small disk that is then filled up. Returns the data root to start in.
QString zamontuj(const QString &korzen, const QString &rodzaj)
{
#ifdef Q_OS_LINUX
    const QByteArray k = QFile::encodeName(korzen);
    if (rodzaj == "tylko_do_odczytu") {
        // A bind mount ignores the read-only flag when it is first made. It has to be bound onto
        // itself first and then remounted read-only. If either step fails, an empty path is
        // returned and the child's assertion stops.
        if (::mount(k.constData(), k.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
            ::mount(nullptr, k.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return {};
        return korzen;
    }
    if (rodzaj == "pelny_dysk") {
        // A 4 MB tmpfs is placed beside the root. It exists only in the child's mount namespace
        // and disappears when the child ends.
        const QString dysk = korzen + "_dysk";
        const QByteArray d = QFile::encodeName(dysk);
        if (!QDir().mkpath(dysk) || ::mount("tmpfs", d.constData(), "tmpfs", 0, "size=4m") != 0)
            return {};
        kopiujDrzewo(korzen, dysk);
        // Filled to the last byte: whole pages first, then byte by byte.
        QFile wypelnienie(dysk + "/wypelnienie");
        // Unbuffered, so each write reaches the disk at once and the first short write shows the
        // disk is full.
        if (!wypelnienie.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return {};
        const QByteArray blok(4096, 'x');
        // Whole 4096-byte blocks are written until one falls short. Then single bytes are written
        // until even one fails, leaving no free byte.
        while (wypelnienie.write(blok) == blok.size()) {
        }
        while (wypelnienie.write("x", 1) == 1) {
        }
        wypelnienie.close();
        // The child then works on the full copy. The host's case folder never sees its writes,
        // which is why sizes come back through the report.
        return dysk;
    }
#endif
    // On other systems, or for an unknown kind, the root is returned unchanged.
    Q_UNUSED(rodzaj);
    return korzen;
}

bool montowanieMozliwe()
{
    // Computed once per process. Mounting is possible only if unshare exists and runs "true" in a
    // new user and mount namespace within 10 seconds with exit code 0.
    static const bool mozliwe = [] {
        const QString unshare = QStandardPaths::findExecutable("unshare");
        if (unshare.isEmpty())
            return false;
        QProcess p;
        p.start(unshare, {"--user", "--map-root-user", "--mount", "true"});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }();
    return mozliwe;
}

// A child's printed results. A line count of -1 means no "LINIE:" line arrived, for example when
// the child ended before printing.
struct Raport {
    QString tytul;
    int linie = -1;
    QStringList dialogi;
    QMap<QString, qint64> rozmiary; // of a few files, as the program left them on its disk
    QString wyjscie;
    int kod = -1;
    // Only dialogs whose recorded kind is "blad" count as errors.
    QStringList bledy() const { return dialogi.filter(QRegularExpression("^blad: ")); }
};

Raport uruchomLokatio(const QString &korzen, const QString &montowanie, const QString &dzialanie)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(ZmiennaKorzenia, korzen);
    e.insert(ZmiennaMontowania, montowanie);
    e.insert(ZmiennaDzialania, dzialanie);
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(korzen);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test binary, filtered to the child test. With a mount kind, the binary path
    // is moved into the arguments and unshare becomes the program: "unshare --user --map-root-user
    // --mount <binary> --gtest_filter=...".
    QStringList argumenty{"--gtest_filter=UszkodzoneKorzenie.Lokatio"};
    QString program = QCoreApplication::applicationFilePath();
    if (!montowanie.isEmpty()) {
        argumenty.prepend(program);
        argumenty = QStringList{"--user", "--map-root-user", "--mount"} + argumenty;
        program = QStandardPaths::findExecutable("unshare");
    }
    p.start(program, argumenty);
    Raport r;
    // A child gets two minutes and is then killed.
    if (!p.waitForFinished(120000))
        p.kill();
    r.kod = p.exitCode();
    r.wyjscie = QString::fromUtf8(p.readAll());
    // Output is merged, so report lines mix with gtest output and are picked by prefix. "ROZMIAR:
    // Dane/umowy_n.dat 25600" stores key "Dane/umowy_n.dat" with 25600.
    for (const QString &l : r.wyjscie.split('\n')) {
        if (l.startsWith("TYTUL: "))
            r.tytul = l.mid(7);
        else if (l.startsWith("LINIE: "))
            r.linie = l.mid(7).toInt();
        else if (l.startsWith("DIALOG: "))
            r.dialogi.append(l.mid(8));
        else if (l.startsWith("ROZMIAR: "))
            r.rozmiary.insert(l.section(' ', 1, 1), l.section(' ', 2, 2).toLongLong());
    }
    return r;
}

QByteArray bajty(const QString &sciezka)
{
    QFile f(sciezka);
    // A missing or unreadable file gives empty bytes. "Absent" and "empty" therefore compare the
    // same in the checks.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The program in the child: its windows made as main() makes them, in the data root it was started in,
// then one action of the receptionist on the first entry. Skipped in a normal run.
TEST(UszkodzoneKorzenie, Lokatio)
{
    QString korzen = qEnvironmentVariable(ZmiennaKorzenia);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the program started by TabelaUszkodzonychKorzeni";
    const QString montowanie = qEnvironmentVariable(ZmiennaMontowania);
    if (!montowanie.isEmpty()) {
        // The mount is done here and not in the parent, because the namespace belongs to this
        // child process.
        korzen = zamontuj(korzen, montowanie);
        ASSERT_FALSE(korzen.isEmpty()) << "mount failed";
    }
    ASSERT_TRUE(QDir::setCurrent(korzen));
    // Made before the windows, so dialogs raised while they close are recorded too.
    ZapisDialogow dialogi;
    {
        // The windows live only in this block, so anything they write on closing is done before
        // the sizes are read below.
        OknaLokatio okna;
        Tbaza_f &baza = okna.baza;
        const QString dzialanie = qEnvironmentVariable(ZmiennaDzialania);
        // "zapisz" edits entry 0 and saves, "dodaj" adds one stay named Nowy, and "usun" deletes
        // entry 0. Any other value only starts and closes.
        if (dzialanie == "zapisz") {
            baza.przegladarka()->zaznacz(0);
            baza.przegladarka()->listaClick();
            baza.findChild<QLineEdit *>("uwaga1")->setText("zmiana");
            baza.SpeedButton5Click();
        } else if (dzialanie == "dodaj") {
            baza.SpeedButton7Click();
            baza.findChild<QLineEdit *>("nazwisko")->setText("Nowy");
            baza.SpeedButton5Click();
        } else if (dzialanie == "usun") {
            baza.przegladarka()->zaznacz(0);
            baza.przegladarka()->listaClick();
            baza.SpeedButton4Click();
        }
        std::cout << "TYTUL: " << baza.windowTitle().toStdString() << "\n";
        std::cout << "LINIE: " << baza.przegladarka()->liczbaLinii() << "\n";
    }
    for (const QString &d : dialogi.pokazane)
        std::cout << "DIALOG: " << d.toStdString() << "\n";
    // Sizes are read under the root actually used, which is the full disk copy in that case. A
    // missing file reports 0.
    for (const char *plik : {"skrzyniak_config.dat", "Admini/id_n.dat", "Dane/umowy_n.dat", "Dane/umowy_n_lista.dat"})
        std::cout << "ROZMIAR: " << plik << " " << QFileInfo(korzen + "/" + plik).size() << "\n";
    std::cout.flush();
}

TEST(UszkodzoneKorzenie, TabelaUszkodzonychKorzeni)
{
    QTemporaryDir tmp;
    // An installed tree with 50 stays, brought to its everyday state by one healthy start.
    const QString wzor = tmp.path() + "/wzor";
    // The template tree holds stays 1 to 50 in apartments 101 to 150.
    for (const QString &k : katalogiDrzewa())
        QDir().mkpath(wzor + "/" + k);
    {
        QByteArray b;
        for (int i = 1; i <= Pobyty; ++i)
            b += pobyt(QString::number(i), QString::number(100 + i), QStringLiteral("Gość%1").arg(i));
        QFile f(wzor + "/Dane/umowy_n.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // One healthy run brings the template to its everyday state. It must list 50 lines and show no
    // dialog, so every later dialog comes from the damage alone.
    const Raport zdrowy = uruchomLokatio(wzor, {}, {});
    ASSERT_EQ(zdrowy.linie, Pobyty) << zdrowy.wyjscie.toStdString();
    ASSERT_TRUE(zdrowy.dialogi.isEmpty()) << zdrowy.dialogi.join('\n').toStdString();

    struct Przypadek {
        const char *nazwa;
        std::function<void(const QString &)> uszkodz;
        QString montowanie, dzialanie;
        int linie;                  // lines listed
        QStringList oczekiwane;     // texts some dialog must contain
        std::function<void(const QString &, const Raport &)> sprawdz; // what must hold on disk afterwards
    };
    const auto zapisz = [](const QString &s, const QByteArray &b) {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    // The pid of a finished "sleep" is written into a lock file below, as an owner that no longer
    // runs.
    QProcess martwy; // a process that has ended: its pid names nobody any more
    martwy.start("sleep", {"0.2"});
    ASSERT_TRUE(martwy.waitForStarted());
    const qint64 pidMartwego = martwy.processId();
    martwy.waitForFinished();

    // Each case has a name, damage applied to a fresh copy, mount kind, action, expected line
    // count, texts that some dialog must contain, and a check of the disk afterwards.
    const QList<Przypadek> przypadki = {
        {"historia.dat 5 bajtów", [&](const QString &k) { zapisz(k + "/Admini/historia.dat", "12345"); }, {}, {},
         Pobyty, {"historia.dat", "krótszy"},
         [](const QString &k, const Raport &) { EXPECT_EQ(bajty(k + "/Admini/historia.dat"), "12345"); }},
        {"pusty druk.dat", [&](const QString &k) { zapisz(k + "/Admini/druk.dat", ""); }, {}, {}, Pobyty,
         {"druk.dat", "krótszy"}, [](const QString &k, const Raport &r) {
             EXPECT_EQ(bajty(k + "/Admini/druk.dat"), "");
             EXPECT_TRUE(r.tytul.startsWith("Lokatio")) << r.tytul.toStdString();
         }},
        {"brak katalogu Admini", [](const QString &k) { QDir(k + "/Admini").removeRecursively(); }, {}, {}, Pobyty,
         {"noclegi_vat.dat", "siec.dat"}, [](const QString &, const Raport &r) {
             // One message at start, naming each file of the missing folder once.
             EXPECT_EQ(r.bledy().size(), 1) << r.dialogi.join('\n').toStdString();
             for (const char *plik : {"siec.dat", "historia.dat", "firma.dat", "wer.dat"})
                 EXPECT_EQ(r.dialogi.join('\n').count(QLatin1String(plik), Qt::CaseInsensitive), 1) << plik;
         }},
        {"katalog danych tylko do odczytu", {}, "tylko_do_odczytu", "zapisz", Pobyty, {"tylko do odczytu"},
         [](const QString &k, const Raport &r) {
             EXPECT_TRUE(r.bledy().isEmpty()) << r.dialogi.join('\n').toStdString();
             EXPECT_TRUE(r.tytul.contains("tylko do odczytu"));
             EXPECT_FALSE(bajty(k + "/Dane/umowy_n.dat").contains("zmiana"));
         }},
        {"katalog w miejscu umowy_n.dat",
         [](const QString &k) {
             QFile::remove(k + "/Dane/umowy_n.dat");
             QDir().mkpath(k + "/Dane/umowy_n.dat");
         },
         {}, {}, 0, {"umowy_n.dat", "katalog"}, {}},
        {"ucięty ostatni rekord", [&](const QString &k) {
             QFile f(k + "/Dane/umowy_n.dat");
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(QByteArray(100, 'x'));
         },
         {}, "usun", Pobyty - 1, {"umowy_n.dat", "niepełny", "Wpis został usunięty."},
         [](const QString &k, const Raport &) {
             const QByteArray b = bajty(k + "/Dane/umowy_n.dat");
             // Deleting entry 0 must keep the 100 damaged trailing bytes. The base shrinks from 50
             // records plus 100 bytes to 49 records plus 100 bytes.
             EXPECT_EQ(b.size(), (Pobyty - 1) * R::Rozmiar + 100);
             EXPECT_EQ(b.right(100), QByteArray(100, 'x'));
         }},
        {"pełny dysk", {}, "pelny_dysk", "dodaj", Pobyty, {"id_n.dat", "Brak miejsca na dysku"},
         [](const QString &, const Raport &r) { // a replace that failed left the whole old file
             EXPECT_EQ(r.rozmiary.value("skrzyniak_config.dat"), 10452);
             EXPECT_EQ(r.rozmiary.value("Admini/id_n.dat"), 4);
             // Each file keeps its size from before the start: the counter's 4 bytes, and 50
             // records in both the base and the list.
             EXPECT_EQ(r.rozmiary.value("Dane/umowy_n.dat"), Pobyty * R::Rozmiar);
             EXPECT_EQ(r.rozmiary.value("Dane/umowy_n_lista.dat"), Pobyty * R::Rozmiar);
         }},
        {"blokada bazy jest katalogiem", [](const QString &k) { QDir().mkpath(k + "/Dane/umowy_n.dat.lck"); }, {},
         "zapisz", Pobyty, {"umowy_n.dat.lck", "katalogiem"},
         [](const QString &k, const Raport &) { EXPECT_FALSE(bajty(k + "/Dane/umowy_n.dat").contains("zmiana")); }},
        {"blokada po zakończonym procesie",
         [&](const QString &k) {
             zapisz(k + "/Dane/umowy_n.dat.lck",
                    QStringLiteral("%1\nlokatio\n%2\n").arg(pidMartwego).arg(QSysInfo::machineHostName()).toUtf8());
         },
         {}, "zapisz", Pobyty, {},
         [](const QString &k, const Raport &r) {
             EXPECT_TRUE(r.dialogi.filter("zajęty").isEmpty()) << r.dialogi.join('\n').toStdString();
             EXPECT_TRUE(bajty(k + "/Dane/umowy_n.dat").contains("zmiana"));
         }},
        {"licznik identyfikatorów 2147483647", [&](const QString &k) { zapisz(k + "/Admini/id_n.dat", licznik(2147483647)); },
         {}, "dodaj", Pobyty, {"id_n.dat", "największą możliwą wartość"},
         [](const QString &k, const Raport &) {
             // At the largest counter value, no stay is added and the counter stays as written.
             EXPECT_EQ(bajty(k + "/Dane/umowy_n.dat").size(), Pobyty * R::Rozmiar);
             EXPECT_EQ(bajty(k + "/Admini/id_n.dat"), licznik(2147483647));
         }},
        {"identyfikator ../../../x",
         [&](const QString &k) {
             QFile f(k + "/Dane/umowy_n.dat");
             // Opened without truncation, so the write replaces record 1 in place at offset 0, and
             // the base still holds 50 stays.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(pobyt("../../../x", "1", "Włamywacz"));
         },
         {}, {}, Pobyty, {"Niepoprawny identyfikator"},
         [](const QString &k, const Raport &) {
             // cdUp moves before the first check, so only folders above the root are searched, up
             // to the filesystem root or until cdUp fails.
             for (QDir d(k); d.cdUp();) {
                 EXPECT_TRUE(d.entryList({"*_vat.dat"}, QDir::Files).isEmpty()) << d.path().toStdString();
                 if (d.isRoot())
                     break;
             }
         }},
    };

    int n = 0;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Cases that need a mount are reported as skipped where unshare cannot make the namespace,
        // and they use up no folder number.
        if (!p.montowanie.isEmpty() && !montowanieMozliwe()) {
            std::cout << "[ pominięty] " << p.nazwa << ": nie można zamontować dysku testowego" << std::endl;
            continue;
        }
        // Each case that runs gets its own copy: przypadek0, przypadek1 and so on.
        const QString korzen = tmp.path() + QStringLiteral("/przypadek%1").arg(n++);
        kopiujDrzewo(wzor, korzen);
        if (p.uszkodz)
            p.uszkodz(korzen);
        const Raport r = uruchomLokatio(korzen, p.montowanie, p.dzialanie);
        EXPECT_EQ(r.kod, 0) << r.wyjscie.toStdString();
        EXPECT_EQ(r.linie, p.linie) << r.wyjscie.toStdString();
        for (const QString &t : p.oczekiwane)
            EXPECT_FALSE(r.dialogi.filter(t).isEmpty()) << t.toStdString() << "\n" << r.dialogi.join('\n').toStdString();
        // At start each problem is named once: no dialog repeats another.
        if (p.dzialanie.isEmpty()) {
            // Duplicate dialogs are looked for only in start-only runs. An action can raise
            // further dialogs after the start.
            EXPECT_EQ(QSet<QString>(r.dialogi.begin(), r.dialogi.end()).size(), r.dialogi.size())
                << r.dialogi.join('\n').toStdString();
        }
        // Checks that need no disk verification leave sprawdz empty and are not called.
        if (p.sprawdz)
            p.sprawdz(korzen, r);
        std::cout << "[ przypadek] " << p.nazwa << ": " << r.linie << " wpisów, komunikaty: "
                  << (r.dialogi.isEmpty() ? QStringLiteral("brak") : r.dialogi.join(" || ")).toStdString() << std::endl;
    }
}
