#include "kalendor/okna/wykres_oblozenia.h"

#include <QCoreApplication>
#include <QLibrary>

std::unique_ptr<kalendor::WykresOblozenia> kalendor::wczytajWykres(QWidget *rodzic)
{
    // Where the build and the installation put it, relative to the program's own directory.
    QLibrary biblioteka(QCoreApplication::applicationDirPath() + QStringLiteral("/" KALENDOR_MODUL_WYKRESU));
    auto *utworz = reinterpret_cast<UtworzWykres *>(biblioteka.resolve(NazwaUtworzWykres));
    return std::unique_ptr<WykresOblozenia>(utworz ? utworz(rodzic) : nullptr);
}
