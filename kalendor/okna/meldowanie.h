#pragma once
// The check-in of a reservation as the receptionist does it: a question when the arrival is not today,
// then the register's store, then what became of it.
#include "kalendor/sesja.h"

namespace kalendor {
// True when the guest was checked in; po is the reservation as written.
bool zameldujZPytaniem(Sesja &sesja, const Rezerwacja &r, Rezerwacja &po);
}
