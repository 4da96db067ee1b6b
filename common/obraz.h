#pragma once
// Picture files printed on documents (the envelope logo): JPEG decoded with libjpeg, PNG with Qt's reader.
// A file that is not such a picture, is damaged or cut short, or declares dimensions beyond the limits
// is refused with a reason in Polish (the library's own text only as a detail); nothing half-decoded is
// ever returned. Size and completeness are checked on the file's structure before any decoding, so a
// refused file costs no more memory than its bytes.
#include "common/wynik.h"

#include <QByteArray>
#include <QImage>
#include <QString>

constexpr int NajwiekszyBokObrazu = 10000;             // pixels, either side
constexpr qint64 NajwiecejPikseliObrazu = 25'000'000;  // width × height: 75 MB decoded
constexpr qint64 NajwiekszyPlikObrazu = 64 << 20; // bytes

// Reads and decodes the picture file; on failure `obraz` is left as it was and the result names the file
// and the reason.
[[nodiscard]] Wynik czytajObraz(const QString &sciezka, QImage &obraz);

// Decodes picture bytes (JPEG or PNG, told by their first bytes); on failure returns false, `powod` says
// why in Polish and `szczegoly` (when given) holds the library's own text, if any.
bool dekodujObraz(const QByteArray &dane, QImage &obraz, QString &powod, QString *szczegoly = nullptr);
