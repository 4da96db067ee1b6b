#pragma once
// Font records (76 bytes: colour, face name, size in points, style bits) and the print font: the state
// every printout takes its font from, the font file "FONT\" + name under the current directory, and the
// font dialog that chooses it.
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>

class Drukarka;

constexpr int ROZMIAR_REKORDU_CZCIONKI = 76;

// A font as the font dialog shows it: the face, size and style in a QFont, the colour apart.
struct WyborCzcionki {
    QFont font;
    QColor kolor;
};

// Style bits of a font record.
enum StylCzcionki { Pogrubiona = 1, Pochylona = 2, Podkreslona = 4, Przekreslona = 8 };

struct RekordCzcionki {
    static constexpr int Rozmiar = ROZMIAR_REKORDU_CZCIONKI;
    qint32 kolor = 0;  // Windows colour value, 0x00BBGGRR
    QString nazwa;     // face name, at most 60 characters stored
    qint32 rozmiar = 0; // points
    quint8 styl = 0;

    // Read from a record; a shorter array reads as zeros where it ends.
    static RekordCzcionki zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const; // 76 bytes, padding zero, name cut to 60
    bool operator==(const RekordCzcionki &) const = default;
};

// One font record in a file of its own (print font, list fonts).
Wynik czytajRekordCzcionki(const QString &sciezka, RekordCzcionki &rekord);
Wynik zapiszRekordCzcionki(const QString &sciezka, const RekordCzcionki &rekord); // replaces the file

// Font dialog values and back: QFont with point size and bold/italic/underline/strike-out, colour apart.
WyborCzcionki wyborZRekordu(const RekordCzcionki &rekord);
// A font with the face, size and style bits; an empty face or a size below 1 keeps the base font's.
QFont czcionkaZ(const QString &nazwa, int rozmiar, int styl, QFont podstawa = QFont());
RekordCzcionki rekordZWyboru(const WyborCzcionki &wybor);

// The print font of this program: empty name, size 0, plain, black until a font file is read.
struct CzcionkaDruku {
    QString nazwa;
    int rozmiar = 0;
    int styl = 0;
    QColor kolor = Qt::black;
};
CzcionkaDruku &czcionkaDruku();
// The print font a font record holds.
CzcionkaDruku czcionkaZRekordu(const RekordCzcionki &r);
// The font record of a print font (what the font dialog starts from when there is no file).
RekordCzcionki rekordZCzcionki(const CzcionkaDruku &c);

// The print font as a printout uses it. Without a font file the state has no face and size 0, which
// would print in whatever face the printer picks at an unreadable size; an empty face falls back to
// Arial Narrow and a size below 1 to 7 points: the largest size at which the texts of every printout's
// grid keep clear of each other (three lines of the issuer block 3 units apart, "Słownie" of a cash
// document before its "Razem").
CzcionkaDruku czcionkaWydruku(CzcionkaDruku c);

// The print font file's path: "FONT\" + name, relative to the current directory.
QString sciezkaCzcionki(const QString &nazwaPliku);

// Reads "FONT\" + name into the print font. A missing file changes nothing and is no error; a file that
// cannot be read leaves the state as it was.
[[nodiscard]] Wynik czytajCzcionkeDruku(const QString &nazwaPliku);
// The font record the font dialog starts from: the file when it exists, otherwise the print font.
[[nodiscard]] Wynik rekordDoWyboru(const QString &nazwaPliku, RekordCzcionki &rekord);
// Stores the chosen font in "FONT\" + name; the print font then follows it as the file holds it.
[[nodiscard]] Wynik zapiszCzcionkeDruku(const QString &nazwaPliku, const WyborCzcionki &wybor);

// "Print style": the print font's own style and colour on the printer canvas.
void ustawStylDruku(Drukarka &drukarka);
void ustawStylDruku(Drukarka &drukarka, const CzcionkaDruku &czcionka);
