// klienci: the guest base. The data root is the directory the program is started in.
#include "common/czcionki.h"
#include "common/korzen.h"
#include "common/notatnik.h"
#include "klienci/baza.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    QTranslator tlumaczenie;
    if (tlumaczenie.load(polski, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&tlumaczenie);

    // Windows in their start order: the guest base, the notepad, then the print font.
    klienci::Tbaza_f baza;
    Tlogowania_f notatnik([](QString &korzen) {
        korzen = korzenLokalny();
        return true;
    });
    notatnik.FormCreate();
    baza.ustawNotatnik(&notatnik);
    CzytajFonty(QStringLiteral("font_biuro_2007.dat"));
    baza.show();
    return app.exec();
}
