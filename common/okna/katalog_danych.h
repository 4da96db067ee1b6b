#pragma once
// At a program's start, before its windows: the data root is cleared of the temporary files of this
// computer's programs that have ended (plik::usunPozostalosci), and a data root on a file system that
// caches file sizes or keeps locks local is named to the user once.
#include <QString>

void przygotujKatalogDanych(const QString &korzen);
