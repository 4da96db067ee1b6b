#pragma once
// The record browser's parameters for the guest base and the files of its one base.
#include "browser/parametry.h"

namespace klienci {

ParametryPrzegladarki parametryGosci();
PlikiListy plikiGosci();

} // namespace klienci
