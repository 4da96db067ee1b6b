/*
 * Wires the guest data exchange and the voivodeship picker to a main window that already has its
 * form. It gathers seven of the window's guest edits, builds a WymianaGosci over them inside
 * panel2 and a WyborWojewodztwa over the voivodeship edit, and forwards four window signals to
 * them. Both objects are returned to the caller.
 */
#include "lokatio/okna/baza_goscie.h"

#include "browser/okna/wybor_wojewodztwa.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/wymiana_gosci.h"


GoscieOkna podlaczWymianeGosci(Tbaza_f &okno)
{
    using R = RekordPobytu;
    const QList<QLineEdit *> pola = {okno.pole(R::Nazwisko),    okno.pole(R::Imie),   okno.pole(R::Adres),
                                     okno.pole(R::Miejscowosc), okno.pole(R::Wojewodztwo), okno.pole(R::Poczta),
                                     okno.pole(R::Telefon)};
    // The lambda keeps a reference to `okno` and asks for `korzen()` on every call, so the
    // exchange always sees the window's current root; the window must outlive the exchange.
    auto *wymiana = new WymianaGosci(okno.panel2(), pola, [&okno] { return okno.korzen(); });
    auto *wybor = new WyborWojewodztwa(okno.centralWidget(), okno.pole(R::Wojewodztwo));

    QObject::connect(&okno, &Tbaza_f::wstawDane, wymiana, &WymianaGosci::SpeedButton23Click);
    QObject::connect(&okno, &Tbaza_f::dopiszDane, wymiana, &WymianaGosci::SpeedButton24Click);
    QObject::connect(&okno, &Tbaza_f::bazaGosci, wymiana, &WymianaGosci::Bazagoci1Click);
    QObject::connect(&okno, &Tbaza_f::wyborWojewodztwa, wybor, [wybor] { wybor->pokaz(QRect(16, 16, 321, 593)); });
    return {wymiana, wybor};
}
