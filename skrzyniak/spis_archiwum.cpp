#include "skrzyniak/spis_archiwum.h"

#include <QCryptographicHash>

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
        QCryptographicHash skrot(QCryptographicHash::Sha256);
        if (w.naglowek.rodzaj == RodzajWpisu::Plik) {
            for (qsizetype n; (n = z.czytaj(bufor.data(), bufor.size())) != 0;) {
                if (n < 0)
                    return z.blad(archiwum, QStringLiteral("Nie można odczytać pozycji „%1”.").arg(w.naglowek.nazwa));
                skrot.addData(QByteArrayView(bufor.constData(), n));
                w.dlugosc += n;
                if (przeczytano)
                    przeczytano(n);
            }
        }
        w.skrot = skrot.result();
        nowy.append(std::move(w));
    }
    spis = std::move(nowy);
    return Wynik::sukces();
}

} // namespace skrzyniak
