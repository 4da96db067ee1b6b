#pragma once
// What the calendar adds up: the arrivals and departures of a day, and the occupancy of a month.
#include "kalendor/terminarz.h"

namespace kalendor {

// One guest arriving or leaving: a reservation (not cancelled) or a stay of lokatio's current base.
struct Ruch {
    QString apartament, gosc, telefon, status, uwagi;
    QDate przyjazd, wyjazd;
    qint32 osoby = 0;        // 0 for a stay
    qint64 zadatekGrosze = 0;
    qint32 numer = 0;        // reservation number; 0 for a stay
};
struct DzienRuchu {
    QDate dzien;
    QList<Ruch> przyjazdy, wyjazdy; // in the order of the apartment list
};
// The day and the next one.
QList<DzienRuchu> przyjazdyIWyjazdy(const Terminarz &t, const QDate &dzien);

// Occupancy of one month: nights held in each apartment (reservations not cancelled, and stays that are
// not a checked-in reservation), that share of the month's nights, and the revenue of those nights at
// each one's price per night.
struct ObciazenieApartamentu {
    QString apartament;
    int noce = 0;
    qint64 przychodGrosze = 0;
    double procent = 0; // of the month's days
};
struct Oblozenie {
    QDate miesiac; // its first day
    int dni = 0;
    QList<ObciazenieApartamentu> apartamenty;
    int noce = 0;
    qint64 przychodGrosze = 0;
    double procent = 0; // of the month's days times the apartments
};
Oblozenie oblozenie(const Terminarz &t, const QDate &miesiac);
QString tekstProcentu(double procent); // "45.2 %"

} // namespace kalendor
