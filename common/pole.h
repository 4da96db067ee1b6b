#pragma once
// Fields of fixed-size records: short text fields (length byte + capacity bytes, Windows-1250)
// and 32-bit little-endian integers.
#include <QByteArray>
#include <QString>

// Reads the short text field at offset; the length byte is clamped to the capacity and to the record.
QString czytajPole(const QByteArray &rekord, int offset, int pojemnosc);
// Stores text cut to the capacity; bytes after the new text keep their earlier content.
void wpiszPole(QByteArray &rekord, int offset, int pojemnosc, const QString &tekst);

qint32 czytajInt(const QByteArray &rekord, int offset);
void wpiszInt(QByteArray &rekord, int offset, qint32 wartosc);
