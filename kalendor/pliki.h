#pragma once
// The reservation calendar's files, relative to the data root. The folder is laid down with the data tree
// (tools/drzewo.sh); its name is found whatever its letter case. The feeds folder holds only the
// iCalendar files made for booking portals, so that it can be published without the guests' data.
namespace kalendor {
inline const char *const Katalog = "\\KALENDOR";
inline const char *const SciezkaApartamentow = "\\KALENDOR\\apartamenty.dat";
inline const char *const SciezkaRezerwacji = "\\KALENDOR\\rezerwacje.dat";
inline const char *const SciezkaIndeksu = "\\KALENDOR\\rezerwacje.idx"; // derived: see indeks_miesiecy.h
inline const char *const SciezkaKanalow = "\\KALENDOR\\KANALY";
} // namespace kalendor
