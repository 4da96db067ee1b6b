#pragma once
// The one way a window reports a failed file operation: the standard file-error message.
#include "common/wynik.h"

void pokazBladPliku(const Wynik &w); // nothing when w succeeded
// The same, once per run for a file and its reason: a damaged settings file that several windows read
// at start is reported once.
void pokazBladPlikuRaz(const Wynik &w);
