/*
 * Reads and writes the copy-settings record under the data root at fixed offsets. Reading accepts
 * the older 260-byte record as well as the 261-byte one. Writing always builds a full 261-byte
 * record and replaces the file whole.
 */
#include "skrzyniak/ustawienia_kopii.h"

#include "common/cp1250.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QFileInfo>

namespace skrzyniak {

namespace {
constexpr int OffsetZostaw = 256;
constexpr int OffsetSzyfrowania = 260;
}

Wynik czytajUstawienia(const QString &korzen, UstawieniaKopii &u)
{
    using U = UstawieniaKopii;
    const QString s = sciezka(korzen, PlikUstawien);
    if (!istnieje(s)) {
        u = {};
        return Wynik::sukces();
    }
    const qint64 rozmiar = QFileInfo(rozwiaz(s)).size();
    // Any other size is refused before reading, so the offsets used below always fall inside the
    // record.
    if (rozmiar != U::Rozmiar && rozmiar != U::RozmiarBezSzyfrowania)
        return Wynik::blad(s, QStringLiteral("Plik ustawień kopii ma nieprawidłowy rozmiar (oczekiwano %1 bajtów).")
                                  .arg(U::Rozmiar));
    QByteArray r;
    if (Wynik w = plik::czytaj(s, int(rozmiar), 0, r); !w)
        return w;
    u.folder = czytajPole(r, 0, U::Pojemnosc);
    const qint32 zostaw = czytajInt(r, OffsetZostaw);
    u.zostaw = zostaw >= 1 ? zostaw : U::DomyslnieZostaw;
    // A 260-byte record has no byte 260, so it reads as not encrypting without indexing past its
    // end.
    u.szyfruj = rozmiar == U::Rozmiar && r[OffsetSzyfrowania] == 1;
    return Wynik::sukces();
}

Wynik zapiszUstawienia(const QString &korzen, const UstawieniaKopii &u)
{
    using U = UstawieniaKopii;
    const QString s = sciezka(korzen, PlikUstawien);
    // Converting to Windows-1250 and back catches characters that storing would change.
    if (u.folder.size() > U::Pojemnosc || zCp1250(doCp1250(u.folder)) != u.folder)
        return Wynik::blad(s, QStringLiteral("Nazwy folderu kopii „%1” nie da się zapisać w ustawieniach (najwyżej %2 "
                                             "znaków, bez znaków spoza polskiej strony kodowej Windows-1250); wybierz inny folder.")
                                  .arg(u.folder)
                                  .arg(U::Pojemnosc));
    QByteArray r(U::Rozmiar, '\0');
    wpiszPole(r, 0, U::Pojemnosc, u.folder);
    wpiszInt(r, OffsetZostaw, std::max(u.zostaw, 1));
    r[OffsetSzyfrowania] = u.szyfruj ? 1 : 0;
    return plik::zastap(s, r);
}

} // namespace skrzyniak
