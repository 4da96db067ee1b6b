#pragma once
// Colours as stored in files: the Windows colour value, 0x00BBGGRR for a plain colour.
#include <QColor>

// Plain values map byte for byte. System colours (0x80000000 + index) give the usual Windows default of
// that index (window text, button face, ...); other values with a high byte set (no colour, default)
// give black.
QColor zKoloruWindows(qint32 wartosc);
// The plain value of a colour (alpha dropped).
qint32 doKoloruWindows(const QColor &kolor);
