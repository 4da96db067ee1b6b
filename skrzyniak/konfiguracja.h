#pragma once
// The backup configuration lokatio writes into its start directory at every start: skrzyniak_config.dat,
// one record of 52 slots of 201 bytes, each a short text field of capacity 200 in Windows-1250.
// Slots 0 to 50 name what to save ("R\" the whole data root, "R\Dane\*.*" what one folder holds, empty
// bytes: unused); slot 51 is the data root R itself, the folder the names in an archive are relative to.
#include "common/wynik.h"

#include <QString>
#include <QStringList>

namespace skrzyniak {

inline const QString PlikKonfiguracji = QStringLiteral("skrzyniak_config.dat");

struct KonfiguracjaKopii {
    static constexpr int LiczbaSlotow = 52;
    static constexpr int Pojemnosc = 200;
    static constexpr int RozmiarSlotu = Pojemnosc + 1;
    static constexpr int Rozmiar = LiczbaSlotow * RozmiarSlotu; // 10452
    static constexpr int SlotKorzenia = 51;

    QString plik;        // where it was read from
    QString korzen;      // slot 51, "/" as separator
    QStringList pozycje; // the used slots among 0 to 50, as stored, in slot order
};

// Reads skrzyniak_config.dat from the folder. A missing file, one of another size, a length byte beyond
// 200, no data root in slot 51 or no slot to save: an error naming the file, the reason in Polish.
[[nodiscard]] Wynik czytajKonfiguracje(const QString &katalog, KonfiguracjaKopii &k);

} // namespace skrzyniak
