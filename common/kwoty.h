#pragma once
// Amount texts and VAT from gross.
//
// Amounts, rates and prices are kept as texts with two decimals and a point ("   13.00", " 8.00");
// the value such a text shows is the value used in further arithmetic. All conversions here are
// independent of the system locale.
#include <QString>

// The number with two decimals and a point, right-aligned to the width (like "%*.2f"):
// kwotaTekst(150, 8) == "  150.00". A wider value is not cut. A value that shows as zero is
// written without a minus sign, and a value that is not finite is written as 0.
QString kwotaTekst(double wartosc, int szerokosc);

// Reads an amount text: leading blanks skipped, an optional sign, digits with a point as decimal
// separator (an exponent is accepted too). The valid leading part counts ("12.5abc" gives 12.5,
// "12,50" gives 12); an empty or malformed text, or one too large for a number, gives 0.
double czytajKwote(const QString &tekst);

// A text that is wholly one number: blanks around it, an optional sign, digits with at most one point
// (at least one digit) and an optional exponent. "12..5", "1.250.00", "12,5" and "12a" are not.
bool jestLiczba(const QString &tekst);
// The value of a text that is wholly a number (jestLiczba), otherwise 0: "12..5" gives 0, not 12.
double czytajLiczbe(const QString &tekst);

// The value that the two-decimal text of the number shows: czytajKwote(kwotaTekst(x, 0)).
double zaokraglij2(double wartosc);

// VAT contained in a gross amount at a rate in percent, and the net remainder.
struct Vat {
    double vat;   // rounded to two decimals
    double netto; // brutto - vat
};

// VAT = gross - (gross / (1 + rate / 100) + 0.001), rounded to two decimals; the 0.001 makes a VAT
// that falls on half a grosz round down. A negative VAT is taken as 0 unless obetnijUjemny is false
// (the lodging line of the settlement keeps its sign). vatZBrutto(100, 8) gives 7.41 / 92.59.
Vat vatZBrutto(double brutto, double stawka, bool obetnijUjemny = true);
