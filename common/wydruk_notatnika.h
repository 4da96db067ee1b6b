#pragma once
// The notepad printout: the caption as a bold heading (print font size + 5) on the first page, then
// the lines in the print font, 51 to a page, 5 grid units apart, never wrapped.
#include "common/czcionki.h"

#include <QString>
#include <QStringList>

class Drukarka;

constexpr int LINII_NA_STRONIE_NOTATNIKA = 51;

// Begins the job on the printer, prints and ends it; a job that cannot begin prints nothing.
void wydrukNotatnika(Drukarka &drukarka, const CzcionkaDruku &czcionka, const QString &naglowek,
                     const QStringList &linie);
