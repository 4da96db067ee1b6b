/*
 * Works out a day number from the fixed character positions of a YYYY-MM-DD text. The number of
 * nights is the difference of two such numbers.
 */
#include "lokatio/noce.h"

#include <cmath>

namespace {

// A part of the date text at 0-based position `od` of `dlugosc` characters, as an unsigned 16-bit value.
qint64 czesc(const QString &data, int od, int dlugosc)
{
    bool ok = false;
    const int wartosc = data.mid(od, dlugosc).trimmed().toInt(&ok);
    if (!ok)
        return 0;
    // A negative part wraps to a large value, so "-1" as the month reads 65535.
    return static_cast<quint16>(wartosc);
}

} // namespace

qint64 numerDnia(const QString &data)
{
    const qint64 y = czesc(data, 0, 4);
    const qint64 m = czesc(data, 5, 2);
    const qint64 d = czesc(data, 8, 2);
    // January and February take the previous year for the leap-day terms, and k drops the month
    // correction for them.
    const qint64 e = (m == 1 || m == 2) ? 1 : 0;
    const qint64 k = 1 - e;
    const double y2 = static_cast<double>(y - e);
    return 365 * (y - 1) + 31 * (m - 1) + 2 + d + static_cast<qint64>(std::trunc(y2 / 4.0))
        - static_cast<qint64>(std::trunc(y2 / 100.0)) + static_cast<qint64>(std::trunc(y2 / 400.0))
        - k * static_cast<qint64>(std::trunc(0.4 * static_cast<double>(m) + 2.3));
}

qint64 liczbaNocy(const QString &oddaty, const QString &dodaty)
{
    return numerDnia(dodaty) - numerDnia(oddaty);
}
