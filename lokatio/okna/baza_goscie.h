#pragma once
// Plugs the guest data exchange and the voivodeship picker into the main window: "Wstaw dane",
// "Dopisz dane", "Baza gości" and "?" beside `wojewodztwo`.
class Tbaza_f;
class WymianaGosci;
class WyborWojewodztwa;

struct GoscieOkna {
    WymianaGosci *wymiana;
    WyborWojewodztwa *wybor;
};

GoscieOkna podlaczWymianeGosci(Tbaza_f &okno);
