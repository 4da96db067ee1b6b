// The cost area joined to the real main window.
#include "common/okna/firma_f.h"
#include "common/korzen.h"
#include "common/okna/notatnik.h"
#include "lokatio/okna/baza_koszty.h"
#include "lokatio/okna/definicje.h"
#include "lokatio/okna/panel_kosztow.h"
#include "okno_bazy.h"
#include "common/okna/korzen_okna.h"

#include <QComboBox>
#include <QTableWidget>

TEST_F(OknoBazy, PanelKosztowWOknieGlownym)
{
    okno = std::make_unique<Tbaza_f>(sesja);
    PanelKosztow *panel = &okno->panelKosztow();
    okno->FormCreate();
    EXPECT_EQ(panel->widok(), PanelKosztow::WidokPodsumowania); // the first entry shown gets its summary
    EXPECT_EQ(panel->biezacaSciezka().section('/', -1), "1_inne_vat.dat");
    EXPECT_EQ(etykieta("Label23"), "Podsumowanie");
    EXPECT_EQ(w<QTableWidget>("tabelka")->item(0, 1)->text(), "Konsumpcja");
    // The current base opened: the summary total is emptied after the first entry's summary.
    EXPECT_TRUE(w<QLineEdit>("sumakosztow")->text().isEmpty());
    EXPECT_FALSE(w<QLineEdit>("sumakosztowvat")->text().isEmpty());

    kliknij("SpeedButton15");
    EXPECT_EQ(etykieta("Label23"), "Serwis kawowy");
    EXPECT_TRUE(w<QPushButton>("SpeedButton17")->isEnabled());
    okno->SpeedButton7Click(); // "Dodaj wpis": the cost area is cleared and cannot be saved
    EXPECT_FALSE(w<QPushButton>("SpeedButton17")->isEnabled());
    EXPECT_EQ(panel->widok(), PanelKosztow::Brak);
    EXPECT_TRUE(w<QTableWidget>("tabelka")->item(0, 1)->text().isEmpty());
    okno->SpeedButton7Click();

    Tfirma_f firma([this] { return korzenCichy(sesja); });
    Tdefinicje_f definicje([this] { return QString(drzewo.korzen()); });
    Tlogowania_f notatnik(sesja, [this](QString &k) {
        k = drzewo.korzen();
        return true;
    });
    podlaczOknaKosztow(*okno, firma, definicje, notatnik);
    menu("Definiowaniekonsumcji1");
    EXPECT_TRUE(definicje.isVisible());
    EXPECT_TRUE(drzewo.istnieje("\\KOSZTY\\def_konsumpcja.dat"));
    menu("Danefirmy1");
    EXPECT_TRUE(firma.isVisible());
    menu("Notatnik1");
    EXPECT_EQ(notatnik.windowTitle(), "Moje notatki");
    EXPECT_TRUE(drzewo.istnieje("\\ADMINI\\notatnik_n.dat"));
    menu("Edytorformpatnoci1");
    EXPECT_EQ(notatnik.windowTitle(), QStringLiteral("Definiowanie form płatności"));
}
