#pragma once
// The cash document printout: the same KP or KW document twice on one page, the lower copy 140 grid
// units below the upper one. Printing consumes a number from the kind's numbering file.
#include "common/czcionki.h"
#include "common/wynik.h"
#include "lokatio/dokument_kasowy.h"

#include <QColor>
#include <array>

class Drukarka;

struct DokumentKasowy {
    kasa::Rodzaj rodzaj = kasa::KP;
    QString numer, rozszerzenie; // printed in the heading as numer + "/" + rozszerzenie
    QString data;
    std::array<QString, 4> wystawca, kontrahent;
    kasa::Tabela tabela;
    bool kolor = false;          // colour mode: red frames, blocks and captions, teal heading

    // The total of the amount lines in the amount format, as printed and spelled out in words: always
    // computed from the lines themselves, never taken from a field that is refreshed later.
    QString razem() const;
};

namespace kasa {
inline QColor czerwony() { return QColor(255, 0, 0); }
inline QColor morski() { return QColor(0, 128, 128); }
constexpr int OdstepKopii = 140;
} // namespace kasa

// Heading of a copy: "Dowód wpłaty KP nr 1/2008" or "Dowód wypłaty KW nr ...".
QString naglowekDokumentu(const DokumentKasowy &d);
// "Słownie :" followed at once by the total in words (table with Polish letters).
QString slownieDokumentu(const QString &razem);

// Draws the page: begins the job (corrections 0, 0), both copies, ends the job. Uses the face and the
// size of the print font only (czcionkaWydruku: the fallback while none is set).
void rysujDokumentKasowy(Drukarka &drukarka, const DokumentKasowy &d, const CzcionkaDruku &czcionka);

// What "Drukuj dokument" does once a printer was chosen: takes the number from the numbering file
// (the document gets the file's number and extension) and draws the page in the print font. When the
// number cannot be taken nothing is drawn. A preview reads the number without taking it.
[[nodiscard]] Wynik wydrukujDokumentKasowy(Drukarka &drukarka, DokumentKasowy &d, const QString &sciezkaNumeracji,
                                           const CzcionkaDruku &czcionka);
