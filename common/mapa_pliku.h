#pragma once
// A read-only mapping of a whole file that lies on a local disk: the kernel's cache of the file is
// read in place, with no copy. Should a mapped page vanish while it is read (another program cuts the
// file short, the disk fails), the page reads as zeros and uszkodzona() turns true, instead of the
// program being ended by SIGBUS; whoever read through the mapping then reports a file error.
#include <QtGlobal>

#include <memory>

class MapaPliku {
public:
    // Maps the first `dlugosc` bytes of the open file `deskryptor` and reads them in. Null when the
    // file is not on a local disk or cannot be mapped: the caller reads it instead.
    static std::unique_ptr<MapaPliku> mapuj(int deskryptor, qint64 dlugosc);
    ~MapaPliku();

    const char *dane() const { return m_dane; }
    qint64 dlugosc() const { return m_dlugosc; }
    bool uszkodzona() const;

    MapaPliku(const MapaPliku &) = delete;
    MapaPliku &operator=(const MapaPliku &) = delete;

private:
    MapaPliku(const char *dane, qint64 dlugosc, int miejsce) : m_dane(dane), m_dlugosc(dlugosc), m_miejsce(miejsce) {}
    const char *m_dane;
    qint64 m_dlugosc;
    int m_miejsce; // this mapping's place in the guard's table
};
