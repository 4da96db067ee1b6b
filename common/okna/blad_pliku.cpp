#include "common/okna/blad_pliku.h"

#include "common/okna/dialogi.h"

void pokazBladPliku(const Wynik &w)
{
    if (!w.ok)
        dialogi().blad(trescBleduPliku(w));
}
