/*
 * Extends the running CRC-32 with each piece through zlib's crc32_z.
 */
#include "skrzyniak/suma_kontrolna.h"

#include <zlib.h>

namespace skrzyniak {

void SumaKontrolna::dodaj(const char *dane, qsizetype ile)
{
    m_crc = quint32(crc32_z(m_crc, reinterpret_cast<const Bytef *>(dane), size_t(ile)));
}

} // namespace skrzyniak
