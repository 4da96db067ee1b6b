#include "lokatio/okna/baza_koszty.h"

#include "common/okna/firma_f.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/definicje.h"
#include "lokatio/okna/formy_platnosci.h"
#include "lokatio/okna/otwarcia.h"
#include "lokatio/okna/panel_kosztow.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

PanelKosztow *podlaczPanelKosztow(Tbaza_f &baza)
{
    PrzyciskiKosztow przyciski;
    const QList<QPushButton *> kategorie = baza.przyciskiKategorii(); // in category order
    for (int i = 0; i < koszty::LiczbaKategorii && i < kategorie.size(); ++i)
        przyciski.kategorie[i] = kategorie[i];
    przyciski.podsumowanie = baza.przyciskPodsumowania();
    auto *panel = new PanelKosztow(
        baza.panel3(), przyciski, [&baza] { return baza.identyfikator(); }, [&baza] { return baza.korzen(); });
    baza.poPokazaniuWpisu = [panel] { panel->SpeedButton13Click(); };
    baza.czyscKoszty = [panel] { panel->czyscKoszty(); };
    podlaczFormyPlatnosci(baza.formaPlatnosci(), [&baza] { return baza.korzen(); });
    return panel;
}

void podlaczOknaKosztow(Tbaza_f &baza, Tfirma_f &firma, Tdefinicje_f &definicje, Tlogowania_f &notatnik)
{
    auto polacz = [&baza](const char *nazwa, auto akcja) {
        if (QAction *a = baza.findChild<QAction *>(QString::fromLatin1(nazwa)))
            QObject::connect(a, &QAction::triggered, &baza, akcja);
    };
    polacz("Danefirmy1", [&firma] { firma.otworz(); });
    polacz("Definiowaniekonsumcji1", [&definicje] { definicje.otworzKonsumpcje(); });
    polacz("Edytorformpatnoci1", [&notatnik] { Edytorformpatnoci1Click(notatnik); });
    polacz("Notatnik1", [&notatnik] { Notatnik1Click(notatnik); });
}
