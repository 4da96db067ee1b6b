#include "common/wynik.h"

#include <QDir>

QString trescBleduPliku(const Wynik &w)
{
    return QStringLiteral("Błąd wejścia/wyjścia pliku %1:\n%2").arg(QDir::toNativeSeparators(w.plik), w.powod);
}

