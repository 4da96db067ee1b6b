#pragma once
// Picture files printed on documents (the envelope logo): JPEG decoded with libjpeg, PNG with Qt's reader.
// A file that is not such a picture, is damaged or cut short, or declares absurd dimensions is refused
// with a reason in Polish; nothing half-decoded is ever returned.
#include "common/wynik.h"

#include <QByteArray>
#include <QImage>
#include <QString>

constexpr int NajwiekszyBokObrazu = 10000;        // pixels, either side
constexpr qint64 NajwiekszyPlikObrazu = 64 << 20; // bytes

// Reads and decodes the picture file; on failure `obraz` is left as it was and the result names the file
// and the reason.
[[nodiscard]] Wynik czytajObraz(const QString &sciezka, QImage &obraz);

// Decodes picture bytes (JPEG or PNG, told by their first bytes); on failure returns false, `powod` says why.
bool dekodujObraz(const QByteArray &dane, QImage &obraz, QString &powod);
