#pragma once
// File names in the data tree: "\" and "/" are one separator and letter case does not count.
#include <QString>

// Resolves a path written with either separator to the existing file or directory whatever the case
// of its parts on disk; parts that do not exist are kept as written, so a new file is created inside
// the existing directory. A relative path is taken from the current directory.
QString rozwiaz(const QString &sciezka);

// The data root followed by a path written relative to it ("\DANE\umowy_n.dat").
QString sciezka(const QString &korzen, const QString &wzgledna);

bool istnieje(const QString &sciezka); // after resolution

// Whether files can be made and changed in the directory (not a read-only disk, share or folder).
bool katalogDoZapisu(const QString &katalog);
