#pragma once
// The backup configuration lokatio writes into its start directory at every start: skrzyniak_config.dat,
// one record of 52 slots of 201 bytes, each a short text field of capacity 200 in Windows-1250.
// Slots 0 to 50 name what to save ("R\" the whole data root, "R\Dane\*.*" what one folder holds, empty
// bytes: unused); slot 51 is the data root R itself, the folder the names in an archive are relative to.
//
// The data root is always the folder the file is read from (where skrzyniak was started, or the one
// given on its command line), never the one the file names: a tree moved, copied or restored elsewhere
// still holds the paths of its old place until lokatio starts in it again. Slots under the old root
// are taken under the folder itself; the old root is kept to be shown, and a slot outside it is
// refused as outside the data root.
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

    QString plik;           // where it was read from
    QString korzen;         // the data root: the folder the file was read from
    QString zapisanyKorzen; // slot 51 as stored, "/" as separator, when it names another folder
    QStringList pozycje;    // the used slots among 0 to 50 in slot order, taken under the data root
};

// The notice that the file names another folder than the data root ("" when it does not).
QString uwagaOPrzeniesieniu(const KonfiguracjaKopii &k);

// Reads skrzyniak_config.dat from the folder. A missing file, one of another size, a length byte beyond
// 200, no data root in slot 51 or no slot to save: an error naming the file, the reason in Polish.
[[nodiscard]] Wynik czytajKonfiguracje(const QString &katalog, KonfiguracjaKopii &k);

} // namespace skrzyniak
