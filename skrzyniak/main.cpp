// skrzyniak: copies of the data root, started in the data root (as lokatio starts it). With a command
// on its line it works without any window, for scheduled copies.
#include "skrzyniak/polecenia.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    QCoreApplication app(argc, argv);
    QTextStream wyjscie(stdout), bledy(stderr);
    return skrzyniak::wykonajPolecenie(argumenty, QDir::currentPath(), wyjscie, bledy);
}
