/*
 * Builds and reads a month index of the reservations file: for each month from the first to the
 * last holding a night, the record positions of the reservations with a night in it. The file is a
 * 64-byte head (signature, version, the reservations file's stamp, first month, month count, place
 * count, head checksum), then a 12-byte entry per month, then the positions as 32-bit
 * little-endian integers. indeksMiesiecy writes it whole; czytajIndeksMiesiecy takes it only while
 * the stamp matches and the checksums and bounds hold, and gives sorted distinct positions for a
 * range of days.
 */
#include "kalendor/indeks_miesiecy.h"

#include "kalendor/daty.h"
#include "kalendor/rezerwacja.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace kalendor {

namespace {
constexpr char Znak[4] = {'K', 'I', 'D', 'X'};
constexpr qint32 Wersja = 1;
constexpr int Naglowek = 64;
constexpr int Wpis = 12; // a month in the table: first place, count, checksum
constexpr int NajwiecejMiesiecy = (OstatniRok - PierwszyRok + 1) * 12;

template <class T> void wpisz(QByteArray &b, qsizetype gdzie, T v)
{
    qToLittleEndian(v, b.data() + gdzie);
}
template <class T> T odczytaj(const QByteArray &b, qsizetype gdzie) { return qFromLittleEndian<T>(b.constData() + gdzie); }

quint16 suma(QByteArrayView b) { return qChecksum(b); }

// The head with its checksum field as 0, and the table: what that checksum covers.
quint16 sumaNaglowka(QByteArray glowa)
{
    wpisz<qint32>(glowa, 60, 0);
    return suma(glowa);
}
} // namespace

QByteArray indeksMiesiecy(const plik::Znacznik &z, const std::vector<NoceRekordu> &noce)
{
    // ostatni below pierwszy marks that no reservation was seen, so the first one sets both; an
    // empty list gives 0 months and a bare head.
    int pierwszy = 0, ostatni = -1;
    for (const NoceRekordu &n : noce) {
        // The last night is doDnia - 1, so a stay leaving on the 1st of a month does not reach
        // that month.
        const int a = miesiacDnia(n.od), b = miesiacDnia(n.doDnia - 1);
        if (ostatni < pierwszy) {
            pierwszy = a;
            ostatni = b;
        }
        pierwszy = std::min(pierwszy, a);
        ostatni = std::max(ostatni, b);
    }
    const int miesiace = ostatni - pierwszy + 1;
    // Counted first, then each reservation's place written into every month it holds a night of.
    std::vector<qint32> poczatki(size_t(miesiace) + 1, 0);
    // Example: A from 2026-01-30 to 02-02 and B from 02-10 to 02-12 give counts [0, 1, 2], prefix
    // sums [0, 1, 3], three places: January holds A, February A and B.
    for (const NoceRekordu &n : noce)
        for (int m = miesiacDnia(n.od), k = miesiacDnia(n.doDnia - 1); m <= k; ++m)
            ++poczatki[size_t(m - pierwszy) + 1];
    for (size_t m = 1; m < poczatki.size(); ++m)
        poczatki[m] += poczatki[m - 1];
    const qint32 miejsca = poczatki.back();
    const qsizetype tabela = Naglowek, dane = Naglowek + qsizetype(miesiace) * Wpis;
    QByteArray b(dane + qsizetype(miejsca) * 4, '\0');
    // A write cursor per month, starting at its first place and moved on after each position.
    std::vector<qint32> wolne(poczatki.begin(), poczatki.end() - 1);
    for (const NoceRekordu &n : noce)
        for (int m = miesiacDnia(n.od), k = miesiacDnia(n.doDnia - 1); m <= k; ++m)
            wpisz<qint32>(b, dane + 4 * qsizetype(wolne[size_t(m - pierwszy)]++), qint32(n.pozycja));

    std::copy(std::begin(Znak), std::end(Znak), b.begin());
    wpisz<qint32>(b, 4, Wersja);
    wpisz<qint64>(b, 8, z.rozmiar);
    wpisz<qint64>(b, 16, z.zmiana);
    wpisz<qint64>(b, 24, z.stan);
    wpisz<quint64>(b, 32, z.wezel);
    wpisz<quint64>(b, 40, z.urzadzenie);
    wpisz<qint32>(b, 48, pierwszy);
    wpisz<qint32>(b, 52, miesiace);
    wpisz<qint32>(b, 56, miejsca);
    for (int m = 0; m < miesiace; ++m) {
        const qint32 od = poczatki[size_t(m)], ile = poczatki[size_t(m) + 1] - od;
        wpisz<qint32>(b, tabela + m * Wpis, od);
        wpisz<qint32>(b, tabela + m * Wpis + 4, ile);
        // Each month gets its own checksum over its slice of places, so a damaged month is found
        // when read alone.
        wpisz<qint32>(b, tabela + m * Wpis + 8, suma(QByteArrayView(b).sliced(dane + 4 * qsizetype(od), 4 * qsizetype(ile))));
    }
    // Written last, because it covers the head and the finished table.
    wpisz<qint32>(b, 60, sumaNaglowka(b.left(dane)));
    return b;
}

namespace {
// The head and the month table of the open index, when it was made from the file with stamp z and its
// checksum holds.
bool czytajGlowe(QFile &f, const plik::Znacznik &z, QByteArray &glowa)
{
    glowa = f.read(Naglowek);
    // Any difference from the stamp given, in size, time or file identity, makes the index stale
    // and it is refused.
    if (glowa.size() != Naglowek || !glowa.startsWith(QByteArrayView(Znak, 4)) || odczytaj<qint32>(glowa, 4) != Wersja ||
        odczytaj<qint64>(glowa, 8) != z.rozmiar || odczytaj<qint64>(glowa, 16) != z.zmiana ||
        odczytaj<qint64>(glowa, 24) != z.stan || odczytaj<quint64>(glowa, 32) != z.wezel ||
        odczytaj<quint64>(glowa, 40) != z.urzadzenie)
        return false;
    const qint32 miesiace = odczytaj<qint32>(glowa, 52), miejsca = odczytaj<qint32>(glowa, 56);
    const qsizetype dane = Naglowek + qsizetype(miesiace) * Wpis;
    // The month count is bounded before the table is read, and the file size must match the head
    // exactly.
    if (miesiace < 0 || miesiace > NajwiecejMiesiecy || miejsca < 0 || f.size() != dane + 4 * qsizetype(miejsca))
        return false;
    glowa += f.read(dane - Naglowek);
    return glowa.size() == dane && odczytaj<qint32>(glowa, 60) == sumaNaglowka(glowa);
}
} // namespace

bool czytajIndeksMiesiecy(const QString &sciezka, const plik::Znacznik &z, qint64 od, qint64 doDnia,
                          std::vector<qsizetype> &pozycje)
{
    pozycje.clear();
    QFile f(sciezka);
    QByteArray glowa;
    if (z.rozmiar < 0 || !f.open(QIODevice::ReadOnly) || !czytajGlowe(f, z, glowa))
        return false;
    const qint32 pierwszy = odczytaj<qint32>(glowa, 48), miesiace = odczytaj<qint32>(glowa, 52),
                 miejsca = odczytaj<qint32>(glowa, 56);
    const qsizetype dane = Naglowek + qsizetype(miesiace) * Wpis;
    const qint64 rekordy = z.rozmiar / rekord::Rozmiar;
    // The months asked for are cut to those the index holds; a range outside them reads nothing
    // and returns true.
    for (int m = std::max(miesiacDnia(od), pierwszy), k = std::min(miesiacDnia(doDnia - 1), pierwszy + miesiace - 1);
         m <= k; ++m) {
        const qsizetype t = Naglowek + qsizetype(m - pierwszy) * Wpis;
        const qint32 poczatek = odczytaj<qint32>(glowa, t), ile = odczytaj<qint32>(glowa, t + 4);
        if (poczatek < 0 || ile < 0 || qint64(poczatek) + ile > miejsca || !f.seek(dane + 4 * qsizetype(poczatek)))
            return false;
        const QByteArray b = f.read(4 * qsizetype(ile));
        if (b.size() != 4 * qsizetype(ile) || suma(b) != quint16(odczytaj<qint32>(glowa, t + 8)))
            return false;
        for (qint32 i = 0; i < ile; ++i) {
            const qint32 p = odczytaj<qint32>(b, 4 * qsizetype(i));
            // A position must fall inside the reservations file as the stamp's size gives it.
            if (p < 0 || p >= rekordy)
                return false;
            pozycje.push_back(p);
        }
    }
    // A reservation spanning several months is listed in each of them, so sorting and removing
    // duplicates leaves each once.
    std::sort(pozycje.begin(), pozycje.end());
    pozycje.erase(std::unique(pozycje.begin(), pozycje.end()), pozycje.end());
    return true;
}

} // namespace kalendor
