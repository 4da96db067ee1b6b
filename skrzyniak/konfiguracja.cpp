/*
 * Loads skrzyniak_config.dat from a folder and maps its saved paths onto that folder. The file
 * must have its exact size. Each 201-byte slot is checked and decoded through czytajPole, and slot
 * 51 is taken as the saved root. When the saved root is another folder, entries under it are
 * rewritten under the actual folder, and the saved root is kept for uwagaOPrzeniesieniu's notice.
 * The result is moved into k only on success.
 */
#include "skrzyniak/konfiguracja.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QDir>
#include <QFileInfo>

namespace skrzyniak {

namespace {
// Backslashes become "/" on every platform, so a stored "R\Dane" reads as "R/Dane".
QString ukosniki(const QString &s) { return QDir::fromNativeSeparators(s).replace('\\', '/'); }

// Equal cleaned paths match; otherwise canonical paths are compared, and a path that does not
// exist has no canonical form, so it never matches that way.
bool tenSamFolder(const QString &a, const QString &b)
{
    const QString ka = QFileInfo(a).canonicalFilePath();
    return QDir::cleanPath(a) == QDir::cleanPath(b) || (!ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath());
}
} // namespace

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
        // The slot's first byte is its length; slot 51 starts at 51 × 201 = 10251.
        if (static_cast<unsigned char>(r[offset]) > K::Pojemnosc)
            return uszkodzony(QStringLiteral("pozycja %1 ma długość większą niż %2 znaków.").arg(slot).arg(K::Pojemnosc));
        const QString tekst = czytajPole(r, offset, K::Pojemnosc);
        if (slot == K::SlotKorzenia)
            nowa.zapisanyKorzen = ukosniki(tekst);
        else if (!tekst.isEmpty())
            nowa.pozycje.append(tekst);
    }
    if (nowa.zapisanyKorzen.isEmpty())
        return uszkodzony(QStringLiteral("pozycja %1 nie podaje folderu danych.").arg(K::SlotKorzenia));
    if (nowa.pozycje.isEmpty())
        return uszkodzony(QStringLiteral("nie podaje niczego do zapisania."));

    nowa.korzen = QFileInfo(katalog).absoluteFilePath();
    // A trailing "/" is dropped unless the path is just "/", so "/stary/R/" becomes "/stary/R".
    const QString zapisany = nowa.zapisanyKorzen.endsWith('/') && nowa.zapisanyKorzen.size() > 1
        ? nowa.zapisanyKorzen.chopped(1) : nowa.zapisanyKorzen;
    // A cleared zapisanyKorzen is what makes uwagaOPrzeniesieniu return "".
    if (tenSamFolder(zapisany, nowa.korzen)) {
        nowa.zapisanyKorzen.clear();
    } else {
        for (QString &p : nowa.pozycje) {
            const QString u = ukosniki(p);
            if (u.compare(zapisany, Qt::CaseInsensitive) == 0
                || (u.startsWith(zapisany, Qt::CaseInsensitive) && u.at(zapisany.size()) == '/'))
                p = nowa.korzen + u.mid(zapisany.size());
        }
    }
    k = std::move(nowa);
    return Wynik::sukces();
}

QString uwagaOPrzeniesieniu(const KonfiguracjaKopii &k)
{
    if (k.zapisanyKorzen.isEmpty())
        return {};
    return QStringLiteral("Plik %1 wskazuje folder danych %2, a program pracuje w folderze %3: kopiowany jest "
                          "folder %3. Uruchom w nim program lokatio, aby zapisał ustawienia kopii na nowo.")
        .arg(PlikKonfiguracji, QDir::toNativeSeparators(k.zapisanyKorzen), QDir::toNativeSeparators(k.korzen));
}

} // namespace skrzyniak
