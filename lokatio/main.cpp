// lokatio: the apartment register. Creates its windows in their fixed order and shows the main window.
#include "common/okna/aplikacja.h"
#include "common/sterta.h"
#include "common/okna/pomiar_startu.h"
#include "lokatio/okna/okna.h"

#include <QApplication>

int main(int argc, char **argv)
{
    stertaNaDuzychStronach();
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    app.setQuitOnLastWindowClosed(true);

    OknaLokatio okna;
    if (!okna.gotowe())
        return 0; // the network data root cannot be reached: the program ends here
    zglaszajPierwszeMalowanie(okna.baza);
    pokazNaSrodku(okna.baza);
    return app.exec();
}
