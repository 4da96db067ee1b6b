#pragma once
// Joins the settlement and the cash documents to the main window: "Rozliczenie", "Kp" and "Kw" of the
// cost panel and "Dokumenty" -> "Kp" / "Kw" of the menu. Each runs the summary first; a summary that
// fails (a ledger missing, shown by the panel) stops the action.
#include "lokatio/dokument_kasowy.h"

#include <functional>

class PanelKosztow;
class Sesja;
class Tbaza_f;
class Tkp_f;
class Tlogowania_f;

// "Rozliczenie" (SpeedButton21Click): the settlement of the stay on the form.
void SpeedButton21Click(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel);
// "Kp" (SpeedButton26Click, Kp1Click) and "Kw" (SpeedButton25Click, Kw1Click).
void otworzKasowy(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel, Tkp_f &kp, kasa::Rodzaj rodzaj);

// Once the cash document window and the notepad exist: the panel's signals, the menu items Kp1 and Kw1,
// and "Edytor treści" of the cash document window opening the notepad.
void podlaczRozliczenie(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel, Tkp_f &kp, Tlogowania_f &notatnik);
// The same with the cash document window made at its first need by `kp` (which plugs in its "Edytor
// treści" itself).
void podlaczRozliczenie(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel, std::function<Tkp_f &()> kp);
