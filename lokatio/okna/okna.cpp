#include "lokatio/okna/okna.h"

#include "common/korzen.h"
#include "lokatio/okna/baza_goscie.h"
#include "lokatio/okna/baza_koszty.h"
#include "lokatio/okna/podlacz_koperte.h"
#include "lokatio/okna/podlacz_rozliczenie.h"
#include "common/okna/korzen_okna.h"

OknaLokatio::OknaLokatio()
    : firma(korzenCichy), definicje([this] { return baza.korzen(); }), notatnik(korzenSprawdzony)
{
    // The cost panel and guest exchange join the main window before its creation handler runs, so the
    // first entry shown already gets its summary.
    m_panel = podlaczPanelKosztow(baza);
    podlaczWymianeGosci(baza);
    baza.FormCreate();
    // The other windows in their order, each resolving its own data root. (Contact card, run history,
    // fonts, envelopes and administrator tools join here as they come.)
    firma.FormCreate();
    definicje.FormCreate();
    kp.FormCreate();
    if (!notatnik.FormCreate())
        return;
    koperta.FormCreate();
    podlaczOknaKosztow(baza, firma, definicje, notatnik);
    podlaczRozliczenie(baza, *m_panel, kp, notatnik);
    podlaczKoperte(baza, koperta);
    m_gotowe = true;
}
