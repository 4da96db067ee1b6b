#include "skrzyniak/kopia.h"

#include "common/plik.h"
#include "common/zegar.h"
#include "skrzyniak/archiwum_zip.h"
#include "skrzyniak/konfiguracja.h"
#include "skrzyniak/spis_archiwum.h"
#include "skrzyniak/zakres.h"
#include "skrzyniak/zbior_kopii.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <fcntl.h>
#include <unistd.h>

namespace skrzyniak {

namespace {

// A file as it was saved into the archive, for the check that follows.
struct Zapisany {
    QString nazwa;
    bool katalog = false;
    qint64 rozmiar = 0;
    QByteArray skrot;
};

// The file's content read under the lock its writers take. A lock that cannot be made at all (no
// right to write beside the file) means no program of the suite can write it either: it is read as
// it is. A file gone since it was listed was a passing one and is left out (`jest` false).
Wynik czytajPodBlokada(const QString &sciezka, QByteArray &dane, QDateTime &zmieniony, bool &jest)
{
    const BlokadaPliku blokada(sciezka);
    if (!blokada.wziete() && blokada.zajeta())
        return blokada.blad(sciezka);
    QFile f(sciezka);
    jest = f.exists();
    if (!jest)
        return Wynik::sukces();
    if (!f.open(QIODevice::ReadOnly))
        return plik::blad(sciezka, f);
    dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return plik::blad(sciezka, f);
    zmieniony = QFileInfo(f).lastModified();
    return Wynik::sukces();
}

// Removes the temporary archive unless the copy was completed.
class PlikTymczasowy {
public:
    ~PlikTymczasowy()
    {
        if (!sciezka.isEmpty())
            QFile::remove(sciezka);
    }
    QString sciezka;
};

// Waits until the file (or a folder's list of names) is on the disk itself.
bool naDysk(const QString &sciezka)
{
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

Wynik sprawdz(const QString &archiwum, const QList<Zapisany> &zapisane, const std::function<void(qint64)> &postep)
{
    QList<WpisSpisu> spis;
    if (Wynik w = spisArchiwum(archiwum, spis, postep); !w)
        return w;
    const auto niezgodne = [&](const QString &co) {
        return Wynik::blad(archiwum, QStringLiteral("Kopia nie przeszła sprawdzenia: %1").arg(co));
    };
    if (spis.size() != zapisane.size())
        return niezgodne(QStringLiteral("archiwum ma %1 pozycji zamiast %2.").arg(spis.size()).arg(zapisane.size()));
    for (qsizetype i = 0; i < spis.size(); ++i) {
        const WpisSpisu &s = spis[i];
        const Zapisany &z = zapisane[i];
        const QString nazwa = z.katalog ? z.nazwa + '/' : z.nazwa;
        const RodzajWpisu rodzaj = z.katalog ? RodzajWpisu::Katalog : RodzajWpisu::Plik;
        if (s.naglowek.nazwa != nazwa || s.naglowek.rodzaj != rodzaj)
            return niezgodne(QStringLiteral("pozycja %1 to „%2” zamiast „%3”.").arg(i + 1).arg(s.naglowek.nazwa, nazwa));
        if (!z.katalog && (s.dlugosc != z.rozmiar || s.skrot != z.skrot))
            return niezgodne(QStringLiteral("zawartość „%1” różni się od odczytanej.").arg(z.nazwa));
    }
    return Wynik::sukces();
}

} // namespace

Wynik TworzenieKopii::utworz(const QString &katalogDanych, const QString &folder, QString &archiwum)
{
    KonfiguracjaKopii k;
    if (Wynik w = czytajKonfiguracje(katalogDanych, k); !w)
        return w;
    if (!QFileInfo(folder).isDir())
        return Wynik::blad(folder, QStringLiteral("Folder kopii nie istnieje."));
    QList<PozycjaKopii> pozycje;
    if (Wynik w = zbierzPozycje(k, folder, pozycje); !w)
        return w;

    const QString docelowa = QDir(folder).absoluteFilePath(nazwaKopii(zegar().teraz()));
    if (QFileInfo::exists(docelowa))
        return Wynik::blad(docelowa, QStringLiteral("Kopia o tej nazwie już istnieje; spróbuj ponownie za chwilę."));
    PlikTymczasowy tymczasowy;
    {
        QTemporaryFile t(QDir(folder).absoluteFilePath(wzorPlikuTymczasowego()));
        t.setAutoRemove(false);
        if (!t.open())
            return Wynik::blad(folder, QStringLiteral("Nie można utworzyć pliku kopii: %1").arg(t.errorString()));
        tymczasowy.sciezka = t.fileName();
    }

    qint64 razem = 0, zrobione = 0;
    for (const PozycjaKopii &p : pozycje)
        razem += 2 * p.rozmiar;
    const auto dodaj = [&](qint64 n) {
        zrobione += n;
        emit postep(zrobione, std::max(razem, zrobione));
    };
    emit postep(0, razem);

    ZapisZip zip;
    const auto bladZapisu = [&] {
        return Wynik::blad(docelowa, QStringLiteral("Nie udało się zapisać kopii: %1").arg(zip.blad()));
    };
    if (!zip.otworz(tymczasowy.sciezka))
        return bladZapisu();
    QList<Zapisany> zapisane;
    for (const PozycjaKopii &p : pozycje) {
        if (p.katalog) {
            if (!zip.dodajKatalog(p.nazwa, QFileInfo(p.sciezka).lastModified()))
                return bladZapisu();
            zapisane.append({p.nazwa, true, 0, {}});
            continue;
        }
        QByteArray dane;
        QDateTime zmieniony;
        bool jest = false;
        if (Wynik w = czytajPodBlokada(p.sciezka, dane, zmieniony, jest); !w)
            return w;
        if (!jest)
            continue;
        if (!zip.dodajPlik(p.nazwa, dane, zmieniony))
            return bladZapisu();
        zapisane.append({p.nazwa, false, dane.size(), QCryptographicHash::hash(dane, QCryptographicHash::Sha256)});
        razem += 2 * (dane.size() - p.rozmiar);
        dodaj(dane.size());
    }
    if (!zip.zamknij())
        return bladZapisu();
    if (Wynik w = sprawdz(tymczasowy.sciezka, zapisane, dodaj); !w)
        return w;

    if (!naDysk(tymczasowy.sciezka))
        return Wynik::blad(docelowa, QStringLiteral("Nie udało się zapisać kopii na dysk."));
    QFile t(tymczasowy.sciezka);
    if (!t.rename(docelowa))
        return plik::blad(docelowa, t);
    tymczasowy.sciezka.clear();
    naDysk(QFileInfo(docelowa).absolutePath()); // the folder entry of the new name
    archiwum = docelowa;
    return Wynik::sukces();
}

} // namespace skrzyniak
