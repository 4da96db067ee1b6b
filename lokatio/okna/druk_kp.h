#pragma once
// Printing a cash document from its window.
#include "lokatio/wydruk_kp.h"

// The print dialog first (Cancel: nothing printed, no number used), then the number is taken and the
// page drawn in the print font. A number that cannot be taken is reported and nothing prints. True when
// a number was taken (d then holds it).
class Sesja;
bool drukujDokumentKasowy(const Sesja &sesja, DokumentKasowy &d, const QString &sciezkaNumeracji);
