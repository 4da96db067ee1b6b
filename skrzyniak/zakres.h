#pragma once
// What a copy holds: the folders and files the backup configuration names, with their names in the
// archive (relative to the data root, "/" between parts).
#include "common/wynik.h"
#include "skrzyniak/konfiguracja.h"

#include <QList>
#include <QString>

namespace skrzyniak {

struct PozycjaKopii {
    QString nazwa;   // in the archive
    QString sciezka; // on disk
    bool katalog = false;
    qint64 rozmiar = 0; // as listed (a file may change before it is read)
};

// Everything the used slots name, in name order and each once (a folder before what it holds): a folder
// with everything under it, the entries of a folder that match a slot's pattern ("*.*": all; case is
// ignored) with the folder itself, or one file. A slot whose folder is missing names nothing (a companion
// program that is not installed). Left out: lock files beside the data files, files being written aside
// (plik::nazwaTymczasowa), copies and their temporary files, the working folder of a restore, and the folder the copies go to when it lies inside the data
// root. A slot outside the data root,
// a missing data root or a folder that cannot be listed is an error.
[[nodiscard]] Wynik zbierzPozycje(const KonfiguracjaKopii &k, const QString &folderKopii,
                                  QList<PozycjaKopii> &pozycje);

} // namespace skrzyniak
