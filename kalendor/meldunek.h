#pragma once
// Check-in of a reservation: the stay record it becomes in lokatio's current base.
#include "common/rekord_pobytu.h"
#include "kalendor/rezerwacja.h"

namespace kalendor {

// The stay of the reservation, written over `wpis` (the apartment's free entry as read, or a new zero
// record): guest, address, e-mail and phone, the note, the reservation's number, persons and deposit,
// the dates, nights, the price per night and the total. The identifier and the remaining remark lines
// stay as they are in `wpis`.
RekordPobytu pobytZRezerwacji(const Rezerwacja &r, const QByteArray &wpis);

} // namespace kalendor
