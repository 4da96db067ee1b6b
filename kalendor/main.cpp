// kalendor: the reservation calendar. The data root is the directory the program is started in;
// lokatio starts it there with the argument "Rezerwacja", and it opens on today's plan.
#include "common/okna/aplikacja.h"
#include "common/okna/pomiar_startu.h"
#include "common/okna/rozgrzewka.h"
#include "common/sterta.h"
#include "kalendor/okna/okna.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    stertaNaDuzychStronach();
    const RozgrzewkaStartu rozgrzewka;
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    if (!zajmijKorzen(app))
        return 1; // the data root is unusable, or a copy is being restored there: the user was told
    OknaKalendora okna(QDir::currentPath());
    zglaszajPierwszeMalowanie(okna.terminarz);
    pokazNaSrodku(okna.terminarz);
    return app.exec();
}
