// Start-up of lokatio on a data root with a base of generated stays: the time from starting the program
// to its first painted window, and its peak resident memory, against a bare Qt window plus a cp of the
// base (memory: the bare window plus twice the base).
//   bench_start [--rekordy N] [--powtorzenia N] [--katalog DIR] [--sprawdz]
// --sprawdz: the exit code is 1 when a goal is missed. lokatio and okno_wzorcowe are taken from the
// directory of this program.
#include "pomiar.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int rekordy = pomiar::argument(a, QStringLiteral("--rekordy"), 100000);
    const int powtorzenia = pomiar::argument(a, QStringLiteral("--powtorzenia"), 3);
    const pomiar::Korzen korzen(rekordy, pomiar::tekstArgumentu(a, QStringLiteral("--katalog")));
    std::printf("baza: %d rekordow, %.1f MB; ", rekordy, korzen.rozmiarBazy / 1048576.0);
    pomiar::wypiszMaszyne();
    const std::vector<pomiar::Wiersz> wiersze = pomiar::pomiarStartu(
        QStringLiteral("lokatio"), korzen.katalog.path(), pomiar::odniesienieLokatio(korzen, rekordy), powtorzenia);
    pomiar::wypisz(wiersze);
    return a.contains(QStringLiteral("--sprawdz")) && !pomiar::wszystkieWCelu(wiersze) ? 1 : 0;
}
