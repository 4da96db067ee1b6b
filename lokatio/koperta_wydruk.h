#pragma once
// The envelope printout: one page with the sender's four lines at the sender position, the form of
// address and the four receiver lines at the position of the chosen envelope size, and optionally the
// logo, placed in printer pixels at 2.5 pixels per picture pixel and drawn before the texts.
#include "common/czcionki.h"

#include <QImage>
#include <QString>
#include <array>

class Drukarka;

// A whole number typed into an edit: its leading digits after leading spaces ("12a" is 12, "" and "x" are
// 0). Capped at 99999, more than any envelope needs, so that no position can overflow on the printer.
int liczbaZPola(const QString &tekst);

struct Koperta {
    std::array<QString, 4> nadawca;  // n1..n4
    std::array<QString, 5> odbiorca; // o1 (form of address), o2..o5
    int lewyNadawcy = 0, gornyNadawcy = 0, odstep = 0; // grid units
    int lewyOdbiorcy = 0, gornyOdbiorcy = 0;           // of the chosen envelope size
    bool poziomo = false;
    QImage logo;                                       // null: no logo is printed
    int lewyLogo = 0, gornyLogo = 0;                   // in units of 2.5 printer pixels
};

// The printer-pixel rectangle of a logo of the given size at (lewy, gorny): left and top 2.5 × the
// position rounded half to even, right and bottom 2.5 × (size + position) with the fraction dropped.
QRect miejsceLogo(int lewy, int gorny, QSize rozmiar);

// Draws the envelope: orientation, the job begun and measured, logo, sender, receiver, the job ended and
// the printer left in portrait. Uses the face and size of the print font, with its style and colour.
void rysujKoperte(Drukarka &drukarka, const Koperta &k, const CzcionkaDruku &czcionka);
