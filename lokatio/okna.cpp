#include "lokatio/okna.h"

#include "common/korzen.h"
#include "lokatio/baza_goscie.h"
#include "lokatio/baza_koszty.h"
#include "lokatio/podlacz_rozliczenie.h"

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
    podlaczOknaKosztow(baza, firma, definicje, notatnik);
    podlaczRozliczenie(baza, *m_panel, kp, notatnik);
    m_gotowe = true;
}
