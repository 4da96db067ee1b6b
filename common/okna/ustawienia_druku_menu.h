#pragma once
// The settings menu's print entries: each shows file errors with the standard message and returns true
// when the file was changed.
#include <QString>

// "Vat noclegów" / "Podaj stawkę": reads the rate, asks with it as the value, stores the answer unchecked.
bool edytujStawkeVat(const QString &korzen);
// "Długość strony" / "Podaj liczbę wierszy": the same for the page length.
bool edytujDlugoscStrony(const QString &korzen);
// Replaces druk.dat with the one byte of the mode (1 or 0).
bool zmienTrybDruku(const QString &korzen, int tryb);
