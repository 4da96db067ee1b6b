#pragma once
// Joins the cost area's auxiliary windows to the main window: the menu entries "Dane firmy",
// "Edytor form płatności", "Definiowanie konsumpcji" and "&Notatnik".
#include <functional>

class Tbaza_f;
class Tdefinicje_f;
class Tfirma_f;
class Tlogowania_f;

// Once the auxiliary windows exist (they are created after the main window).
void podlaczOknaKosztow(Tbaza_f &baza, Tfirma_f &firma, Tdefinicje_f &definicje, Tlogowania_f &notatnik);
// The same with the definitions window made at its first need: `definicje` makes it then.
void podlaczOknaKosztow(Tbaza_f &baza, Tfirma_f &firma, std::function<Tdefinicje_f &()> definicje,
                        Tlogowania_f &notatnik);
