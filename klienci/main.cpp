// klienci: the guest base. The data root is the directory the program is started in.
#include "common/okna/aplikacja.h"
#include "common/czcionki.h"
#include "common/korzen.h"
#include "common/okna/notatnik.h"
#include "klienci/okna/baza.h"
#include "common/okna/czcionka_druku.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    przygotujAplikacje(app);

    // Windows in their start order: the guest base, the notepad, then the print font.
    klienci::Tbaza_f baza;
    Tlogowania_f notatnik([](QString &korzen) {
        korzen = korzenLokalny();
        return true;
    });
    notatnik.FormCreate();
    baza.ustawNotatnik(&notatnik);
    CzytajFonty(QStringLiteral("font_biuro_2007.dat"));
    pokazNaSrodku(baza);
    return app.exec();
}
