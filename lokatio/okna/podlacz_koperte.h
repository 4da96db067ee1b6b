#pragma once
// The stay form's "Koperta" and "E-mail": the envelope window opened with the company as sender and the
// guest as receiver, and the mail companion started with the guest's address.
#include <functional>

class Tbaza_f;
class Tkoperta_f;

void podlaczKoperte(Tbaza_f &baza, Tkoperta_f &koperta);
// The same with the envelope window made at its first need: `koperta` makes it then.
void podlaczKoperte(Tbaza_f &baza, std::function<Tkoperta_f &()> koperta);

// "Koperta": the company lines 1-3 as sender (n4 empty), the guest as receiver, then the window opens.
// A company file that cannot be read is reported and the window stays closed.
void SpeedButton19Click(const Tbaza_f &baza, Tkoperta_f &koperta);
// "E-mail": nothing when `poczta` is empty; otherwise the current directory becomes the envelope
// window's data root and `listonek` is started there with the address. A failed start shows nothing.
void SpeedButton18Click(const Tbaza_f &baza, const Tkoperta_f &koperta);
