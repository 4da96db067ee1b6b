// lokatio: the apartment register. Creates its windows in their fixed order and shows the main window.
#include "lokatio/baza.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTranslator tlumaczenie;
    if (tlumaczenie.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&tlumaczenie);
    app.setQuitOnLastWindowClosed(true);

    Tbaza_f baza;
    baza.FormCreate();
    // The other windows follow here in their order as they join the program.

    if (QScreen *ekran = app.primaryScreen())
        baza.move(ekran->availableGeometry().center() - baza.rect().center());
    baza.show();
    return app.exec();
}
