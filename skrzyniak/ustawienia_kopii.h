#pragma once
// skrzyniak's own settings \Admini\skrzyniak.dat under the data root: one record of 261 bytes, the
// target folder of the copies (a short text field of capacity 255, Windows-1250, bytes 0 to 255), how
// many of the newest copies "Usuń starsze niż…" keeps (a 32-bit integer at byte 256) and whether copies
// are encrypted (byte 260: 1). A record of 260 bytes, written before copies could be encrypted, reads as
// not encrypting.
#include "common/wynik.h"

#include <QString>

namespace skrzyniak {

struct UstawieniaKopii {
    static constexpr int Pojemnosc = 255;
    static constexpr int Rozmiar = 261;
    static constexpr int RozmiarBezSzyfrowania = 260;
    static constexpr int DomyslnieZostaw = 10;
    QString folder;
    int zostaw = DomyslnieZostaw; // at least 1
    bool szyfruj = false;         // the window asks for a passphrase and encrypts the copy
};

inline const QString PlikUstawien = QStringLiteral("\\Admini\\skrzyniak.dat");

// A missing file gives the defaults (no folder chosen yet, keep 10); a file of another size is an error.
[[nodiscard]] Wynik czytajUstawienia(const QString &korzen, UstawieniaKopii &u);
// A folder name that the file cannot hold as it is (longer than 255 characters, or with characters
// outside Windows-1250) is refused rather than stored cut or changed.
[[nodiscard]] Wynik zapiszUstawienia(const QString &korzen, const UstawieniaKopii &u);

} // namespace skrzyniak
