// klienci: the guest base. The data root is the directory the program is started in.
#include "common/korzen.h"
#include "common/okna/aplikacja.h"
#include "common/okna/katalog_danych.h"
#include "common/okna/pomiar_startu.h"
#include "common/okna/rozgrzewka.h"
#include "common/sterta.h"
#include "klienci/okna/okna.h"

#include <QApplication>

int main(int argc, char **argv)
{
    stertaNaDuzychStronach();
    const RozgrzewkaStartu rozgrzewka;
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    if (!zajmijKorzen(app))
        return 1; // the data root is unusable, or a copy is being restored there: the user was told
    przygotujKatalogDanych(korzenLokalny());
    OknaKlientow okna;
    zglaszajPierwszeMalowanie(okna.baza);
    pokazNaSrodku(okna.baza);
    return app.exec();
}
