#pragma once
// The kitchen's settlement of consumption: the company as issuer, the client (a stay guest's name and
// address, or just "Klient" for an outside guest), one row per described register line with its gross
// amount and the VAT contained in it, page breaks by the page length, and the sum row.
#include "common/czcionki.h"
#include "common/firma.h"
#include "common/koszty.h"
#include "common/wynik.h"

#include <QStringList>

class Drukarka;

namespace kuchnia {

struct DaneWydrukuKonsumpcji {
    DaneFirmy firma;
    QString dlugoscStrony = QStringLiteral("35"); // wiersze.dat as stored
    CzcionkaDruku czcionka;                       // the print font (an unset one: czcionkaWydruku)
    bool goscZZewnatrz = false;                   // "Klient" in the client box
    QString nazwisko, imie, adres, miejscowosc;   // the chosen stay
    QStringList opisy, kwoty;                     // the register's rows 1 to 500 as shown
    koszty::RejestrKosztow rejestr;               // the ledger as last read: gross and rate of the VAT column
    QString suma;                                 // the register's sum as shown
    QString stopka;                               // the footer line under the sum row (none when empty)

    int liczbaWierszyStrony() const;              // wiersze.dat as a whole number
    // The rows, their VAT and the sum from the ledger as the file holds it: what is billed.
    void ustawRejestr(const koszty::RejestrKosztow &r);
    // The lines the page bills (the described ones), in row order.
    QList<koszty::LiniaKosztu> linieRachunku() const;
};

// The footer of this build: the credit line and the maker's web address.
QString stopkaKuchni();

// The VAT contained in a line's gross amount, as printed ("%8.2f"): negative (a rate of 0) taken as 0.
QString vatLinii(const koszty::LiniaKosztu &l);

// The page: orientation, the job begun, the scale measured, the page(s) drawn, the job ended.
void rysujRozliczenieKonsumpcji(Drukarka &drukarka, const DaneWydrukuKonsumpcji &d);

// Reads the company file and the page length into d (before the print dialog).
[[nodiscard]] Wynik przygotujWydrukKonsumpcji(const QString &korzen, DaneWydrukuKonsumpcji &d);

} // namespace kuchnia
