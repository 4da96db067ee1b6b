#pragma once
// The windows of klienci in their start order (the guest base, the notepad, then the print font),
// created and plugged together in one place for the program and its tests.
#include "common/okna/notatnik.h"
#include "common/sesja.h"
#include "klienci/okna/baza.h"

class OknaKlientow {
public:
    OknaKlientow();

    Sesja sesja; // the start directory is the data root of every window; the print font
    klienci::Tbaza_f baza;
    Tlogowania_f notatnik;
};
