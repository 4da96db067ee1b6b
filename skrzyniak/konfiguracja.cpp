#include "skrzyniak/konfiguracja.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QDir>
#include <QFileInfo>

namespace skrzyniak {

Wynik czytajKonfiguracje(const QString &katalog, KonfiguracjaKopii &k)
{
    using K = KonfiguracjaKopii;
    const QString s = sciezka(katalog, PlikKonfiguracji);
    auto uszkodzony = [&](const QString &powod) {
        return Wynik::blad(s, QStringLiteral("Plik konfiguracji kopii jest uszkodzony: %1 Uruchom program lokatio "
                                             "w folderze danych, a zapisze go na nowo.")
                                  .arg(powod));
    };
    if (!istnieje(s))
        return Wynik::blad(s, QStringLiteral("Brak pliku konfiguracji kopii. Program skrzyniak trzeba uruchomić w "
                                             "folderze danych, w którym pracuje lokatio (lokatio zapisuje ten plik "
                                             "przy każdym starcie)."));
    if (const qint64 rozmiar = QFileInfo(rozwiaz(s)).size(); rozmiar != K::Rozmiar)
        return uszkodzony(QStringLiteral("ma %1 bajtów zamiast %2.").arg(rozmiar).arg(K::Rozmiar));
    QByteArray r;
    if (Wynik w = plik::czytaj(s, K::Rozmiar, 0, r); !w)
        return w;

    KonfiguracjaKopii nowa;
    nowa.plik = s;
    for (int slot = 0; slot < K::LiczbaSlotow; ++slot) {
        const int offset = slot * K::RozmiarSlotu;
        if (static_cast<unsigned char>(r[offset]) > K::Pojemnosc)
            return uszkodzony(QStringLiteral("pozycja %1 ma długość większą niż %2 znaków.").arg(slot).arg(K::Pojemnosc));
        const QString tekst = czytajPole(r, offset, K::Pojemnosc);
        if (slot == K::SlotKorzenia)
            nowa.korzen = QDir::fromNativeSeparators(tekst).replace('\\', '/');
        else if (!tekst.isEmpty())
            nowa.pozycje.append(tekst);
    }
    if (nowa.korzen.isEmpty())
        return uszkodzony(QStringLiteral("pozycja %1 nie podaje folderu danych.").arg(K::SlotKorzenia));
    if (nowa.pozycje.isEmpty())
        return uszkodzony(QStringLiteral("nie podaje niczego do zapisania."));
    k = std::move(nowa);
    return Wynik::sukces();
}

} // namespace skrzyniak
