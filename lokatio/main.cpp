// lokatio: the apartment register. Creates its windows in their fixed order and shows the main window.
#include "common/korzen.h"
#include "common/okna/aplikacja.h"
#include "common/okna/katalog_danych.h"
#include "common/okna/pomiar_startu.h"
#include "common/okna/rozgrzewka.h"
#include "common/sterta.h"
#include "lokatio/okna/okna.h"
#include "lokatio/parametry_rejestru.h"

#include <QApplication>

int main(int argc, char **argv)
{
    stertaNaDuzychStronach();
    const RozgrzewkaStartu rozgrzewka;
    // The list the main window opens with is made while the program starts.
    std::unique_ptr<ListaZawczasu> lista = listaStartowa(korzenLokalny());
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    if (!zajmijKorzen(app))
        return 1; // the data root is unusable, or a copy is being restored there: the user was told
    przygotujKatalogDanych(korzenLokalny());
    app.setQuitOnLastWindowClosed(true);

    // The windows after the main one are made once it has been painted: it is seen sooner.
    OknaLokatio okna(std::move(lista), OknaLokatio::Pozostale::PoPierwszymMalowaniu);
    if (!okna.gotowe())
        return 0; // the network data root cannot be reached: the program ends here
    zglaszajPierwszeMalowanie(okna.baza);
    pokazNaSrodku(okna.baza);
    return app.exec();
}
