#pragma once
// The central directory of a zip file read as stated, before any data is unpacked: how big each entry
// claims to be packed and unpacked. What restoring checks against the disk's free space and against
// sizes no data root has (a zip bomb).
#include "common/wynik.h"

#include <QList>
#include <QString>

namespace skrzyniak {

struct PozycjaKatalogu {
    QByteArray nazwa; // as stored
    qint64 spakowany = 0;
    qint64 rozpakowany = 0;
};

// Reads the central directory (zip64 too). A file that is not a zip or whose directory lies outside
// it: an error naming the file.
[[nodiscard]] Wynik czytajKatalogZip(const QString &archiwum, QList<PozycjaKatalogu> &pozycje);

// What a copy of a data root may hold at most.
struct GraniceArchiwum {
    qint64 razem = 20LL * 1024 * 1024 * 1024; // bytes unpacked in all (20 GB)
    int stopien = 100;                        // unpacked per packed byte, for an entry of `odRozmiaru` or more
    qint64 odRozmiaru = 1024 * 1024;          // small files of empty records expand far more, and harmlessly
};

// The entries checked against the limits: the first one beyond them, with the limits named.
[[nodiscard]] Wynik sprawdzGranice(const QString &archiwum, const QList<PozycjaKatalogu> &pozycje,
                                   const GraniceArchiwum &g = {});

} // namespace skrzyniak
