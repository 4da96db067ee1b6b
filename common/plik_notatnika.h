#pragma once
// The notepad's file: plain text lines under the data root ("\ADMINI\notatnik_n.dat"), in the data
// root's text encoding.
#include "common/wynik.h"

#include <QString>
#include <QStringList>

// The lines of the file, created empty when it is missing; a file that cannot be made or read is an
// error and leaves linie as it was.
[[nodiscard]] Wynik czytajNotatnik(const QString &sciezka, QStringList &linie);
// Replaces the file with the lines.
[[nodiscard]] Wynik zapiszNotatnik(const QString &sciezka, const QStringList &linie);
