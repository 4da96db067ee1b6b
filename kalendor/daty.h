#pragma once
// Dates of the reservation calendar: stored as "RRRR-MM-DD" text, valid only for real days of the years
// 2000 to 2099. A day is kept in memory as its Julian day number, so that nights are a subtraction and
// a stay is the half-open range [arrival, departure): the departure day is free for the next guest.
#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace kalendor {

constexpr int PierwszyRok = 2000;
constexpr int OstatniRok = 2099;

// The day of a "RRRR-MM-DD" text in the years above; an invalid QDate for anything else.
QDate czytajDate(QStringView tekst);
// The same straight from a record's bytes (the text of a short text field, without its length byte):
// the Julian day, or 0 when the bytes are no such date.
qint64 dzienZBajtow(QByteArrayView tekst);
// The Julian day of a real day (year, month 1-12, day of that month), as QDate::toJulianDay() gives it
// but without building a QDate: the reservations file holds two dates in each of its records.
constexpr qint64 dzienJulianski(int rok, int miesiac, int dzien)
{
    const int a = (14 - miesiac) / 12;
    const qint64 r = rok + 4800 - a;
    const int m = miesiac + 12 * a - 3;
    return dzien + (153 * m + 2) / 5 + 365 * r + r / 4 - r / 100 + r / 400 - 32045;
}
int dniMiesiaca(int rok, int miesiac);
// The month of a Julian day as year * 12 + month - 1: consecutive months are consecutive numbers.
int miesiacDnia(qint64 dzien);
// "RRRR-MM-DD".
QString tekstDaty(const QDate &d);
bool wZakresie(const QDate &d);

// A date as typed on lokatio's stay form: year, month and day read from their fixed places (characters
// 1-4, 6-7, 9-10), whatever stands between them ("2026.12.20"); an invalid QDate when a part is not a
// number or the day does not exist.
QDate dataPobytu(QStringView tekst);

// Two stays [od1, do1) and [od2, do2) share a night.
constexpr bool nakladajaSie(qint64 od1, qint64 do1, qint64 od2, qint64 do2) { return od1 < do2 && od2 < do1; }

} // namespace kalendor
