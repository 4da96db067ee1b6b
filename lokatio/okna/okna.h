#pragma once
// The windows of lokatio in their start order, each created hidden except the main window, and
// plugged together: the cost panel, guest exchange, contact card, company data, definitions, cash
// documents, run history, notepad, envelopes, administrator tools.
#include "browser/silnik_listy.h"
#include "common/okna/firma_f.h"
#include "common/okna/notatnik.h"
#include "common/okna/wizytowka.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/definicje.h"
#include "lokatio/okna/historia.h"
#include "lokatio/okna/koperta.h"
#include "lokatio/okna/narzedzia.h"
#include "lokatio/okna/wkp.h"

class PanelKosztow;

class OknaLokatio {
public:
    // `lista`: the main window's first list, begun before the windows (listaStartowa), or none.
    explicit OknaLokatio(std::unique_ptr<ListaZawczasu> lista = nullptr);
    // False when the network data root cannot be reached: the program ends without showing a window.
    bool gotowe() const { return m_gotowe; }

    Tbaza_f baza;
    Tform3 wizytowka;
    Tfirma_f firma;
    Tdefinicje_f definicje;
    Tkp_f kp;
    Thisto_f historia;
    Tlogowania_f notatnik;
    Tkoperta_f koperta;
    Tnarzedzia_f narzedzia;

private:
    PanelKosztow *m_panel = nullptr;
    bool m_gotowe = false;
};
