/*
 * Reads and writes fields at byte offsets in a record buffer. A text field is one length byte
 * followed by its capacity in Windows-1250 bytes. An integer is four bytes, least significant
 * first.
 */
#include "common/pole.h"

#include "common/cp1250.h"

#include <algorithm>

QByteArrayView bajtyPola(QByteArrayView rekord, int offset, int pojemnosc)
{
    if (offset < 0 || offset >= rekord.size())
        return {};
    const int dostepne = static_cast<int>(rekord.size()) - offset - 1;
    // The length is the smallest of the stored byte, the capacity and the bytes left in the
    // record. A stored 60 in a 50-byte field gives 50.
    const int dlugosc = std::min({int(static_cast<unsigned char>(rekord[offset])), pojemnosc, dostepne});
    return rekord.sliced(offset + 1, std::max(dlugosc, 0));
}

QString czytajPole(const QByteArray &rekord, int offset, int pojemnosc)
{
    const QByteArrayView b = bajtyPola(rekord, offset, pojemnosc);
    return zCp1250(b.data(), b.size());
}

void wpiszPole(QByteArray &rekord, int offset, int pojemnosc, const QString &tekst)
{
    const QByteArray bajty = doCp1250(tekst.left(pojemnosc));
    // Grows the record with zeros until the whole field fits. A longer record is never shrunk.
    if (rekord.size() < offset + 1 + pojemnosc)
        rekord.resize(offset + 1 + pojemnosc, '\0');
    rekord[offset] = static_cast<char>(bajty.size());
    std::copy(bajty.begin(), bajty.end(), rekord.begin() + offset + 1);
}

qint32 czytajInt(const QByteArray &rekord, int offset)
{
    // An integer that does not fit inside the record reads as 0.
    if (offset < 0 || offset + 4 > rekord.size())
        return 0;
    quint32 v = 0;
    // Starts at byte 3 and shifts left, so bytes 01 00 00 00 read as 1.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(rekord[offset + i]);
    return static_cast<qint32>(v);
}

void wpiszInt(QByteArray &rekord, int offset, qint32 wartosc)
{
    if (rekord.size() < offset + 4)
        rekord.resize(offset + 4, '\0');
    const auto v = static_cast<quint32>(wartosc);
    for (int i = 0; i < 4; ++i)
        rekord[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
