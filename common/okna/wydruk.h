#pragma once
// Runs a printout on a real printer: the only place that creates a QPrinter. A printout itself is a
// function from its inputs to page-model calls (orientation, beginning the job, drawing, ending it), so
// tests run it on a PlotnoZapis.
#include "common/drukarka.h"

#include <functional>

// Shows the print dialog (dialogi().drukarka); on Cancel returns false and prints nothing. Otherwise
// hands a Drukarka on the chosen printer to the printout and returns true; a job the printout left open
// is ended afterwards.
bool drukuj(const std::function<void(Drukarka &)> &wydruk);
