/*
 * Reads and converts the calendar's dates. One digit reader and one ten-character parser serve
 * both Qt strings and raw record bytes: czytajDate and dataPobytu wrap a QStringView so its
 * characters index as numbers, while dzienZBajtow checks the day itself and goes straight to a
 * Julian day without building a QDate. miesiacDnia turns a Julian day back into a month number.
 */
#include "kalendor/daty.h"

namespace kalendor {

namespace {
// The number at [i, i + n) of the text, or -1 when a character there is not a digit.
template <class Tekst> int liczba(const Tekst &t, int i, int n)
{
    int v = 0;
    for (int k = i; k < i + n; ++k) {
        const int c = int(t[k]);
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Exactly ten characters are needed; with scisle places 4 and 7 must hold '-', otherwise they are
// not looked at. A part with a non-digit gives -1 and is refused here, while month 0 or 13 reaches
// QDate, which makes an invalid date.
template <class Tekst> QDate data(const Tekst &t, bool scisle)
{
    if (t.size() != 10 || (scisle && (int(t[4]) != '-' || int(t[7]) != '-')))
        return {};
    const int r = liczba(t, 0, 4), m = liczba(t, 5, 2), d = liczba(t, 8, 2);
    if (r < PierwszyRok || r > OstatniRok || m < 0 || d < 0)
        return {};
    return QDate(r, m, d); // invalid for a month or day that does not exist
}
} // namespace

QDate czytajDate(QStringView tekst)
{
    struct Znaki {
        QStringView t;
        qsizetype size() const { return t.size(); }
        char16_t operator[](qsizetype i) const { return t[i].unicode(); }
    };
    return data(Znaki{tekst}, true);
}

qint64 dzienZBajtow(QByteArrayView t)
{
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return 0;
    const int r = liczba(t, 0, 4), m = liczba(t, 5, 2), d = liczba(t, 8, 2);
    // The month is checked before dniMiesiaca, which indexes its table by month - 1; "2024-02-30"
    // gives 0 because February 2024 has 29 days.
    if (r < PierwszyRok || r > OstatniRok || m < 1 || m > 12 || d < 1 || d > dniMiesiaca(r, m))
        return 0;
    return dzienJulianski(r, m, d);
}

int dniMiesiaca(int rok, int miesiac)
{
    static constexpr int Dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool przestepny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
    return miesiac == 2 && przestepny ? 29 : Dni[miesiac - 1];
}

int miesiacDnia(qint64 dzien)
{
    // The Julian day back into the Gregorian calendar (Richards' algorithm), as far as the month.
    const qint64 f = dzien + 1401 + (((4 * dzien + 274277) / 146097) * 3) / 4 - 38;
    // Example: day 2451545 (2000-01-01) gives f 2452959, e 9811839, h 1532, month 1 and year 2000,
    // so the result is 24000.
    const qint64 e = 4 * f + 3;
    const qint64 h = 5 * ((e % 1461) / 4) + 2;
    const int miesiac = int((h / 153 + 2) % 12) + 1;
    const int rok = int(e / 1461 - 4716 + (12 + 2 - miesiac) / 12);
    return rok * 12 + miesiac - 1;
}

QString tekstDaty(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

bool wZakresie(const QDate &d) { return d.isValid() && d.year() >= PierwszyRok && d.year() <= OstatniRok; }

QDate dataPobytu(QStringView tekst)
{
    struct Znaki {
        QStringView t;
        qsizetype size() const { return t.size(); }
        char16_t operator[](qsizetype i) const { return t[i].unicode(); }
    };
    return data(Znaki{tekst.trimmed()}, false);
}

} // namespace kalendor
