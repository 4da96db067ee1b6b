/*
 * Joins the main window's cost-area menu signals to the company, definitions and notepad windows.
 * The reference overload wraps `definicje` in a function that returns it, so both overloads share
 * one set of connections.
 */
#include "lokatio/okna/baza_koszty.h"

#include "common/okna/firma_f.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/definicje.h"
#include "lokatio/okna/formy_platnosci.h"
#include "lokatio/okna/otwarcia.h"


void podlaczOknaKosztow(Tbaza_f &baza, Tfirma_f &firma, Tdefinicje_f &definicje, Tlogowania_f &notatnik)
{
    // The lambda keeps only a reference, so the definitions window must outlive the connections
    // made below.
    podlaczOknaKosztow(baza, firma, [&definicje]() -> Tdefinicje_f & { return definicje; }, notatnik);
}

void podlaczOknaKosztow(Tbaza_f &baza, Tfirma_f &firma, std::function<Tdefinicje_f &()> definicje,
                        Tlogowania_f &notatnik)
{
    // Each connection's context object is the window it opens, so destroying that window also
    // drops its connection.
    QObject::connect(&baza, &Tbaza_f::daneFirmy, &firma, [&firma] { firma.otworz(); });
    // The function is moved into the lambda and called on every trigger, so a lazily built
    // definitions window is made only the first time "Definiowanie konsumpcji" is chosen.
    QObject::connect(&baza, &Tbaza_f::definiowanieKonsumpcji, &baza,
                     [definicje = std::move(definicje)] { definicje().otworzKonsumpcje(); });
    QObject::connect(&baza, &Tbaza_f::edytorFormPlatnosci, &notatnik, [&notatnik] { Edytorformpatnoci1Click(notatnik); });
    QObject::connect(&baza, &Tbaza_f::notatnik, &notatnik, [&notatnik] { Notatnik1Click(notatnik); });
}
