#include "common/okna/blad_pliku.h"

#include "common/okna/dialogi.h"

#include <QSet>

void pokazBladPliku(const Wynik &w)
{
    if (!w.ok)
        dialogi().blad(trescBleduPliku(w));
}

void pokazBladPlikuRaz(const Wynik &w)
{
    static QSet<QString> pokazane;
    if (w.ok)
        return;
    const QString klucz = w.plik + QChar(0) + w.powod;
    if (pokazane.contains(klucz))
        return;
    pokazane.insert(klucz);
    pokazBladPliku(w);
}
