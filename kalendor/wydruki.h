#pragma once
// The calendar's printouts on the page model: the arrivals and departures of a day and the next, and the
// occupancy of a month as a table with bars. Both portrait, in the print font.
#include "common/czcionki.h"
#include "kalendor/zestawienia.h"

class Drukarka;

namespace kalendor {

void drukujPrzyjazdy(Drukarka &d, const QList<DzienRuchu> &dni, const CzcionkaDruku &czcionka);
void drukujOblozenie(Drukarka &d, const Oblozenie &o, const CzcionkaDruku &czcionka);

} // namespace kalendor
