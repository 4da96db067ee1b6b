#include "skrzyniak/kopia.h"

#include "common/plik.h"
#include "common/sciezki.h"
#include "common/zegar.h"
#include "skrzyniak/archiwum_zip.h"
#include "skrzyniak/konfiguracja.h"
#include "skrzyniak/opis_kopii.h"
#include "skrzyniak/spis_archiwum.h"
#include "skrzyniak/suma_kontrolna.h"
#include "skrzyniak/zakres.h"
#include "skrzyniak/zbior_kopii.h"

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
    quint32 crc = 0;
};

// The pieces a file is read in and handed to the archive.
constexpr qsizetype Kawalek = 256 * 1024;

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

// A file read piece by piece: its length and time when opened, then its data.
class CzytanyPlik {
public:
    explicit CzytanyPlik(const QString &sciezka) : m_f(sciezka) {}
    // A file gone since it was listed is not an error: jest() is false.
    Wynik otworz()
    {
        m_jest = m_f.exists();
        if (!m_jest)
            return Wynik::sukces();
        if (!m_f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return blad();
        m_rozmiar = m_f.size();
        m_zmieniony = QFileInfo(m_f).lastModified();
        return Wynik::sukces();
    }
    bool jest() const { return m_jest; }
    qint64 rozmiar() const { return m_rozmiar; }
    const QDateTime &zmieniony() const { return m_zmieniony; }
    // The next piece into `bufor`: its length, 0 at the end, -1 on an error.
    qsizetype czytaj(QByteArray &bufor) { return qsizetype(m_f.read(bufor.data(), bufor.size())); }
    Wynik blad() const { return plik::blad(m_f.fileName(), m_f); }

private:
    QFile m_f;
    bool m_jest = false;
    qint64 m_rozmiar = 0;
    QDateTime m_zmieniony;
};

// What a file held at one moment: its CRC and length, or that it was not there.
struct Chwila {
    bool jest = false;
    qint64 dlugosc = 0;
    quint32 crc = 0;
};

Wynik zapamietajChwile(const QString &sciezka, QByteArray &bufor, Chwila &c)
{
    CzytanyPlik f(sciezka);
    if (Wynik w = f.otworz(); !w || !f.jest())
        return w;
    c.jest = true;
    SumaKontrolna suma;
    for (qsizetype n; (n = f.czytaj(bufor)) != 0;) {
        if (n < 0)
            return f.blad();
        suma.dodaj(bufor.constData(), n);
        c.dlugosc += n;
    }
    c.crc = suma.wartosc();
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

// A file as the system names it, whether it is there now or not: its folder's real path and its name in
// lower case. (A file's own real path is empty while it is away, and the check-out's intent comes and goes.)
QString kluczPliku(const QString &sciezkaPliku)
{
    const QFileInfo f(sciezkaPliku);
    const QString folder = QFileInfo(f.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + u'/' + f.fileName().toLower();
}

// The files of the copy that change together, by their path as listed, in the order of their locks.
QList<QString> sciezkiRazem(const QList<PozycjaKopii> &pozycje, const QString &korzen)
{
    QHash<QString, qsizetype> miejsca; // the file as the system names it: its place in the order of locks
    for (qsizetype i = 0; i < qsizetype(std::size(ZmienianeRazem)); ++i)
        if (const QString s = kluczPliku(sciezka(korzen, QString::fromLatin1(ZmienianeRazem[i]))); !s.isEmpty())
            miejsca.insert(s, i);
    QList<std::pair<qsizetype, QString>> znalezione;
    for (const PozycjaKopii &p : pozycje)
        if (!p.katalog)
            if (const auto m = miejsca.constFind(kluczPliku(p.sciezka)); m != miejsca.cend())
                znalezione.append({*m, p.sciezka});
    std::stable_sort(znalezione.begin(), znalezione.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QString> sciezki;
    for (const auto &z : std::as_const(znalezione))
        sciezki.append(z.second);
    return sciezki;
}

// Runs `czytaj` on each of the files that change together while all their locks are held.
Wynik podBlokadamiRazem(const QList<QString> &sciezki, const std::function<Wynik(const QString &)> &czytaj)
{
    std::vector<std::unique_ptr<BlokadaPliku>> blokady(sciezki.size());
    for (qsizetype i = 0; i < sciezki.size(); ++i)
        if (Wynik w = wezBlokade(sciezki[i], blokady[i]); !w)
            return w;
    for (const QString &s : sciezki)
        if (Wynik w = czytaj(s); !w)
            return w;
    return Wynik::sukces();
}

// Removes the temporary archive unless the copy was completed.
class PlikTymczasowy {
public:
    ~PlikTymczasowy() { usun(); }
    void usun()
    {
        if (!sciezka.isEmpty())
            QFile::remove(sciezka);
        sciezka.clear();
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
        if (!z.katalog && (s.dlugosc != z.rozmiar || s.crc != z.crc))
            return niezgodne(QStringLiteral("zawartość „%1” różni się od odczytanej.").arg(z.nazwa));
    }
    return Wynik::sukces();
}


Wynik niezapisana(const QString &docelowa, int kod)
{
    Wynik w = bladSystemu(docelowa, kod, true);
    w.powod = QStringLiteral("Nie udało się zapisać kopii. ") + w.powod;
    return w;
}

// How the files are read into the archive.
enum class Odczyt {
    // Each file piece by piece under its own lock. The files that change together are first read
    // through for their CRCs while all their locks are held, and each must then come out as it was at
    // that moment.
    Kawalkami,
    // Each file whole into memory under its own lock, and the files that change together all at one
    // moment while all their locks are held.
    WPamieci,
};

// The archive written into a new temporary file in the folder of copies, entry by entry as listed.
class ZapisKopii {
public:
    ZapisKopii(const QList<PozycjaKopii> &pozycje, const QString &korzen, const QString &docelowa,
               const QString &haslo)
        : m_pozycje(pozycje), m_korzen(korzen), m_docelowa(docelowa), m_haslo(haslo)
    {
    }

    std::function<void(qint64 przeczytano, qint64 ponadSpis)> postep; // a file saved (bytes), and by how
                                                                     // much it outgrew its listed size
    QList<Zapisany> zapisane;

    // `zmienilSie` is set on a failure because a file changed while it was read (a program wrote one of
    // the files that change together meanwhile): read in memory, the copy can then be made.
    Wynik zapisz(Odczyt odczyt, const OpisKopii &opis, PlikTymczasowy &t, bool &zmienilSie)
    {
        zmienilSie = false;
        zapisane.clear();
        t.usun();
        const int fd = utworzTymczasowy(QFileInfo(m_docelowa).absolutePath(), t.sciezka);
        if (fd < 0)
            return niezapisana(m_docelowa, errno);
        ZapisZip zip;
        if (!zip.otworz(fd, m_haslo))
            return bladZapisu(zip);

        const QList<QString> razem = sciezkiRazem(m_pozycje, m_korzen);
        QByteArray bufor(Kawalek, Qt::Uninitialized);
        QHash<QString, Odczytany> razemOdczytane;
        QHash<QString, Chwila> chwile;
        if (Wynik w = podBlokadamiRazem(razem, [&](const QString &s) {
                return odczyt == Odczyt::WPamieci ? czytajPlik(s, razemOdczytane[s]) : zapamietajChwile(s, bufor, chwile[s]);
            });
            !w)
            return w;

        if (!opis.korzenId.isEmpty() && !dodajPlik(zip, nazwaWpisuOpisu(opis.korzenId), trescOpisu(opis), opis.chwila))
            return bladZapisu(zip);
        for (const PozycjaKopii &p : m_pozycje) {
            if (p.katalog) {
                if (!zip.dodajKatalog(p.nazwa, QFileInfo(p.sciezka).lastModified()))
                    return bladZapisu(zip);
                zapisane.append({p.nazwa, true, 0, 0});
                continue;
            }
            const qsizetype przed = zapisane.size();
            std::unique_ptr<BlokadaPliku> blokada;
            if (odczyt == Odczyt::WPamieci && razemOdczytane.contains(p.sciezka)) {
                const Odczytany &o = razemOdczytane[p.sciezka];
                if (o.jest && !dodajPlik(zip, p.nazwa, o.dane, o.zmieniony))
                    return bladZapisu(zip);
            } else if (Wynik w = wezBlokade(p.sciezka, blokada); !w) {
                return w;
            } else if (odczyt == Odczyt::WPamieci) {
                Odczytany o;
                if (Wynik w = czytajPlik(p.sciezka, o); !w)
                    return w;
                if (o.jest && !dodajPlik(zip, p.nazwa, o.dane, o.zmieniony))
                    return bladZapisu(zip);
            } else {
                const auto c = chwile.constFind(p.sciezka);
                if (Wynik w = dodajKawalkami(zip, p, bufor, c == chwile.cend() ? nullptr : &*c, zmienilSie); !w)
                    return w;
            }
            if (zapisane.size() > przed)
                postep(zapisane.last().rozmiar, zapisane.last().rozmiar - p.rozmiar);
        }
        if (!zip.zamknij())
            return bladZapisu(zip);
        return Wynik::sukces();
    }

private:
    const QList<PozycjaKopii> &m_pozycje;
    QString m_korzen, m_docelowa, m_haslo;

    Wynik bladZapisu(const ZapisZip &zip) const
    {
        return zip.blad(m_docelowa, QStringLiteral("Nie udało się zapisać kopii."));
    }

    bool dodajPlik(ZapisZip &zip, const QString &nazwa, const QByteArray &dane, const QDateTime &zmieniony)
    {
        if (!zip.dodajPlik(nazwa, dane, zmieniony))
            return false;
        SumaKontrolna suma;
        suma.dodaj(dane.constData(), dane.size());
        zapisane.append({nazwa, false, dane.size(), suma.wartosc()});
        return true;
    }

    // The file as its length was when opened; one that grows or shrinks while it is read, or does not
    // come out as it was at its `chwila`, has changed.
    Wynik dodajKawalkami(ZapisZip &zip, const PozycjaKopii &p, QByteArray &bufor, const Chwila *chwila,
                         bool &zmienilSie)
    {
        CzytanyPlik f(p.sciezka);
        if (Wynik w = f.otworz(); !w)
            return w;
        const auto zmieniony = [&] {
            zmienilSie = true;
            return Wynik::blad(p.sciezka, QStringLiteral("Plik zmienił się w trakcie kopiowania."));
        };
        if (!f.jest())
            return chwila && chwila->jest ? zmieniony() : Wynik::sukces();
        if (!zip.zacznijPlik(p.nazwa, f.rozmiar(), f.zmieniony()))
            return bladZapisu(zip);
        SumaKontrolna suma;
        qint64 dlugosc = 0;
        for (qsizetype n; (n = f.czytaj(bufor)) != 0;) {
            if (n < 0)
                return f.blad();
            dlugosc += n;
            if (dlugosc > f.rozmiar())
                return zmieniony();
            suma.dodaj(bufor.constData(), n);
            if (!zip.dopisz(bufor.constData(), n))
                return bladZapisu(zip);
        }
        if (dlugosc != f.rozmiar() || (chwila && (!chwila->jest || chwila->dlugosc != dlugosc || chwila->crc != suma.wartosc())))
            return zmieniony();
        if (!zip.zakonczPlik())
            return bladZapisu(zip);
        zapisane.append({p.nazwa, false, dlugosc, suma.wartosc()});
        return Wynik::sukces();
    }
};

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

    qint64 spis = 0, razem = 0, zrobione = 0;
    for (const PozycjaKopii &p : pozycje)
        spis += 2 * p.rozmiar;
    const auto dodaj = [&](qint64 n) {
        zrobione += n;
        emit postep(zrobione, std::max(razem, zrobione));
    };
    ZapisKopii zapis(pozycje, k.korzen, docelowa, opcje.haslo);
    zapis.postep = [&](qint64 przeczytano, qint64 ponadSpis) {
        razem += 2 * ponadSpis;
        dodaj(przeczytano);
    };
    PlikTymczasowy tymczasowy;
    bool zmienilSie = false;
    const auto zapisz = [&](Odczyt odczyt) {
        razem = spis;
        zrobione = 0;
        emit postep(0, razem);
        return zapis.zapisz(odczyt, opis, tymczasowy, zmienilSie);
    };
    Wynik zapisana = zapisz(Odczyt::Kawalkami);
    if (!zapisana && zmienilSie) // a program wrote one of the files that change together meanwhile
        zapisana = zapisz(Odczyt::WPamieci);
    if (!zapisana)
        return zapisana;
    if (Wynik w = sprawdz(tymczasowy.sciezka, zapis.zapisane, dodaj, opcje.haslo); !w)
        return w;

    udostepnijGrupie(tymczasowy.sciezka, k.korzen);
    // The archive, synced when it was closed, gets its name; the name is on the disk before the copy
    // counts as made, or the copy is removed again and has failed.
    if (QFileInfo::exists(docelowa))
        return Wynik::blad(docelowa, QStringLiteral("Kopia o tej nazwie już istnieje; spróbuj ponownie za chwilę."));
    if (::rename(QFile::encodeName(tymczasowy.sciezka).constData(), QFile::encodeName(docelowa).constData()) != 0)
        return niezapisana(docelowa, errno);
    tymczasowy.sciezka = docelowa; // removed should the name not reach the disk
    if (const int kod = plik::synchronizujFolder(QFileInfo(docelowa).absolutePath()))
        return niezapisana(docelowa, kod);
    tymczasowy.sciezka.clear();
    archiwum = docelowa;
    return Wynik::sukces();
}

} // namespace skrzyniak
