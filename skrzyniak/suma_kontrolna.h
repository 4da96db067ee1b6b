#pragma once
// The CRC-32 zip keeps for every entry: what a copy compares between the files it read and the archive
// read back, and a restore between the archive and the files it wrote, each with the length beside it.
// It finds damage (a fault of the disk, the library or the file system), which is what these checks are
// for; an archive made to deceive is the archive's own checks' and its encryption's business.
#include <QtGlobal>

namespace skrzyniak {

class SumaKontrolna {
public:
    void dodaj(const char *dane, qsizetype ile);
    quint32 wartosc() const { return m_crc; }

private:
    quint32 m_crc = 0; // of no data
};

} // namespace skrzyniak
