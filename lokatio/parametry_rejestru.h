#pragma once
// The record browser's parameters for the stay register: views, filter rows and sort keys of the
// main window.
#include "browser/parametry.h"
#include "common/rekord_pobytu.h"

const ParametryPrzegladarki &parametryRejestru();
PlikiListy plikiListy(const ZestawBazy &zestaw);
