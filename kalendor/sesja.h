#pragma once
// The one session of kalendor: its data root (the directory it was started in), the stores of the
// calendar's files and the plan's model that every window works on.
#include "common/sesja.h"
#include "kalendor/apartamenty.h"
#include "kalendor/rezerwacje.h"
#include "kalendor/terminarz.h"

namespace kalendor {

struct Sesja {
    explicit Sesja(const QString &korzen)
        : korzen(korzen), programu(korzen), apartamenty(korzen), rezerwacje(korzen), terminarz(korzen)
    {
    }
    QString korzen;
    ::Sesja programu; // what every program's session keeps: the print font

    PlikApartamentow apartamenty;
    PlikRezerwacji rezerwacje;
    Terminarz terminarz;
};

} // namespace kalendor
