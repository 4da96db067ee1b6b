#pragma once
// Number of nights between two dates typed as RRRR-MM-DD, by the day-number formula of the stay form.
// Malformed dates are not rejected: each part is read from its fixed characters as it stands.
#include <QString>

// Day number of a date text: year from characters 1-4, month 6-7, day 9-10 (each read as a decimal
// number into an unsigned 16-bit value; a part that is not a number, or is missing, reads as 0).
qint64 numerDnia(const QString &data);

// Departure day number minus arrival day number; negative when the departure comes first.
qint64 liczbaNocy(const QString &oddaty, const QString &dodaty);
