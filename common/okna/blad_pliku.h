#pragma once
// The one way a window reports a failed file operation: the standard file-error message.
#include "common/wynik.h"

void pokazBladPliku(const Wynik &w); // nothing when w succeeded

// While one lives, file errors are gathered instead of shown, each file once, and the outermost shows
// them together in one message when it ends: a damaged or missing settings folder at start raises one
// message, not one for every file and every window that reads it.
class ZebraneBledyPliku {
public:
    ZebraneBledyPliku();
    ~ZebraneBledyPliku();
    ZebraneBledyPliku(const ZebraneBledyPliku &) = delete;
    ZebraneBledyPliku &operator=(const ZebraneBledyPliku &) = delete;
};
// The same, once per run for a file and its reason: a damaged settings file that several windows read
// at start is reported once.
void pokazBladPlikuRaz(const Wynik &w);
