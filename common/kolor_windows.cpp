#include "common/kolor_windows.h"

#include <iterator>

namespace {
// The classic Windows defaults of the system colours, by index (0 to 30).
constexpr quint32 systemowe[] = {
    0xC8D0D4, // 0 scroll bar
    0x000000, // 1 background
    0x0A246A, // 2 active caption
    0x808080, // 3 inactive caption
    0xD4D0C8, // 4 menu
    0xFFFFFF, // 5 window
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 caption text
    0xD4D0C8, // 10 active border
    0xD4D0C8, // 11 inactive border
    0x808080, // 12 application workspace
    0x0A246A, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xD4D0C8, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xD4D0C8, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x404040, // 21 3D dark shadow
    0xD4D0C8, // 22 3D light
    0x000000, // 23 info text
    0xFFFFE1, // 24 info background
    0xB5B5B5, // 25 (unused)
    0x0000FF, // 26 hot light
    0xA6CAF0, // 27 gradient active caption
    0xC0C0C0, // 28 gradient inactive caption
    0x316AC5, // 29 menu highlight
    0xECE9D8, // 30 menu bar
};
} // namespace

QColor zKoloruWindows(qint32 wartosc)
{
    const quint32 w = quint32(wartosc);
    if ((w & 0xFF000000u) == 0x80000000u) {
        const quint32 indeks = w & 0xFFu;
        return indeks < std::size(systemowe) ? QColor(QRgb(systemowe[indeks])) : QColor(Qt::black);
    }
    if (w & 0xFF000000u)
        return QColor(Qt::black);
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

qint32 doKoloruWindows(const QColor &kolor)
{
    const QColor k = kolor.isValid() ? kolor.toRgb() : QColor(Qt::black);
    return qint32(quint32(k.red()) | (quint32(k.green()) << 8) | (quint32(k.blue()) << 16));
}
