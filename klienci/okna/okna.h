#pragma once
// The windows of klienci in their start order (the guest base, the notepad, the personal data window,
// then the print font), created and plugged together in one place for the program and its tests.
// Started by lokatio on the guest of a stay (dane_osobowe_argumenty.h), the program opens the personal
// data window on that guest once its main window is shown.
#include "common/okna/notatnik.h"
#include "common/sesja.h"
#include "klienci/okna/baza.h"
#include "klienci/okna/dane_osobowe.h"

class OknaKlientow {
public:
    OknaKlientow();

    // The personal data window on the guest of the stay with this identifier (a failure is shown).
    void otworzDanePobytu(const QString &id, bool archiwum);

    Sesja sesja; // the start directory is the data root of every window; the print font
    klienci::Tbaza_f baza;
    Tlogowania_f notatnik;
    klienci::Tdane_osobowe_f daneOsobowe;
};
