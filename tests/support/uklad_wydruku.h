#pragma once
// Layout check of a printout drawn on the recording canvas: the box of every text, measured with the
// metrics of its font as this system resolves the face, lies on the page, overlaps no other text of
// its page, stays inside the frame it starts in and is not hidden by a frame drawn over it later
// (frames are filled white). With a footer named, every page carries it and nothing is drawn below
// its top.
#include "common/plotno_zapis.h"

#include <QStringList>

// The resolution to record a printout at for the check, fine enough for exact font heights (the
// resolution of a PDF printer).
constexpr int DpiUkladu = 1200;

// The problems found, one readable line each; empty when the layout is clean. The page is an A4 sheet
// in the orientation the printout set.
QStringList bledyUkladu(const PlotnoZapis &p, const QString &stopka = {});
