// generuj_baze <file> [records]: writes a stay base of generated records (100000 by default).
#include "generator_bazy.h"

#include <QCoreApplication>
#include <cstdio>

// Takes the output path and an optional record count; exits with 2 on missing arguments, 1 when
// the file cannot be replaced, 0 otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "generuj_baze <plik> [liczba rekordow]\n");
        return 2;
    }
    // A count that is not a number gives 0, and an empty base is written.
    const qint64 liczba = a.size() > 2 ? a[2].toLongLong() : 100000;
    const Wynik w = plik::zastap(a[1], wygenerujBaze(liczba));
    if (!w) {
        std::fprintf(stderr, "%s\n", qPrintable(trescBleduPliku(w)));
        return 1;
    }
    // The byte count is computed from the record size, not read back from the file.
    std::printf("%lld rekordow, %lld bajtow: %s\n", static_cast<long long>(liczba),
                static_cast<long long>(liczba * RekordPobytu::Rozmiar), qPrintable(a[1]));
    return 0;
}
