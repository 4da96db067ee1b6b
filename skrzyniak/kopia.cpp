#include "skrzyniak/kopia.h"

#include "common/plik.h"
#include "common/sciezki.h"
#include "common/zegar.h"
#include "skrzyniak/archiwum_zip.h"
#include "skrzyniak/konfiguracja.h"
#include "skrzyniak/opis_kopii.h"
#include "skrzyniak/spis_archiwum.h"
#include "skrzyniak/zakres.h"
#include "skrzyniak/zbior_kopii.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace skrzyniak {

namespace {

// The record files a check-out changes together while it holds the current base's lock: the entry
// emptied in the current base, the stay appended to the archive base, a new identifier taken, its note
// of intent. Their locks are taken in this order, the writers' own, and all held while they are read.
const char *const ZmienianeRazem[] = {"\\DANE\\umowy_n.dat", "\\DANE\\umowy_ar.dat", "\\ADMINI\\id_n.dat",
                                      "\\ADMINI\\id_ar.dat", "\\DANE\\wymeldowanie.dat"};

// A file as it was saved into the archive, for the check that follows.
struct Zapisany {
    QString nazwa;
    bool katalog = false;
    qint64 rozmiar = 0;
    QByteArray skrot;
};

// A file's content as read, and whether it was there at all (a file gone since it was listed was a
// passing one and is left out).
struct Odczytany {
    QByteArray dane;
    QDateTime zmieniony;
    bool jest = false;
};

Wynik czytajPlik(const QString &sciezka, Odczytany &o)
{
    QFile f(sciezka);
    o.jest = f.exists();
    if (!o.jest)
        return Wynik::sukces();
    if (!f.open(QIODevice::ReadOnly))
        return plik::blad(sciezka, f);
    o.dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return plik::blad(sciezka, f);
    o.zmieniony = QFileInfo(f).lastModified();
    return Wynik::sukces();
}

// A lock that cannot be made at all (no right to write beside the file) means no program of the suite
// can write the file either: it is read as it is.
Wynik wezBlokade(const QString &sciezka, std::unique_ptr<BlokadaPliku> &b)
{
    b = std::make_unique<BlokadaPliku>(sciezka);
    if (!b->wziete() && b->zajeta())
        return b->blad(sciezka);
    return Wynik::sukces();
}

// The files that change together, read at one moment: keyed by their path as listed.
Wynik czytajRazem(const QList<PozycjaKopii> &pozycje, const QString &korzen, QHash<QString, Odczytany> &odczytane)
{
    QList<QString> sciezki;
    for (const char *w : ZmienianeRazem) {
        const QString s = QFileInfo(sciezka(korzen, QString::fromLatin1(w))).canonicalFilePath();
        for (const PozycjaKopii &p : pozycje)
            if (!s.isEmpty() && !p.katalog && QFileInfo(p.sciezka).canonicalFilePath() == s)
                sciezki.append(p.sciezka);
    }
    std::vector<std::unique_ptr<BlokadaPliku>> blokady(sciezki.size());
    for (qsizetype i = 0; i < sciezki.size(); ++i)
        if (Wynik w = wezBlokade(sciezki[i], blokady[i]); !w)
            return w;
    for (const QString &s : sciezki)
        if (Wynik w = czytajPlik(s, odczytane[s]); !w)
            return w;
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

// Creates the file the archive is written into before it is complete and checked, under a name of its
// own in the folder of copies (see wzorPlikuTymczasowego): its descriptor, or -1 with errno.
int utworzTymczasowy(const QString &folder, QString &sciezka)
{
    static const char znaki[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int proba = 0; proba < 100; ++proba) {
        QString nazwa = wzorPlikuTymczasowego();
        for (qsizetype i = nazwa.indexOf(QLatin1String("XXXXXX")), j = 0; j < 6; ++j)
            nazwa[i + j] = QLatin1Char(znaki[QRandomGenerator::global()->bounded(int(sizeof znaki - 1))]);
        sciezka = QDir(folder).absoluteFilePath(nazwa);
        const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0)
                sciezka.clear();
            return fd;
        }
    }
    sciezka.clear();
    return -1;
}

// A copy made by one user (root's scheduled copy) is restored by another (the receptionist): it
// belongs to the data root's group, and the group may read it. Nobody else may: it holds the guests'
// personal data. A group that cannot be given (the user is not in it) leaves the user's own.
void udostepnijGrupie(const QString &archiwum, const QString &korzen)
{
    struct stat s {};
    const QByteArray a = QFile::encodeName(archiwum);
    if (::stat(QFile::encodeName(korzen).constData(), &s) == 0 && ::chown(a.constData(), uid_t(-1), s.st_gid) != 0) {
        // not a member of the root's group: the user's own group stays
    }
    ::chmod(a.constData(), S_IRUSR | S_IWUSR | S_IRGRP);
}

Wynik sprawdz(const QString &archiwum, const QList<Zapisany> &zapisane, const std::function<void(qint64)> &postep,
              const QString &haslo)
{
    QList<WpisSpisu> spis;
    if (Wynik w = spisArchiwum(archiwum, spis, postep, haslo); !w)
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

Wynik TworzenieKopii::utworz(const QString &katalogDanych, const QString &folder, QString &archiwum,
                             const OpcjeKopii &opcje)
{
    m_uwagi.clear();
    m_korzenId.clear();
    KonfiguracjaKopii k;
    if (Wynik w = czytajKonfiguracje(katalogDanych, k); !w)
        return w;
    if (!QFileInfo(folder).isDir())
        return Wynik::blad(folder, QStringLiteral("Folder kopii nie istnieje."));
    if (const QString u = uwagaOPrzeniesieniu(k); !u.isEmpty())
        m_uwagi.append(u);
    plik::usunPozostalosci(k.korzen); // what programs killed while writing aside left behind
    OpisKopii opis{{}, zegar().teraz(), k.korzen};
    if (Wynik w = tozsamoscKorzenia(k.korzen, true, opis.korzenId); !w)
        m_uwagi.append(QStringLiteral("Folderowi danych nie można nadać tożsamości (%1 %2); tej kopii nie usunie "
                                      "„--zostaw” ani „Usuń starsze niż…”.")
                           .arg(QDir::toNativeSeparators(w.plik), w.powod));
    m_korzenId = opis.korzenId;
    QList<PozycjaKopii> pozycje;
    if (Wynik w = zbierzPozycje(k, folder, pozycje); !w)
        return w;

    const QString docelowa = QDir(folder).absoluteFilePath(nazwaKopii(opis.chwila));
    if (QFileInfo::exists(docelowa))
        return Wynik::blad(docelowa, QStringLiteral("Kopia o tej nazwie już istnieje; spróbuj ponownie za chwilę."));
    const auto niezapisana = [&](int kod) {
        Wynik w = bladSystemu(docelowa, kod, true);
        w.powod = QStringLiteral("Nie udało się zapisać kopii. ") + w.powod;
        return w;
    };
    PlikTymczasowy tymczasowy;
    const int fd = utworzTymczasowy(folder, tymczasowy.sciezka);
    if (fd < 0)
        return niezapisana(errno);
    ZapisZip zip;
    const auto bladZapisu = [&] { return zip.blad(docelowa, QStringLiteral("Nie udało się zapisać kopii.")); };
    if (!zip.otworz(fd, opcje.haslo))
        return bladZapisu();

    qint64 razem = 0, zrobione = 0;
    for (const PozycjaKopii &p : pozycje)
        razem += 2 * p.rozmiar;
    const auto dodaj = [&](qint64 n) {
        zrobione += n;
        emit postep(zrobione, std::max(razem, zrobione));
    };
    emit postep(0, razem);

    QHash<QString, Odczytany> razemOdczytane;
    if (Wynik w = czytajRazem(pozycje, k.korzen, razemOdczytane); !w)
        return w;

    QList<Zapisany> zapisane;
    const auto dodajPlik = [&](const QString &nazwa, const QByteArray &dane, const QDateTime &zmieniony) {
        if (!zip.dodajPlik(nazwa, dane, zmieniony))
            return false;
        zapisane.append({nazwa, false, dane.size(), QCryptographicHash::hash(dane, QCryptographicHash::Sha256)});
        return true;
    };
    if (!opis.korzenId.isEmpty()
        && !dodajPlik(nazwaWpisuOpisu(opis.korzenId), trescOpisu(opis), opis.chwila))
        return bladZapisu();
    for (const PozycjaKopii &p : pozycje) {
        if (p.katalog) {
            if (!zip.dodajKatalog(p.nazwa, QFileInfo(p.sciezka).lastModified()))
                return bladZapisu();
            zapisane.append({p.nazwa, true, 0, {}});
            continue;
        }
        Odczytany o;
        if (const auto r = razemOdczytane.constFind(p.sciezka); r != razemOdczytane.cend()) {
            o = *r;
        } else {
            std::unique_ptr<BlokadaPliku> blokada;
            if (Wynik w = wezBlokade(p.sciezka, blokada); !w)
                return w;
            if (Wynik w = czytajPlik(p.sciezka, o); !w)
                return w;
        }
        if (!o.jest)
            continue;
        if (!dodajPlik(p.nazwa, o.dane, o.zmieniony))
            return bladZapisu();
        razem += 2 * (o.dane.size() - p.rozmiar);
        dodaj(o.dane.size());
    }
    if (!zip.zamknij())
        return bladZapisu();
    if (Wynik w = sprawdz(tymczasowy.sciezka, zapisane, dodaj, opcje.haslo); !w)
        return w;

    udostepnijGrupie(tymczasowy.sciezka, k.korzen);
    // The archive, synced when it was closed, gets its name; the name is on the disk before the copy
    // counts as made, or the copy is removed again and has failed.
    if (QFileInfo::exists(docelowa))
        return Wynik::blad(docelowa, QStringLiteral("Kopia o tej nazwie już istnieje; spróbuj ponownie za chwilę."));
    if (::rename(QFile::encodeName(tymczasowy.sciezka).constData(), QFile::encodeName(docelowa).constData()) != 0)
        return niezapisana(errno);
    tymczasowy.sciezka = docelowa; // removed should the name not reach the disk
    if (const int kod = plik::synchronizujFolder(QFileInfo(docelowa).absolutePath()))
        return niezapisana(kod);
    tymczasowy.sciezka.clear();
    archiwum = docelowa;
    return Wynik::sukces();
}

} // namespace skrzyniak
