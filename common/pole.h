#pragma once
// Fields of fixed-size records: short text fields (length byte + capacity bytes, Windows-1250)
// and 32-bit little-endian integers.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes of the short text field at offset: its length byte clamped to the capacity and to the record.
QByteArrayView bajtyPola(QByteArrayView rekord, int offset, int pojemnosc);
// Reads the short text field at offset (its bytes as above).
QString czytajPole(const QByteArray &rekord, int offset, int pojemnosc);
// Stores text cut to the capacity; bytes after the new text keep their earlier content.
void wpiszPole(QByteArray &rekord, int offset, int pojemnosc, const QString &tekst);

qint32 czytajInt(const QByteArray &rekord, int offset);
void wpiszInt(QByteArray &rekord, int offset, qint32 wartosc);
