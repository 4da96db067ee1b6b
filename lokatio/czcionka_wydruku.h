#pragma once
// The print font as the lokatio printouts use it: without a font file the state is an empty face at
// size 0, which would print unreadably small text in whatever face the printer picks; such a state
// falls back to Arial at 10 points.
#include "common/czcionki.h"

inline CzcionkaDruku czcionkaWydruku(CzcionkaDruku c)
{
    if (c.nazwa.isEmpty())
        c.nazwa = QStringLiteral("Arial");
    if (c.rozmiar <= 0)
        c.rozmiar = 10;
    return c;
}
