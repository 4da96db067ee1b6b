#pragma once
// Amounts in Polish words, as printed behind "Słownie" on settlements and cash documents.
//
// Two word tables: with Polish letters and without (for the print mode without Polish characters).
// The words are printed as the documents have always printed them: mixed forms such as "pieć",
// "dziesięćtysiecy ", "dwa tysięcy" and the double blanks ("dwadzieścia  złotych") are intended.
#include <QString>

// A whole number in words followed by a blank and the unit word:
// LiczbaSlownie(2500, "złotych", true) == "dwa tysięcy pięćset  złotych".
// Meant for counts from 1 to 2 147 483 647; a count below 1 gives no number words (" " + unit),
// and a count of more than twelve digits is written in figures.
QString LiczbaSlownie(qint64 n, const QString &jednostka, bool polskieZnaki);

// The amount in words: złote words (table by polskieZnaki), a blank, grosze words (always the table
// with Polish letters). A side whose count is below 1 has no words, the blank stays:
// 7.00 gives "siedem złotych ", 0.99 gives " dziewięćdziesiąt dziewięć groszy", a negative amount " ".
// The amount is first rounded to grosze as its two-decimal text shows it (halves to even), so
// floating error cannot turn 1.999999 into "jeden złoty sto groszy".
QString KwotaSlownie(double kwota, bool polskieZnaki);

// Unit words for a count: 1 "złoty", 2 to 4 "złote", otherwise "złotych" (plain numeric thresholds:
// 22 takes "złotych"); without Polish letters "zloty", "zlote", "zlotych".
QString slowoZlote(qint64 n, bool polskie);
// 1 "grosz", 2 to 4 "grosze", otherwise "groszy".
QString slowoGrosze(qint64 n);
