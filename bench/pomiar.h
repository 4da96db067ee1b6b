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

// A data root as the install step lays it down, with a current base of generated stays.
struct Korzen {
    QTemporaryDir katalog;
    QString baza; // the base file
    qint64 rozmiarBazy = 0;

    explicit Korzen(qint64 rekordy)
    {
        for (const char *k : {"Teczun", "Planuk", "Admini", "Lokatio", "Dane", "Dokumenty", "Komentarze", "Koperta",
                              "Koperty", "Koszty", "Kuchnia", "Notatki", "Opisy", "Papeteria", "Terminarz", "FONT"})
            QDir(katalog.path()).mkdir(QString::fromLatin1(k));
        baza = ::sciezka(katalog.path(), QStringLiteral("\\DANE\\umowy_n.dat"));
        const QByteArray dane = wygenerujBaze(rekordy);
        QFile f(baza);
        if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size()) {
            std::fprintf(stderr, "nie mozna zapisac bazy %s\n", qPrintable(baza));
            std::exit(2);
        }
        rozmiarBazy = dane.size();
    }
    QString sciezka(const QString &wzgledna) const { return ::sciezka(katalog.path(), wzgledna); }
};

struct Start {
    double ms = 0;       // from starting the process to its report of the first painting
    double szczytKb = 0; // its peak resident memory then
};

// Starts a program of the benchmark's own directory in `katalog` with LOKATIO_POMIAR_STARTU set and
// waits for its report; nothing when it does not report within a minute.
inline std::optional<Start> uruchom(const QString &program, const QString &katalog)
{
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("LOKATIO_POMIAR_STARTU"), QStringLiteral("1"));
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

// The start-up rows: lokatio on the root against the bare window plus a cp of the base file. A start
// varies more than a copy does (a tenth of a second, spent across threads): it is taken 9 times at least.
inline std::vector<Wiersz> pomiarStartu(const Korzen &korzen, int powtorzenia)
{
    std::vector<double> lokatio, wzorzec, kopie, szczytLokatio, szczytWzorca;
    for (int i = 0; i < std::max(powtorzenia, 9); ++i) {
        kopie.push_back(cp(korzen.baza));
        const std::optional<Start> w = uruchom(QStringLiteral("okno_wzorcowe"), korzen.katalog.path());
        const std::optional<Start> l = uruchom(QStringLiteral("lokatio"), korzen.katalog.path());
        if (!w || !l) {
            std::fprintf(stderr, "%s nie zglosil pierwszego malowania\n", !w ? "okno_wzorcowe" : "lokatio");
            std::exit(2);
        }
        wzorzec.push_back(w->ms);
        szczytWzorca.push_back(w->szczytKb);
        lokatio.push_back(l->ms);
        szczytLokatio.push_back(l->szczytKb);
    }
    const double bazaKb = double(korzen.rozmiarBazy) / 1024;
    return {
        {QStringLiteral("start lokatio do pierwszego malowania"), mediana(lokatio), mediana(wzorzec) + mediana(kopie),
         1.5, QStringLiteral("okno Qt + cp")},
        {QStringLiteral("szczyt pamieci lokatio [kB]"), mediana(szczytLokatio), mediana(szczytWzorca) + 2 * bazaKb, 1.0,
         QStringLiteral("okno Qt + 2 x baza")},
    };
}

inline int argument(const QStringList &a, const QString &nazwa, int domyslny)
{
    const qsizetype i = a.indexOf(nazwa);
    return i >= 0 && i + 1 < a.size() ? a[i + 1].toInt() : domyslny;
}

} // namespace pomiar
