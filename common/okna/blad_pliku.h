#pragma once
// The one way a window reports a failed file operation: the standard file-error message.
#include "common/wynik.h"

void pokazBladPliku(const Wynik &w); // nothing when w succeeded
