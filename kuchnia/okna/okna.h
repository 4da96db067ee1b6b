#pragma once
// The windows of kuchnia in their start order, each created hidden except the kitchen window, and
// plugged together: the contact card behind the maker's credit, the end of the program behind "Koniec".
#include "common/sesja.h"
#include "common/okna/firma_f.h"
#include "common/okna/notatnik.h"
#include "common/okna/wizytowka.h"
#include "kuchnia/okna/modul_kuchnia.h"

class OknaKuchni {
public:
    OknaKuchni();

    Sesja sesja; // the directory the program was started in
    Tkuchnia_f kuchnia;
    Tform3 wizytowka;
    Tfirma_f firma;         // its creation makes \ADMINI\firma.dat exist for the printouts
    Tlogowania_f notatnik;
    // The print font needs no window here: kuchnia only reads it, when it prints.
};
