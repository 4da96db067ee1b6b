#include "lokatio/okna/podlacz_rozliczenie.h"

#include "common/korzen.h"
#include "common/plik_rejestru.h"
#include "common/sesja.h"
#include "common/okna/notatnik.h"
#include "common/zegar.h"
#include "lokatio/okna/baza.h"
#include "lokatio/historia_uruchomien.h"
#include "lokatio/okna/kasowe_z_rozliczenia.h"
#include "lokatio/okna/panel_kosztow.h"
#include "lokatio/okna/druk_rozliczenia.h"
#include "lokatio/okna/wkp.h"
#include "common/okna/korzen_okna.h"

namespace {
QString tekst(const Tbaza_f &baza, RekordPobytu::Pole p) { return baza.pobyt().tekst(p); }
} // namespace

void SpeedButton21Click(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel)
{
    if (!panel.mozeOpuscic() || !panel.SpeedButton13Click())
        return;
    // The stay as the model holds it now: its nights and lodging total follow every change.
    using P = RekordPobytu;
    DaneRozliczenia d;
    d.formularz = {tekst(baza, P::Nazwisko), tekst(baza, P::Imie),    tekst(baza, P::Adres),
                   tekst(baza, P::Miejscowosc), tekst(baza, P::Oddaty), tekst(baza, P::Dodaty),
                   tekst(baza, P::Ilenocy), baza.pobyt().cenaDoWydruku(), tekst(baza, P::Razem),
                   tekst(baza, P::Formaplatnosci)};
    d.podsumowanie = panel.podsumowanie();
    d.trybDruku = baza.trybDruku();
    d.dataRozliczenia = historia::tekstDaty(zegar().teraz().date());
    // The company file follows the network setting, like the envelope window's data root.
    drukujRozliczenie(sesja, d, korzenCichy(sesja), baza.pobyt().identyfikator());
}

void otworzKasowy(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel, Tkp_f &kp, kasa::Rodzaj rodzaj)
{
    if (!panel.mozeOpuscic() || !panel.SpeedButton13Click())
        return;
    using P = RekordPobytu;
    const GoscSlipu gosc{tekst(baza, P::Imie), tekst(baza, P::Nazwisko), tekst(baza, P::Adres),
                         tekst(baza, P::Miejscowosc), tekst(baza, P::Razem)};
    if (!kasoweZRozliczenia(kp, rodzaj, korzenCichy(sesja), gosc, panel.podsumowanie()))
        return;
    // Printed later, the slip bills what the stay's ledgers hold then.
    const QString korzen = sesja.korzen(), klucz = baza.pobyt().identyfikator();
    kp.ustawKosztyPobytu(kwotyKosztow(panel.podsumowanie()), [korzen, klucz]() -> WynikZ<Tkp_f::KwotyKosztow> {
        std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii> rejestry;
        if (Wynik w = koszty::czytajRejestryPobytu(korzen, klucz, rejestry); !w)
            return w;
        return kwotyKosztow(koszty::podsumujRejestry(rejestry));
    });
}

void podlaczRozliczenie(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel, Tkp_f &kp, Tlogowania_f &notatnik)
{
    podlaczRozliczenie(sesja, baza, panel, [&kp]() -> Tkp_f & { return kp; });
    QObject::connect(&kp, &Tkp_f::edytorTresci, &notatnik,
                     qOverload<const QString &, const QString &>(&Tlogowania_f::otworz));
}

void podlaczRozliczenie(Sesja &sesja, Tbaza_f &baza, PanelKosztow &panel, std::function<Tkp_f &()> kp)
{
    QObject::connect(&panel, &PanelKosztow::rozliczenie, &baza,
                     [&sesja, &baza, &panel] { SpeedButton21Click(sesja, baza, panel); });
    const auto kasowy = [&sesja, &baza, &panel, kp](kasa::Rodzaj r) {
        return [&sesja, &baza, &panel, kp, r] { otworzKasowy(sesja, baza, panel, kp(), r); };
    };
    QObject::connect(&panel, &PanelKosztow::kp, &baza, kasowy(kasa::KP));
    QObject::connect(&panel, &PanelKosztow::kw, &baza, kasowy(kasa::KW));
    QObject::connect(&baza, &Tbaza_f::kp, &baza, kasowy(kasa::KP));
    QObject::connect(&baza, &Tbaza_f::kw, &baza, kasowy(kasa::KW));
}
