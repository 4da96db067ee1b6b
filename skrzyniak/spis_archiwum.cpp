/*
 * Reads the archive entry by entry through OdczytZip, draining each file entry's data in 256 KiB
 * pieces into a running CRC-32 and a byte count, and passing each piece's size to the optional
 * callback. The new list replaces `spis` only once the end is reached, so any failure leaves the
 * caller's list as it was.
 */
#include "skrzyniak/spis_archiwum.h"

#include "skrzyniak/suma_kontrolna.h"

namespace skrzyniak {

Wynik spisArchiwum(const QString &archiwum, QList<WpisSpisu> &spis, const std::function<void(qint64)> &przeczytano,
                   const QString &haslo)
{
    OdczytZip z;
    z.ustawHaslo(haslo);
    const QString nieOdczytano = QStringLiteral("Nie można odczytać archiwum kopii.");
    if (!z.otworz(archiwum))
        return z.blad(archiwum, nieOdczytano);
    QList<WpisSpisu> nowy;
    QByteArray bufor(256 * 1024, Qt::Uninitialized);
    for (;;) {
        WpisSpisu w;
        const OdczytZip::Stan s = z.nastepny(w.naglowek);
        if (s == OdczytZip::Koniec)
            break;
        if (s == OdczytZip::Blad)
            return z.blad(archiwum, nieOdczytano);
        SumaKontrolna suma;
        // Folders and other kinds read no data, so they keep length 0 and a CRC of 0.
        if (w.naglowek.rodzaj == RodzajWpisu::Plik) {
            // czytaj gives 0 at the entry's end and a negative value on failure.
            for (qsizetype n; (n = z.czytaj(bufor.data(), bufor.size())) != 0;) {
                if (n < 0)
                    return z.blad(archiwum, QStringLiteral("Nie można odczytać pozycji „%1”.").arg(w.naglowek.nazwa));
                suma.dodaj(bufor.constData(), n);
                w.dlugosc += n;
                if (przeczytano)
                    przeczytano(n);
            }
        }
        w.crc = suma.wartosc();
        nowy.append(std::move(w));
    }
    spis = std::move(nowy);
    return Wynik::sukces();
}

} // namespace skrzyniak
