// Every window of lokatio, as the program builds them, names each of its controls for screen readers.
#include "common/firma_f.h"
#include "common/korzen.h"
#include "common/notatnik.h"
#include "lokatio/baza.h"
#include "lokatio/baza_goscie.h"
#include "lokatio/baza_koszty.h"
#include "lokatio/definicje.h"
#include "lokatio/podlacz_rozliczenie.h"
#include "lokatio/wkp.h"
#include "support/dostepnosc.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>

TEST(Dostepnosc, EveryControlOfEveryWindowHasAnAccessibleName)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    Tbaza_f baza;
    PanelKosztow *panel = podlaczPanelKosztow(baza);
    podlaczWymianeGosci(baza);
    baza.FormCreate();
    Tfirma_f firma(korzenCichy);
    firma.FormCreate();
    // The window asks baza for the root each time it needs it, through this lambda.
    Tdefinicje_f definicje([&baza] { return baza.korzen(); });
    definicje.FormCreate();
    Tkp_f kp;
    kp.FormCreate();
    Tlogowania_f notatnik(korzenSprawdzony);
    ASSERT_TRUE(notatnik.FormCreate());
    // Wiring happens before the check, so whatever it adds to the windows is inspected too.
    podlaczOknaKosztow(baza, firma, definicje, notatnik);
    podlaczRozliczenie(baza, *panel, kp, notatnik);

    const QList<QPair<const char *, const QWidget *>> okna = {
        {"Tbaza_f", &baza}, {"Tfirma_f", &firma}, {"Tdefinicje_f", &definicje}, {"Tkp_f", &kp},
        {"Tlogowania_f", &notatnik}};
    // kontrolkiBezNazwy lists controls lacking an accessible name; joining them makes a failure
    // print every offender next to its window's name.
    for (const auto &[nazwa, okno] : okna)
        EXPECT_EQ(kontrolkiBezNazwy(okno).join(", ").toStdString(), "") << nazwa;
    // Building and wiring the windows must show no dialog at all.
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();
}
