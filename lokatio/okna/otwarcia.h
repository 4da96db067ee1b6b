#pragma once
// How the main window opens the notepad: its own notes and the payment forms editor.
#include "common/okna/notatnik.h"

// "&Dodatki" → "&Notatnik".
inline void Notatnik1Click(Tlogowania_f &notatnik)
{
    notatnik.otworz(QStringLiteral("\\ADMINI\\notatnik_n.dat"), QStringLiteral("Moje notatki"));
}

// "&Edycja" → "Edytor form płatności".
inline void Edytorformpatnoci1Click(Tlogowania_f &notatnik)
{
    notatnik.otworz(QStringLiteral("\\DANE\\formyplatnosci.dat"), QStringLiteral("Definiowanie form płatności"));
}
