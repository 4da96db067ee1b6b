#pragma once
// The order of a sort. Each record has a 100-character key: the text of the compared field from
// character 1, spaces to character 79, the record's position (from 1, at most 6 digits) from
// character 80, spaces to the end. Keys are ordered as the platform's sorted list box orders its
// items: Polish collation, without regard to case.
#include "browser/parametry.h"
#include "common/plik.h"

#include <QString>

#include <vector>

namespace silnik {

QString kluczSortowania(QByteArrayView rekord, PoleListy pole, qint64 pozycja);

// Record indices (from 0) in ascending order of their keys; equal keys keep the file order.
std::vector<qint32> porzadekRosnacy(const plik::Rekordy &rekordy, PoleListy pole);

// The same order got by building and comparing every record's key, as a reference for the above.
std::vector<qint32> porzadekKluczami(const plik::Rekordy &rekordy, PoleListy pole);

} // namespace silnik
