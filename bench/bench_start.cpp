// Start-up of lokatio on a data root with a large base: the time from starting the program to its
// first painted window, and its peak resident memory, against a bare Qt window plus a cp of the base.
//   bench_start [--rekordy N] [--powtorzenia N] [--sprawdz]
// --sprawdz: the exit code is 1 when a goal is missed. lokatio and okno_wzorcowe are taken from the
// directory of this program.
#include "pomiar.h"

#include <QCoreApplication>
#include <QThread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int rekordy = pomiar::argument(a, QStringLiteral("--rekordy"), 100000);
    const int powtorzenia = pomiar::argument(a, QStringLiteral("--powtorzenia"), 3);
    const pomiar::Korzen korzen(rekordy);
    std::printf("baza: %d rekordow, %.1f MB; rdzenie: %d\n", rekordy, korzen.rozmiarBazy / 1048576.0,
                QThread::idealThreadCount());
    const std::vector<pomiar::Wiersz> wiersze = pomiar::pomiarStartu(korzen, powtorzenia);
    pomiar::wypisz(wiersze);
    const bool wCelu = std::all_of(wiersze.begin(), wiersze.end(), [](const pomiar::Wiersz &w) { return w.wCelu(); });
    return a.contains(QStringLiteral("--sprawdz")) && !wCelu ? 1 : 0;
}
