// skrzyniak: copies of the data root, started in the data root (as lokatio starts it) or given it with
// --dane. With a command on its line it works without any window, for scheduled copies; otherwise it
// shows its window.
#include "common/korzen.h"
#include "common/okna/aplikacja.h"
#include "skrzyniak/okna/skrzyniak_f.h"
#include "skrzyniak/polecenia.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    if (skrzyniak::jestPoleceniem(argumenty)) {
        QCoreApplication app(argc, argv);
        QTextStream wyjscie(stdout), bledy(stderr);
        return skrzyniak::wykonajPolecenie(argumenty, korzenLokalny(), wyjscie, bledy);
    }
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    if (!sprawdzUruchomienie())
        return 1; // the launcher could not prepare the data root: the user was told
    Tskrzyniak_f okno(skrzyniak::folderDanych(argumenty, korzenLokalny()));
    okno.otworz();
    return app.exec();
}
