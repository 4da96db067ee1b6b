// kuchnia: the kitchen module. Takes the directory it is started in as its data root, creates its
// windows in their fixed order and shows the kitchen window; its questions and messages come in boxes
// for a finger.
#include "common/korzen.h"
#include "common/okna/aplikacja.h"
#include "common/okna/katalog_danych.h"
#include "common/okna/pomiar_startu.h"
#include "common/okna/rozgrzewka.h"
#include "common/sterta.h"
#include "kuchnia/okna/dialogi_dotykowe.h"
#include "kuchnia/okna/okna.h"

#include <QApplication>

int main(int argc, char **argv)
{
    stertaNaDuzychStronach();
    const RozgrzewkaStartu rozgrzewka;
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    DialogiDotykowe dialogiDotykowe;
    ustawDialogi(&dialogiDotykowe);
    if (!zajmijKorzen(app))
        return 1; // the data root is unusable, or a copy is being restored there: the user was told
    przygotujKatalogDanych(korzenLokalny());
    OknaKuchni okna;
    zglaszajPierwszeMalowanie(okna.kuchnia);
    pokazNaSrodku(okna.kuchnia);
    return app.exec();
}
