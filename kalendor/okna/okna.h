#pragma once
// The windows of kalendor, created and plugged together in one place for the program and its tests: the
// plan (the main window), the reservation form, the guest base picker, the apartment list, the arrivals and departures, the occupancy.
#include "kalendor/okna/apartamenty_f.h"
#include "kalendor/okna/goscie_f.h"
#include "kalendor/okna/oblozenie_f.h"
#include "kalendor/okna/przyjazdy_f.h"
#include "kalendor/okna/rezerwacja_f.h"
#include "kalendor/okna/terminarz_f.h"
#include "kalendor/sesja.h"

class OknaKalendora {
public:
    // The data root is the directory the program was started in.
    explicit OknaKalendora(const QString &korzen);

    kalendor::Sesja sesja;
    kalendor::Tterminarz_f terminarz;
    kalendor::Trezerwacja_f rezerwacja;
    kalendor::Tgoscie_f goscie;
    kalendor::Tapartamenty_f apartamenty;
    kalendor::Tprzyjazdy_f przyjazdy;
    kalendor::Toblozenie_f oblozenie;
};
