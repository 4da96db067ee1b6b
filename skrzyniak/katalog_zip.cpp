/*
 * Reads a zip file's central directory straight from the file, without unpacking, and checks the
 * sizes it declares against limits. czytajKatalogZip finds the end record by scanning the last
 * 65557 bytes backward and follows the ZIP64 locator when a field is saturated. It then reads the
 * whole directory into memory and walks its fixed 46-byte headers, taking 64-bit sizes from the
 * ZIP64 extra field. sprawdzGranice then refuses the first entry whose ratio or running total
 * exceeds GraniceArchiwum.
 */
#include "skrzyniak/katalog_zip.h"

#include "common/plik.h"
#include "skrzyniak/zbior_kopii.h"

#include <QFile>
#include <QtEndian>

namespace skrzyniak {

namespace {

// The zip format's signatures of the end record, the ZIP64 end record, the ZIP64 locator and a
// central directory header.
constexpr quint32 PodpisKonca = 0x06054b50, PodpisKonca64 = 0x06064b50, PodpisLokalizatora64 = 0x07064b50,
                  PodpisPozycji = 0x02014b50;
// Caps the directory read into memory at 512 MiB.
constexpr qint64 NajwiekszyKatalog = 512LL * 1024 * 1024;

quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint64 u64(const char *p) { return qFromLittleEndian<quint64>(p); }

Wynik uszkodzony(const QString &archiwum, const QString &co)
{
    return Wynik::blad(archiwum,
                       QStringLiteral("Plik nie jest archiwum kopii (nieznany format) albo jest uszkodzony: %1").arg(co));
}

bool czytajW(QFile &f, qint64 gdzie, qint64 ile, QByteArray &b)
{
    // Negative or past-the-end ranges are refused before seeking, and a short read counts as
    // failure.
    if (gdzie < 0 || ile < 0 || gdzie + ile > f.size() || !f.seek(gdzie))
        return false;
    b = f.read(ile);
    return b.size() == ile;
}

} // namespace

Wynik czytajKatalogZip(const QString &archiwum, QList<PozycjaKatalogu> &pozycje)
{
    QFile f(archiwum);
    if (!f.open(QIODevice::ReadOnly))
        return plik::blad(archiwum, f);
    const qint64 rozmiar = f.size();
    // The end record: 22 bytes and a comment of up to 65535, at the very end of the file.
    QByteArray ogon;
    // A 100-byte file reads all 100 bytes; a larger one reads only its last 65557 bytes.
    const qint64 dlugoscOgona = std::min<qint64>(rozmiar, 22 + 65535);
    if (!czytajW(f, rozmiar - dlugoscOgona, dlugoscOgona, ogon))
        return uszkodzony(archiwum, QStringLiteral("za krótki."));
    qsizetype koniec = -1;
    // Scans backward from the last place a 22-byte record fits. A signature counts only if its
    // comment length, at offset 20, reaches exactly to the end. In a 100-byte file with no
    // comment, i = 78 gives 78 + 22 + 0 = 100.
    for (qsizetype i = ogon.size() - 22; i >= 0; --i)
        if (u32(ogon.constData() + i) == PodpisKonca && i + 22 + u16(ogon.constData() + i + 20) == ogon.size()) {
            koniec = i;
            break;
        }
    if (koniec < 0)
        return uszkodzony(archiwum, QStringLiteral("brak końca katalogu archiwum."));
    const char *k = ogon.constData() + koniec;
    // At offsets 10, 12 and 16 are the entry count, the directory length and the directory start.
    quint64 liczba = u16(k + 10), dlugosc = u32(k + 12), poczatek = u32(k + 16);
    const qint64 polozenieKonca = rozmiar - dlugoscOgona + koniec;
    // Any saturated field means the real values are in the ZIP64 end record.
    if (liczba == 0xffff || dlugosc == 0xffffffff || poczatek == 0xffffffff) {
        QByteArray l, k64;
        // The 20-byte locator lies just before the end record, and at its offset 8 is the position
        // of the 56-byte ZIP64 record. That record holds the count at 32, the length at 40 and the
        // start at 48.
        if (!czytajW(f, polozenieKonca - 20, 20, l) || u32(l.constData()) != PodpisLokalizatora64
            || !czytajW(f, qint64(u64(l.constData() + 8)), 56, k64) || u32(k64.constData()) != PodpisKonca64)
            return uszkodzony(archiwum, QStringLiteral("brak końca katalogu archiwum ZIP64."));
        liczba = u64(k64.constData() + 32);
        dlugosc = u64(k64.constData() + 40);
        poczatek = u64(k64.constData() + 48);
    }
    QByteArray katalog;
    // The cap is checked before anything is allocated.
    if (dlugosc > quint64(NajwiekszyKatalog) || !czytajW(f, qint64(poczatek), qint64(dlugosc), katalog))
        return uszkodzony(archiwum, QStringLiteral("katalog archiwum wykracza poza plik."));

    QList<PozycjaKatalogu> nowe;
    qsizetype i = 0;
    for (quint64 n = 0; n < liczba; ++n) {
        if (i + 46 > katalog.size() || u32(katalog.constData() + i) != PodpisPozycji)
            return uszkodzony(archiwum, QStringLiteral("pozycja %1 katalogu archiwum jest uszkodzona.").arg(n + 1));
        const char *p = katalog.constData() + i;
        // Name, extra and comment lengths are at offsets 28, 30 and 32; the packed and unpacked
        // sizes are at 20 and 24.
        const int dlNazwy = u16(p + 28), dlDodatku = u16(p + 30), dlKomentarza = u16(p + 32);
        if (i + 46 + dlNazwy + dlDodatku + dlKomentarza > katalog.size())
            return uszkodzony(archiwum, QStringLiteral("pozycja %1 katalogu archiwum jest uszkodzona.").arg(n + 1));
        PozycjaKatalogu poz;
        poz.nazwa = QByteArray(p + 46, dlNazwy);
        quint64 spakowany = u32(p + 20), rozpakowany = u32(p + 24);
        // Sizes that do not fit 32 bits are in the ZIP64 extra field, in this order, only those that do not.
        const char *d = p + 46 + dlNazwy;
        // Walks the extra fields as id and length pairs; a field that runs past the extra area
        // ends the walk.
        for (int j = 0; j + 4 <= dlDodatku;) {
            const int id = u16(d + j), dl = u16(d + j + 2);
            if (j + 4 + dl > dlDodatku)
                break;
            if (id == 0x0001) {
                int o = j + 4;
                // If only the unpacked size is saturated, its 8 bytes come first; if only the
                // packed size is, it takes those first 8 bytes.
                if (rozpakowany == 0xffffffff && o + 8 <= j + 4 + dl) {
                    rozpakowany = u64(d + o);
                    o += 8;
                }
                if (spakowany == 0xffffffff && o + 8 <= j + 4 + dl)
                    spakowany = u64(d + o);
            }
            j += 4 + dl;
        }
        if (spakowany > quint64(std::numeric_limits<qint64>::max()) || rozpakowany > quint64(std::numeric_limits<qint64>::max()))
            return uszkodzony(archiwum, QStringLiteral("pozycja %1 podaje niemożliwy rozmiar.").arg(n + 1));
        poz.spakowany = qint64(spakowany);
        poz.rozpakowany = qint64(rozpakowany);
        nowe.append(std::move(poz));
        i += 46 + dlNazwy + dlDodatku + dlKomentarza;
    }
    // The caller's list is replaced only on success and stays untouched on any error.
    pozycje = std::move(nowe);
    return Wynik::sukces();
}

Wynik sprawdzGranice(const QString &archiwum, const QList<PozycjaKatalogu> &pozycje, const GraniceArchiwum &g)
{
    qint64 razem = 0;
    for (const PozycjaKatalogu &p : pozycje) {
        // A packed size of 0 counts as 1. An entry packed in 10 KiB that unpacks to 2 MiB passes 1
        // MiB, and 2097152 > 100 × 10240, so it is refused.
        if (p.rozpakowany >= g.odRozmiaru && p.rozpakowany > qint64(g.stopien) * std::max<qint64>(p.spakowany, 1))
            return Wynik::blad(archiwum, QStringLiteral("Archiwum nie wygląda na kopię danych: pozycja „%1” rozpakowuje "
                                                        "się z %2 do %3, ponad %4 razy więcej (dopuszczalne najwyżej "
                                                        "%4:1 dla pozycji od %5). Nic nie zostało przywrócone.")
                                             .arg(QString::fromUtf8(p.nazwa), opisRozmiaru(p.spakowany),
                                                  opisRozmiaru(p.rozpakowany))
                                             .arg(g.stopien)
                                             .arg(opisRozmiaru(g.odRozmiaru)));
        // Comparing with the remainder avoids overflowing razem. With the 20 GB total and 19 GB
        // counted, an entry of 2 GB is refused.
        if (p.rozpakowany > g.razem - razem)
            return Wynik::blad(archiwum, QStringLiteral("Archiwum nie wygląda na kopię danych: po rozpakowaniu "
                                                        "zajęłoby ponad %1 (dopuszczalne najwyżej %1). Nic nie "
                                                        "zostało przywrócone.")
                                             .arg(opisRozmiaru(g.razem)));
        razem += p.rozpakowany;
    }
    return Wynik::sukces();
}

} // namespace skrzyniak
