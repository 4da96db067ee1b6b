#pragma once
// An archive read through to its end: every entry's header and the CRC-32 of its data as read (see
// suma_kontrolna.h). Reading all data is what finds damage (the library checks each entry's CRC on the
// way).
#include "common/wynik.h"
#include "skrzyniak/archiwum_zip.h"

#include <QList>
#include <functional>

namespace skrzyniak {

struct WpisSpisu {
    NaglowekWpisu naglowek;
    qint64 dlugosc = 0; // bytes of data actually read
    quint32 crc = 0;    // of the data
};

// `przeczytano` is told how many bytes of data each piece brought (for a progress bar); `haslo` is the
// passphrase of an encrypted copy.
[[nodiscard]] Wynik spisArchiwum(const QString &archiwum, QList<WpisSpisu> &spis,
                                 const std::function<void(qint64)> &przeczytano = {}, const QString &haslo = {});

} // namespace skrzyniak
