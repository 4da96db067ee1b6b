#pragma once
// Printer canvas seam: what a printout needs from a printer, in device pixels measured from the
// top-left corner of the printable area. Font, style and colours may be set before the job begins;
// they hold until changed, across pages.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

class Plotno {
public:
    virtual ~Plotno() = default;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    virtual void ustawOrientacje(bool pozioma) = 0; // before the job begins
    virtual bool rozpocznij() = 0;                  // begins the print job; false when it could not start
    virtual void nowaStrona() = 0;
    virtual void zakoncz() = 0;                     // ends the job, the pages go out
    // Font: face name, height in pixels (negative: character height without internal leading), style bits
    // (bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strike-out), colour.
    virtual void ustawCzcionke(const QString &nazwa, int wysokosc) = 0;
    virtual void ustawStyl(int styl) = 0;
    virtual void ustawKolorCzcionki(const QColor &kolor) = 0;
    virtual void ustawKolorPiora(const QColor &kolor) = 0;
    virtual void tekst(int x, int y, const QString &tekst) = 0;   // top-left corner at (x, y)
    virtual void prostokat(int x1, int y1, int x2, int y2) = 0; // frame with the pen, filled white
    // Picture stretched into the rectangle: left/top at gdzie.topLeft(), right = left + width and
    // bottom = top + height (the far edges are not covered, as with a frame).
    virtual void obraz(const QRect &gdzie, const QImage &obraz) = 0;
    // Width and height (ascent + descent) of a text, in points, as this canvas prints it in the face at
    // the size in points with the style bits (bold and italic count); for fitting a text to its place.
    virtual QSizeF miaraTekstu(const QString &nazwa, double punkty, int styl, const QString &tekst) const = 0;
};
