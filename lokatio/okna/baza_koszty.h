#pragma once
// Joins the cost area and its auxiliary windows to the main window: the cost panel inside Panel3
// with its hooks, the payment forms reload of "Forma płatności", and the menu entries "Dane firmy",
// "Edytor form płatności", "Definiowanie konsumpcji" and "&Notatnik".
class PanelKosztow;
class Tbaza_f;
class Tdefinicje_f;
class Tfirma_f;
class Tlogowania_f;

// Before Tbaza_f::FormCreate, so that the first entry shown already gets its summary.
PanelKosztow *podlaczPanelKosztow(Tbaza_f &baza);
// Once the auxiliary windows exist (they are created after the main window).
void podlaczOknaKosztow(Tbaza_f &baza, Tfirma_f &firma, Tdefinicje_f &definicje, Tlogowania_f &notatnik);
