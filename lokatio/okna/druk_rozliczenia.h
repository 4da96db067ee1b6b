#pragma once
// Printing the settlement from the cost panel.
#include "lokatio/rozliczenie.h"

// "Rozliczenie" once d.formularz (the stay's model) and d.trybDruku are set: reads the settings, shows
// the print dialog, then reads the six ledgers of the key under their locks (the bill is what the files
// hold at that moment), loads the print font, prints the main page, asks "Drukować szczegóły ?" and on
// Yes prints the detail list of the same ledgers on the same printer. A detail list printed to a PDF file goes to a file of its own
// (name + "_szczegoly.pdf"), so it does not overwrite the main page. Asked for a preview, the print
// dialog shows the main page and then the detail list in the preview, each printed from there or
// closed. False when the main page was not printed.
class Sesja;
bool drukujRozliczenie(const Sesja &sesja, DaneRozliczenia d, const QString &korzenFirmy, const QString &klucz);
