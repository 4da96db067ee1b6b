#pragma once
// The windows of kalendor, created and plugged together in one place for the program and its tests: the
// plan (the main window), then the reservation form, the guest base picker, the apartment list, the
// arrivals and departures, the occupancy.
#include "common/okna/po_pierwszym_malowaniu.h"
#include "kalendor/okna/apartamenty_f.h"
#include "kalendor/okna/goscie_f.h"
#include "kalendor/okna/oblozenie_f.h"
#include "kalendor/okna/przyjazdy_f.h"
#include "kalendor/okna/rezerwacja_f.h"
#include "kalendor/okna/terminarz_f.h"
#include "kalendor/sesja.h"

#include <memory>
#include <optional>

// The windows after the plan.
struct PozostaleOknaKalendora {
    explicit PozostaleOknaKalendora(kalendor::Sesja &sesja);

    kalendor::Trezerwacja_f rezerwacja;
    kalendor::Tgoscie_f goscie;
    kalendor::Tapartamenty_f apartamenty;
    kalendor::Tprzyjazdy_f przyjazdy;
    kalendor::Toblozenie_f oblozenie;
};

class OknaKalendora : public QObject {
public:
    // The data root is the directory the program was started in. The plan is made and read at once; the
    // other windows once it has been painted for the first time, so that it is seen sooner, or before
    // that when one of them is asked for or the user does anything.
    explicit OknaKalendora(const QString &korzen);
    ~OknaKalendora() override;

    // The windows after the plan (made now, if they have not been).
    PozostaleOknaKalendora &pozostale();

    kalendor::Sesja sesja;
    kalendor::Tterminarz_f terminarz;

private:
    std::unique_ptr<PozostaleOknaKalendora> m_pozostale;
    std::optional<PoPierwszymMalowaniu> m_poMalowaniu;
};
