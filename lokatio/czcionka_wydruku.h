#pragma once
// The printouts' fallback of the print font now lives beside the print font itself.
#include "common/czcionki.h"
