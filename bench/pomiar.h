#pragma once
// Shared pieces of the benchmarks: timing, the reference operations (cp, cp with fsync, grep -F) and the
// start-up of a program up to its first painted window.
#include "common/sciezki.h"
#include "generator_bazy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace pomiar {

inline double ms(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t s = v.size() / 2;
    return v.size() % 2 ? v[s] : (v[s - 1] + v[s]) / 2;
}

// cp of the file to a new file beside it (removed afterwards); with `fsync`, the copy is then synced.
inline double cp(const QString &plik, bool fsync = false)
{
    const QString kopia = plik + QStringLiteral(".kopia");
    QFile::remove(kopia);
    const double t = ms([&] {
        QProcess::execute(QStringLiteral("cp"), {plik, kopia});
        if (fsync) {
            const int fd = ::open(QFile::encodeName(kopia).constData(), O_RDONLY);
            ::fsync(fd);
            ::close(fd);
        }
    });
    QFile::remove(kopia);
    return t;
}

inline double grepF(const QString &wzor, const QString &plik)
{
    return ms([&] {
        QProcess p;
        p.start(QStringLiteral("grep"), {QStringLiteral("-F"), QStringLiteral("-c"), wzor, plik});
        p.waitForFinished(-1);
    });
}

// What the previous measurement wrote goes to the disk before the next one starts: neither an
// operation nor its reference pays for the other's write-back.
inline void uspokoj() { ::sync(); }

// A scratch directory under `nadrzedny` (the system's temporary directory when empty): a base of a
// million stays takes 780 MB, more than a small /tmp may hold.
inline QString wzorKatalogu(const QString &nadrzedny)
{
    return (nadrzedny.isEmpty() ? QDir::tempPath() : nadrzedny) + QStringLiteral("/lokatio-pomiar-XXXXXX");
}

// A data root as the install step lays it down, with a base of generated records (stays unless said
// otherwise), on the disk
// (not waiting in the page cache to be written back) before anything is measured on it.
struct Korzen {
    QTemporaryDir katalog;
    QString baza; // the base file
    qint64 rozmiarBazy = 0;

    explicit Korzen(qint64 rekordy, const QString &nadrzedny = {})
        : Korzen(wygenerujBaze(rekordy), QStringLiteral("\\DANE\\umowy_n.dat"), nadrzedny)
    {
    }
    // The same with `dane` as the base file `plikBazy` (a path under the root, "\DANE\persona.dat").
    Korzen(const QByteArray &dane, const QString &plikBazy, const QString &nadrzedny) : katalog(wzorKatalogu(nadrzedny))
    {
        if (!katalog.isValid()) {
            std::fprintf(stderr, "nie mozna utworzyc katalogu %s\n", qPrintable(wzorKatalogu(nadrzedny)));
            std::exit(2);
        }
        for (const char *k : {"Teczun", "Planuk", "Admini", "Lokatio", "Dane", "Dokumenty", "Komentarze", "Koperta",
                              "Koperty", "Koszty", "Kuchnia", "Notatki", "Opisy", "Papeteria", "Terminarz", "FONT"})
            QDir(katalog.path()).mkdir(QString::fromLatin1(k));
        baza = ::sciezka(katalog.path(), plikBazy);
        QFile f(baza);
        if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size()) {
            std::fprintf(stderr, "nie mozna zapisac bazy %s\n", qPrintable(baza));
            std::exit(2);
        }
        rozmiarBazy = dane.size();
        f.close();
        uspokoj();
    }
    QString sciezka(const QString &wzgledna) const { return ::sciezka(katalog.path(), wzgledna); }
};

struct Start {
    double ms = 0;       // from starting the process to its report of the first painting
    double szczytKb = 0; // its peak resident memory then
};

// Starts a program of the benchmark's own directory in `katalog` with LOKATIO_POMIAR_STARTU (and the
// environment variable `zmienna`, if named) set and waits for its report; nothing when it does not
// report within a minute.
inline std::optional<Start> uruchom(const QString &program, const QString &katalog, const QString &zmienna = {})
{
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("LOKATIO_POMIAR_STARTU"), QStringLiteral("1"));
    if (!zmienna.isEmpty())
        srodowisko.insert(zmienna, QStringLiteral("1"));
    if (!srodowisko.contains(QStringLiteral("DISPLAY")) && !srodowisko.contains(QStringLiteral("QT_QPA_PLATFORM")))
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(srodowisko);
    p.setWorkingDirectory(katalog);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationDirPath() + '/' + program, {});
    QByteArray wyjscie;
    std::optional<Start> wynik;
    while (!wynik && t.elapsed() < 60000 && p.waitForReadyRead(60000)) {
        wyjscie += p.readAllStandardOutput();
        const qsizetype i = wyjscie.indexOf("pierwsze_malowanie ");
        if (i >= 0 && wyjscie.indexOf('\n', i) > 0)
            wynik = Start{double(t.nsecsElapsed()) / 1e6,
                          wyjscie.mid(i + 19, wyjscie.indexOf('\n', i) - i - 19).trimmed().toDouble()};
    }
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished();
    return wynik;
}

// One row of a table: an operation against its reference, both taken as the median of the repeats.
struct Wiersz {
    QString nazwa;
    double czas = 0;        // ms (kB for memory)
    double odniesienie = 0; // the same unit
    double cel = 0;         // the goal: the ratio czas / odniesienie may not exceed it
    QString opisOdniesienia;

    double stosunek() const { return odniesienie > 0 ? czas / odniesienie : 0; }
    bool wCelu() const { return stosunek() <= cel; }
};

inline void wypisz(const std::vector<Wiersz> &wiersze)
{
    std::printf("%-46s %10s %10s  %-24s %7s %6s\n", "operacja", "czas", "odniesienie", "(odniesienie)", "stosunek",
                "cel");
    for (const Wiersz &w : wiersze)
        std::printf("%-46s %10.1f %10.1f  %-24s %7.2f %6.2f %s\n", qPrintable(w.nazwa), w.czas, w.odniesienie,
                    qPrintable(w.opisOdniesienia), w.stosunek(), w.cel, w.wCelu() ? "ok" : "PONAD CEL");
    std::fflush(stdout);
}

inline bool wszystkieWCelu(const std::vector<Wiersz> &wiersze)
{
    return std::all_of(wiersze.begin(), wiersze.end(), [](const Wiersz &w) { return w.wCelu(); });
}

// The growth of each row from a smaller base to a larger one: of its time, of its reference, and the
// time's growth per record (1.0: linear).
inline void wypiszWzrost(const std::vector<Wiersz> &male, const std::vector<Wiersz> &duze, qint64 od, qint64 doIlu)
{
    const double rekordy = double(doIlu) / double(od);
    std::printf("wzrost od %lld do %lld rekordow (%.0f razy):\n", static_cast<long long>(od),
                static_cast<long long>(doIlu), rekordy);
    std::printf("%-46s %10s %12s %16s\n", "operacja", "wzrost", "odniesienia", "na rekord (1=lin.)");
    for (const Wiersz &d : duze)
        for (const Wiersz &m : male)
            if (m.nazwa == d.nazwa && m.czas > 0 && m.odniesienie > 0)
                std::printf("%-46s %10.1f %12.1f %16.2f\n", qPrintable(d.nazwa), d.czas / m.czas,
                            d.odniesienie / m.odniesienie, d.czas / m.czas / rekordy);
    std::fflush(stdout);
}

// The rows of one run: each operation against its reference, taken in turns, the median of each.
class Porownania {
public:
    explicit Porownania(int powtorzenia) : m_powtorzenia(std::max(1, powtorzenia)) {}

    // `odniesienie` and `operacja` give their time in ms; whatever they need beforehand they do untimed.
    void porownaj(const QString &nazwa, double cel, const QString &opis, const std::function<double()> &odniesienie,
                  const std::function<double()> &operacja)
    {
        std::vector<double> t, o;
        for (int i = 0; i < m_powtorzenia; ++i) {
            uspokoj();
            o.push_back(odniesienie());
            uspokoj();
            t.push_back(operacja());
        }
        m_wiersze.push_back({nazwa, mediana(t), mediana(o), cel, opis});
        std::fprintf(stderr, "%s: %.1f ms (odniesienie %.1f ms)\n", qPrintable(nazwa), m_wiersze.back().czas,
                     m_wiersze.back().odniesienie);
    }
    void dodaj(const std::vector<Wiersz> &w) { m_wiersze.insert(m_wiersze.end(), w.begin(), w.end()); }
    const std::vector<Wiersz> &wiersze() const { return m_wiersze; }

private:
    int m_powtorzenia;
    std::vector<Wiersz> m_wiersze;
};

// The machine a table was taken on: its cores and its load average then.
inline void wypiszMaszyne()
{
    QFile obciazenie(QStringLiteral("/proc/loadavg"));
    QByteArray srednie = "?";
    if (obciazenie.open(QIODevice::ReadOnly))
        srednie = obciazenie.readAll().split(' ').mid(0, 3).join(' ');
    std::printf("rdzenie: %d; obciazenie (1, 5, 15 min): %s\n", QThread::idealThreadCount(), srednie.constData());
    std::fflush(stdout);
}

// What a start is measured against: the bare window, plus a cp of `plik` when one is named (the data a
// program must read before its first painting); its peak memory against the bare window's plus twice
// `rozmiarDanych` bytes (no memory row when it is negative).
struct Odniesienie {
    QString plik;
    qint64 rozmiarDanych = -1;
    double celStartu = 1.5;
    double celPamieci = 1.0;
};

// The start-up rows: `program` (of the benchmark's own directory) started in `katalog` against the bare
// window, both to their first painting. A start varies more than a copy does (a tenth of a second,
// spent across threads): it is taken 9 times at least.
inline std::vector<Wiersz> pomiarStartu(const QString &program, const QString &katalog, const Odniesienie &o,
                                        int powtorzenia)
{
    std::vector<double> czasy, wzorzec, kopie, szczyt, szczytWzorca, zTrescia, szczytZTrescia;
    for (int i = 0; i < std::max(powtorzenia, 9); ++i) {
        kopie.push_back(o.plik.isEmpty() ? 0 : cp(o.plik));
        const std::optional<Start> w = uruchom(QStringLiteral("okno_wzorcowe"), katalog);
        const std::optional<Start> l = uruchom(program, katalog);
        const std::optional<Start> t =
            uruchom(QStringLiteral("okno_wzorcowe"), katalog, QStringLiteral("LOKATIO_OKNO_Z_TRESCIA"));
        if (!w || !l || !t) {
            std::fprintf(stderr, "%s nie zglosil pierwszego malowania\n",
                         qPrintable(!l ? program : QStringLiteral("okno_wzorcowe")));
            std::exit(2);
        }
        wzorzec.push_back(w->ms);
        szczytWzorca.push_back(w->szczytKb);
        czasy.push_back(l->ms);
        szczyt.push_back(l->szczytKb);
        zTrescia.push_back(t->ms);
        szczytZTrescia.push_back(t->szczytKb);
    }
    // For comparison only, with no goal: what a window with the least content of a program's takes.
    std::printf("dla porownania: okno Qt z menu, etykieta, 20 polami i tabela 100 x 4: %.1f ms (%.2f x okno Qt), "
                "%.0f kB (%.2f x okno Qt)\n",
                mediana(zTrescia), mediana(zTrescia) / mediana(wzorzec), mediana(szczytZTrescia),
                mediana(szczytZTrescia) / mediana(szczytWzorca));
    std::vector<Wiersz> wiersze{
        {QStringLiteral("start %1 do pierwszego malowania").arg(program), mediana(czasy),
         mediana(wzorzec) + mediana(kopie), o.celStartu,
         o.plik.isEmpty() ? QStringLiteral("okno Qt") : QStringLiteral("okno Qt + cp")}};
    if (o.rozmiarDanych >= 0)
        wiersze.push_back({QStringLiteral("szczyt pamieci %1 [kB]").arg(program), mediana(szczyt),
                           mediana(szczytWzorca) + 2 * double(o.rozmiarDanych) / 1024, o.celPamieci,
                           QStringLiteral("okno Qt + 2 x dane")});
    return wiersze;
}

// lokatio on a root with a base of `rekordy` stays: a small house's base must start as the bare window
// does (1.3) and keep little more memory than it (1.15 up to 1 000 stays, where the base is small
// beside the window's own); a large base as in the earlier goals.
inline Odniesienie odniesienieLokatio(const Korzen &korzen, qint64 rekordy)
{
    return {korzen.baza, korzen.rozmiarBazy, rekordy <= 10000 ? 1.3 : 1.5, rekordy <= 1000 ? 1.15 : 1.0};
}

inline int argument(const QStringList &a, const QString &nazwa, int domyslny)
{
    const qsizetype i = a.indexOf(nazwa);
    return i >= 0 && i + 1 < a.size() ? a[i + 1].toInt() : domyslny;
}

inline QString tekstArgumentu(const QStringList &a, const QString &nazwa)
{
    const qsizetype i = a.indexOf(nazwa);
    return i >= 0 && i + 1 < a.size() ? a[i + 1] : QString();
}

} // namespace pomiar
