#include "lokatio/okna/baza_koszty.h"

#include "common/okna/firma_f.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/definicje.h"
#include "lokatio/okna/formy_platnosci.h"
#include "lokatio/okna/otwarcia.h"
#include "lokatio/okna/panel_kosztow.h"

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
    QObject::connect(&baza, &Tbaza_f::wpisPokazany, panel, [panel] { panel->SpeedButton13Click(); });
    QObject::connect(&baza, &Tbaza_f::kosztyDoWyczyszczenia, panel, &PanelKosztow::czyscKoszty);
    QObject::connect(&baza, &Tbaza_f::bazaBiezacaOtwarta, panel, &PanelKosztow::czyscSumeKosztow);
    podlaczFormyPlatnosci(baza.formaPlatnosci(), [&baza] { return baza.korzen(); });
    return panel;
}

void podlaczOknaKosztow(Tbaza_f &baza, Tfirma_f &firma, Tdefinicje_f &definicje, Tlogowania_f &notatnik)
{
    QObject::connect(&baza, &Tbaza_f::daneFirmy, &firma, [&firma] { firma.otworz(); });
    QObject::connect(&baza, &Tbaza_f::definiowanieKonsumpcji, &definicje, [&definicje] { definicje.otworzKonsumpcje(); });
    QObject::connect(&baza, &Tbaza_f::edytorFormPlatnosci, &notatnik, [&notatnik] { Edytorformpatnoci1Click(notatnik); });
    QObject::connect(&baza, &Tbaza_f::notatnik, &notatnik, [&notatnik] { Notatnik1Click(notatnik); });
}
