// lokatio: the apartment register. Creates its windows in their fixed order and shows the main window.
#include "common/aplikacja.h"
#include "common/firma_f.h"
#include "common/korzen.h"
#include "common/notatnik.h"
#include "lokatio/baza.h"
#include "lokatio/baza_goscie.h"
#include "lokatio/baza_koszty.h"
#include "lokatio/definicje.h"
#include "lokatio/podlacz_rozliczenie.h"
#include "lokatio/wkp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    app.setQuitOnLastWindowClosed(true);

    // The main window first; its cost panel and guest exchange are plugged in before its creation
    // handler runs, so the first entry shown already gets its summary.
    Tbaza_f baza;
    PanelKosztow *panel = podlaczPanelKosztow(baza);
    podlaczWymianeGosci(baza);
    baza.FormCreate();

    // The other windows in their order, each created hidden and resolving its own data root.
    // (Contact card, run history, fonts, envelopes and administrator tools join here as they come.)
    Tfirma_f firma(korzenCichy);
    firma.FormCreate();
    Tdefinicje_f definicje([&baza] { return baza.korzen(); });
    definicje.FormCreate();
    Tkp_f kp;
    kp.FormCreate();
    Tlogowania_f notatnik(korzenSprawdzony);
    if (!notatnik.FormCreate())
        return 0; // the network data root cannot be reached: the program ends here
    podlaczOknaKosztow(baza, firma, definicje, notatnik);
    podlaczRozliczenie(baza, *panel, kp, notatnik);

    pokazNaSrodku(baza);
    return app.exec();
}
