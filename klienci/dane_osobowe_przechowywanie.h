#pragma once
// How long guests' personal data is kept: a number of years after the end of the year of a stay
// (5 unless the owner sets another), and the guests and stays past it.
//
//   \ADMINI\przechowywanie.dat  61 bytes: a short text field of capacity 60 holding the years ("5");
//                               absent until the owner changes the default.
#include "klienci/dane_osobowe.h"

#include <QDate>

namespace dane_osobowe {

constexpr int DomyslneLata = 5;
constexpr int NajwiecejLat = 99;

// A missing file gives the default; a file of another size or a text that is not a number of years from
// 1 to 99 is a file error naming it.
[[nodiscard]] Wynik czytajLataPrzechowywania(const QString &korzen, int &lata);
[[nodiscard]] Wynik zapiszLataPrzechowywania(const QString &korzen, int lata); // 1 to 99
QString sciezkaPrzechowywania(const QString &korzen);

// The year a stay ended: the year of its departure date, else of its arrival (the first four characters
// as digits, 2000 to 2099 or 1900 to 1999), 0 when neither holds one.
int rokPobytu(const QString &oddaty, const QString &dodaty);
// Past the retention: kept `lata` years after the end of the year of the stay, so gone from 1 January of
// year + lata + 1.
bool poTerminie(int rokPobytu, int lata, const QDate &dzis);

// The plan that erases what is past the retention, read from the base files of the data root: a guest
// every stay of whom (in the current and archive bases) is past it is erased whole (with their guest
// records and mentions elsewhere); a stay past it of a guest who also has a later stay, or a stay
// without a date, loses its own personal data only. Stays without a date are never past it. Guests of
// the guest base without any stay carry no date and are left, as are erased stays and free entries.
[[nodiscard]] Wynik planPoTerminie(const QString &korzen, int lata, const QDate &dzis, Plan &plan);

} // namespace dane_osobowe
