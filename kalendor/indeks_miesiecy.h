#pragma once
// \KALENDOR\rezerwacje.idx, the month index of the reservations file: for every month, the places in
// rezerwacje.dat of the reservations that hold a night of it, so that kalendor opens on a month reading
// only that month's records instead of the whole file. The index is derived and may be missing, old,
// damaged, half written by two desks at once or copied from elsewhere: it is believed only while
// rezerwacje.dat has the stamp (size, both times, inode, device) the index was made from and its
// checksums hold; otherwise the whole file is read, and the index made again from it. What it names is
// only what the start reads first: the whole file is read right after the first painting all the same,
// and nothing is ever written from it. It holds no guest's data. Layout in the README.
#include "common/plik.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace kalendor {

// The nights [od, doDnia) (Julian days) of the reservation at record `pozycja` of the file.
struct NoceRekordu {
    qint64 od, doDnia;
    qsizetype pozycja;
};

// The bytes of the index of `noce`, made from the file with the stamp `z`.
QByteArray indeksMiesiecy(const plik::Znacznik &z, const std::vector<NoceRekordu> &noce);

// The places, in ascending order without repeats, of the reservations that the index at `sciezka` lists
// in the months of the nights [od, doDnia). False (and nothing) when there is no index, it was made from
// a file other than the one with stamp `z`, or it is damaged.
bool czytajIndeksMiesiecy(const QString &sciezka, const plik::Znacznik &z, qint64 od, qint64 doDnia,
                          std::vector<qsizetype> &pozycje);

} // namespace kalendor
