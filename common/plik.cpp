#include "common/plik.h"

#include "common/cp1250.h"
#include "common/mapa_pliku.h"
#include "common/sciezki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <optional>
#include <thread>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace plik {

namespace {
qint64 ns(const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }
Znacznik znacznikZ(const struct stat &st)
{
    return {qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim), quint64(st.st_ino), quint64(st.st_dev)};
}
} // namespace

struct Rekordy::Pamiec {
    std::unique_ptr<MapaPliku> mapa;
    QByteArray kopia;
};

Wynik blad(const QString &sciezka, const QFileDevice &f)
{
    return Wynik::blad(sciezka, przyczynaBledu(sciezka, f.errorString()), f.errorString());
}

namespace {
// Large files are read and written in blocks of about this size, with progress between blocks.
constexpr qint64 Blok = 4 << 20;

Wynik zaKrotki(const QString &sciezka) { return Wynik::blad(sciezka, przyczyny::zaKrotki()); }
Wynik katalogZamiastPliku(const QString &sciezka)
{
    return Wynik::blad(sciezka, QStringLiteral("W miejscu pliku jest katalog o tej nazwie."));
}
// A failed write, sync, rename or close: the cause from the error number taken right after it.
Wynik bladZapisu(const QString &sciezka, int nr) { return bladSystemu(sciezka, nr, true); }

QByteArray nazwaSystemu(const QString &p) { return QFile::encodeName(p); }

// Opens an existing file: a directory in its place and a missing file are named as such.
Wynik otworz(QFile &f, const QString &sciezka, QIODevice::OpenMode tryb)
{
    const QFileInfo info(f.fileName());
    if (info.isDir())
        return katalogZamiastPliku(sciezka);
    if (!info.isFile())
        return Wynik::blad(sciezka, przyczyny::brakPliku());
    if (!f.open(tryb))
        return blad(sciezka, f);
    return Wynik::sukces();
}

// The same for writing in place, as a descriptor of its own: the size is the file's as this descriptor
// sees it, not one a share remembered for the name.
Wynik otworzDoZapisu(const QString &sciezka, const QString &p, int &fd)
{
    const QFileInfo info(p);
    if (info.isDir())
        return katalogZamiastPliku(sciezka);
    if (!info.isFile())
        return Wynik::blad(sciezka, przyczyny::brakPliku());
    fd = ::open(nazwaSystemu(p).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return bladZapisu(sciezka, errno);
    return Wynik::sukces();
}

bool piszWszystko(int fd, const char *dane, qint64 ile, qint64 od)
{
    while (ile > 0) {
        const ssize_t n = ::pwrite(fd, dane, size_t(ile), od);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        dane += n;
        ile -= n;
        od += n;
    }
    return true;
}

bool czytajWszystko(int fd, char *dane, qint64 ile, qint64 od)
{
    while (ile > 0) {
        const ssize_t n = ::pread(fd, dane, size_t(ile), od);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        dane += n;
        ile -= n;
        od += n;
    }
    return true;
}

bool synchronizuj(int fd)
{
    int r;
    do
        r = ::fdatasync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

// Makes a rename or a new name beside the file durable: a power cut right after keeps it. The error
// number of a failure, or 0.
int synchronizujKatalog(const QString &plik) { return synchronizujFolder(QFileInfo(plik).absolutePath()); }

// Closes a descriptor written to: a share may report a failed write only here.
int zamknij(int &fd)
{
    const int nr = ::close(fd) == 0 ? 0 : errno;
    fd = -1;
    return nr == EINTR ? 0 : nr;
}

// Which characters a computer's name keeps in a temporary name.
QString komputerWNazwie()
{
    static const QString nazwa = [] {
        QString k = BlokadaPliku::komputer();
        for (QChar &c : k)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-')
                c = u'_';
        return k.isEmpty() ? QStringLiteral("_") : k;
    }();
    return nazwa;
}

const QRegularExpression &wzorTymczasowej()
{
    static const QRegularExpression w(QStringLiteral("^.+\\.~(\\d+)\\.([A-Za-z0-9_-]+)\\.[A-Za-z0-9]{6}$"));
    return w;
}

// Creates a new file beside p under a temporary name of its own (O_EXCL): its descriptor, or -1 with errno.
int utworzObok(const QString &p, QString &nazwa)
{
    static const char znaki[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int proba = 0; proba < 100; ++proba) {
        QString los;
        for (int i = 0; i < 6; ++i)
            los += QLatin1Char(znaki[QRandomGenerator::global()->bounded(int(sizeof znaki - 1))]);
        nazwa = QStringLiteral("%1.~%2.%3.%4").arg(p).arg(QCoreApplication::applicationPid()).arg(komputerWNazwie(), los);
        const int fd = ::open(nazwaSystemu(nazwa).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The name under which the old content of p is kept while p is replaced, or empty when the file system
// makes no second name (or p is missing): the replace then cannot be undone.
int zachowajStary(const QString &p, QString &kopia)
{
    kopia.clear();
    struct stat st {};
    if (::lstat(nazwaSystemu(p).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    static const char znaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int proba = 0; proba < 100; ++proba) {
        QString los;
        for (int i = 0; i < 6; ++i)
            los += QLatin1Char(znaki[QRandomGenerator::global()->bounded(int(sizeof znaki - 1))]);
        const QString nazwa =
            QStringLiteral("%1.~%2.%3.%4").arg(p).arg(QCoreApplication::applicationPid()).arg(komputerWNazwie(), los);
        if (::link(nazwaSystemu(p).constData(), nazwaSystemu(nazwa).constData()) == 0) {
            kopia = nazwa;
            return 0;
        }
        const int nr = errno;
        if (nr == EEXIST)
            continue;
        if (nr == EPERM || nr == ENOTSUP || nr == EOPNOTSUPP || nr == ENOSYS || nr == EXDEV || nr == EMLINK)
            return 0;
        return nr;
    }
    return 0;
}

// Puts the written, synced and closed file `obok` in place of p: the old content is kept under a second
// name until the directory is synced, so a failed directory sync puts it back. 0 or the error number.
int podmien(const QString &obok, const QString &p)
{
    QString kopia;
    if (const int nr = zachowajStary(p, kopia)) {
        ::unlink(nazwaSystemu(obok).constData());
        return nr;
    }
    if (::rename(nazwaSystemu(obok).constData(), nazwaSystemu(p).constData()) != 0) {
        const int nr = errno;
        ::unlink(nazwaSystemu(obok).constData());
        if (!kopia.isEmpty())
            ::unlink(nazwaSystemu(kopia).constData());
        return nr;
    }
    if (const int nr = synchronizujKatalog(p)) {
        // The new name may not survive a power cut while the old content's does not either: the old
        // file goes back, and the write has failed.
        if (!kopia.isEmpty() && ::rename(nazwaSystemu(kopia).constData(), nazwaSystemu(p).constData()) == 0)
            synchronizujKatalog(p);
        return nr;
    }
    if (!kopia.isEmpty())
        ::unlink(nazwaSystemu(kopia).constData()); // a leftover, should this fail, is removed at a start
    return 0;
}

QByteArray dopelnij(const QByteArray &rekord, int rozmiar)
{
    QByteArray r = rekord.left(rozmiar);
    r.resize(rozmiar, '\0');
    return r;
}

// Appends a record after the whole records of the open descriptor, moving the cut tail after it, and
// syncs. A failure leaves the file as it was.
Wynik dopiszDo(int fd, const QString &s, int rozmiar, const QByteArray &rekord)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return bladSystemu(s, errno, false);
    const qint64 przed = st.st_size;
    const qint64 n = przed / rozmiar;
    QByteArray ogon(przed - n * rozmiar, '\0');
    if (!ogon.isEmpty() && !czytajWszystko(fd, ogon.data(), ogon.size(), n * rozmiar))
        return bladSystemu(s, errno, false);
    const QByteArray b = rekord + ogon;
    const auto cofnij = [&] {
        piszWszystko(fd, ogon.constData(), ogon.size(), n * rozmiar);
        if (::ftruncate(fd, przed) == 0)
            synchronizuj(fd);
    };
    if (!piszWszystko(fd, b.constData(), b.size(), n * rozmiar) || !synchronizuj(fd)) {
        const int nr = errno;
        cofnij();
        return bladZapisu(s, nr);
    }
    // The file must have grown by this record alone: a size that a share remembered for the name, or a
    // desk that wrote without the lock, would have put the record over another one.
    if (::fstat(fd, &st) == 0 && st.st_size != n * rozmiar + b.size())
        return Wynik::blad(s, QStringLiteral("Plik zmienił się w czasie dopisywania rekordu: inne stanowisko pisało "
                                             "w tym samym miejscu. Sprawdź ostatnie wpisy; udział sieciowy musi "
                                             "mieć wyłączoną pamięć podręczną rozmiarów plików (zobacz README)."));
    return Wynik::sukces();
}
} // namespace

Wynik zastap(const QString &s, const QByteArray &zawartosc)
{
    Zapis z(s, Zapis::Atomowo);
    z.dopisz(zawartosc);
    return z.zakoncz();
}

Wynik zastapRekordami(const QString &s, const QList<QByteArray> &rekordy, const QByteArray &ogon)
{
    Zapis z(s, Zapis::Atomowo);
    for (const QByteArray &r : rekordy)
        z.dopisz(r);
    z.dopisz(ogon);
    return z.zakoncz();
}

bool zawiera(const QString &s, QByteArrayView zawartosc)
{
    Rekordy r; // one-byte records: the whole file
    return czytajWszystkie(s, 1, r) && !r.uszkodzone() && r.bajty() == zawartosc;
}

Wynik zapiszWprost(const QString &s, QByteArrayView zawartosc)
{
    Zapis z(s, Zapis::Wprost);
    z.dopisz(zawartosc);
    return z.zakoncz();
}

struct Zapis::Dane {
    QString sciezka;
    QString docelowa; // the file's own name
    QString obok;     // Atomowo: the temporary name written to
    Tryb tryb = Atomowo;
    int fd = -1;
    std::optional<Wynik> blad;
    QByteArray blok; // gathered up to Blok bytes, then written at once
    qint64 zapisane = 0;
    qint64 wyslane = 0; // Atomowo: bytes whose writing to the disk has been started
    Postep postep;
    qint64 calosc = 0;

    void pisz(QByteArrayView b)
    {
        // A file to be synced goes to the disk while it is written, in pieces, so that the sync at the end
        // waits for little more than the last piece.
        constexpr qint64 Kawalek = qint64(32) << 20;
        while (!blad && !b.isEmpty()) {
            const QByteArrayView teraz = b.first(std::min<qint64>(b.size(), Kawalek));
            b = b.sliced(teraz.size());
            if (!piszWszystko(fd, teraz.data(), teraz.size(), zapisane)) {
                blad = bladZapisu(sciezka, errno);
                return;
            }
            zapisane += teraz.size();
#if defined(Q_OS_LINUX)
            if (tryb == Atomowo && zapisane - wyslane >= Kawalek) {
                ::sync_file_range(fd, wyslane, zapisane - wyslane, SYNC_FILE_RANGE_WRITE); // only a hint
                wyslane = zapisane;
            }
#endif
            if (postep)
                postep(qMin(zapisane, calosc), calosc);
        }
    }
    void porzuc()
    {
        if (fd >= 0)
            zamknij(fd);
        if (tryb == Atomowo && !obok.isEmpty())
            ::unlink(nazwaSystemu(obok).constData());
        obok.clear();
    }
};

Zapis::Zapis(const QString &s, Tryb tryb) : m_dane(std::make_unique<Dane>())
{
    Dane &d = *m_dane;
    d.sciezka = s;
    d.tryb = tryb;
    d.docelowa = rozwiaz(s);
    const QFileInfo info(d.docelowa);
    if (info.isDir()) {
        d.blad = katalogZamiastPliku(s);
        return;
    }
    if (info.isSymLink() && info.exists())
        d.docelowa = info.canonicalFilePath(); // the file the link names is replaced, not the link
    if (tryb == Atomowo) {
        d.fd = utworzObok(d.docelowa, d.obok);
        if (d.fd < 0) {
            const int nr = errno;
            d.obok.clear();
            d.blad = bladZapisu(s, nr);
            return;
        }
        struct stat st {};
        if (::stat(nazwaSystemu(d.docelowa).constData(), &st) == 0)
            ::fchmod(d.fd, st.st_mode & 07777); // the new file keeps the old one's permissions
        return;
    }
    // Written plainly, a file is overwritten where it stands and cut to its new length at the end: emptied
    // first, ext4 would push the whole file to disk when it is closed, as if it were a replace.
    d.fd = ::open(nazwaSystemu(d.docelowa).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (d.fd < 0)
        d.blad = bladZapisu(s, errno);
}

Zapis::~Zapis() { m_dane->porzuc(); }

void Zapis::postep(const Postep &postep, qint64 calosc)
{
    m_dane->postep = postep;
    m_dane->calosc = calosc;
}

void Zapis::dopisz(QByteArrayView bajty)
{
    Dane &d = *m_dane;
    // Blocks go to the file at offsets that are multiples of Blok: the system then caches a large file
    // in large pages, and a later mapping of it is made and read many times faster.
    constexpr qint64 b = Blok;
    while (!d.blad && !bajty.isEmpty()) {
        if (d.blok.isEmpty() && bajty.size() >= b) {
            const qsizetype cale = bajty.size() / b * b;
            d.pisz(bajty.first(cale));
            bajty = bajty.sliced(cale);
            continue;
        }
        const qsizetype ile = std::min<qsizetype>(bajty.size(), b - d.blok.size());
        d.blok.append(bajty.first(ile));
        bajty = bajty.sliced(ile);
        if (d.blok.size() == b) {
            d.pisz(d.blok);
            d.blok.resize(0);
        }
    }
}

Wynik Zapis::kopiujDo(const QString &cel)
{
    Dane &d = *m_dane;
    d.pisz(d.blok);
    d.blok.resize(0);
    if (d.blad)
        return *d.blad;
    if (d.tryb == Wprost)
        return kopiujWprost(d.docelowa, cel, d.zapisane);
    // The file goes to the disk meanwhile.
    int nr = 0;
    Wynik w = Wynik::sukces();
    {
        const std::jthread synchronizacja([&d, &nr] { nr = synchronizuj(d.fd) ? 0 : errno; });
        w = kopiujWprost(d.obok, cel, d.zapisane);
    }
    if (nr)
        d.blad = bladZapisu(d.sciezka, nr);
    return w;
}

Wynik Zapis::zakoncz()
{
    Dane &d = *m_dane;
    d.pisz(d.blok);
    d.blok.clear();
    if (d.blad) {
        d.porzuc();
        return *d.blad;
    }
    if (d.tryb == Wprost) {
        struct stat st {};
        int nr = 0;
        if (::fstat(d.fd, &st) != 0 || (st.st_size > d.zapisane && ::ftruncate(d.fd, d.zapisane) != 0))
            nr = errno;
        if (const int z = zamknij(d.fd); !nr)
            nr = z;
        return nr ? bladZapisu(d.sciezka, nr) : Wynik::sukces();
    }
    // The new content reaches the disk before its name does; a sync the disk does not confirm is a failed
    // write, and the old file stays.
    int nr = synchronizuj(d.fd) ? 0 : errno;
    if (const int z = zamknij(d.fd); !nr)
        nr = z;
    if (nr) {
        d.porzuc();
        return bladZapisu(d.sciezka, nr);
    }
    nr = podmien(d.obok, d.docelowa);
    d.obok.clear();
    return nr ? bladZapisu(d.sciezka, nr) : Wynik::sukces();
}

Wynik kopiujWprost(const QString &zrodlo, const QString &cel, qint64 dlugosc, const Znacznik *jakoTen)
{
    const int z = ::open(nazwaSystemu(rozwiaz(zrodlo)).constData(), O_RDONLY | O_CLOEXEC);
    if (z < 0)
        return bladSystemu(zrodlo, errno, false);
    const auto zamknijZrodlo = qScopeGuard([z] { ::close(z); });
    if (jakoTen) {
        struct stat st {};
        if (::fstat(z, &st) != 0)
            return bladSystemu(zrodlo, errno, false);
        const Znacznik teraz = znacznikZ(st);
        if (teraz.wezel != jakoTen->wezel || teraz.urzadzenie != jakoTen->urzadzenie || teraz.rozmiar < dlugosc)
            return Wynik::blad(zrodlo, QStringLiteral("Plik został zmieniony przez inny program podczas odczytu."));
    }
    Zapis c(cel, Zapis::Wprost);
    int fd = c.m_dane->fd;
    if (c.m_dane->blad)
        return *c.m_dane->blad;
    // Copied by the system, page to page, where it can; otherwise through a buffer.
    loff_t od = 0, doCelu = 0;
    bool przezBufor = false;
    while (od < dlugosc && !przezBufor) {
        const ssize_t n = ::copy_file_range(z, &od, fd, &doCelu, size_t(dlugosc - od), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && od == 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            przezBufor = true;
        else if (n < 0)
            return bladZapisu(cel, errno);
        else if (n == 0)
            return zaKrotki(zrodlo);
    }
    if (przezBufor) {
        QByteArray bufor(qsizetype(std::min<qint64>(dlugosc, Blok)), Qt::Uninitialized);
        while (od < dlugosc) {
            const qint64 ile = std::min<qint64>(dlugosc - od, bufor.size());
            errno = 0;
            if (!czytajWszystko(z, bufor.data(), ile, od))
                return errno ? bladSystemu(zrodlo, errno, false) : zaKrotki(zrodlo);
            c.dopisz(QByteArrayView(bufor.constData(), ile));
            od += ile;
        }
    } else {
        c.m_dane->zapisane = dlugosc;
    }
    return c.zakoncz();
}

Wynik liczba(const QString &s, int rozmiar, qint64 &ile)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    ile = f.size() / rozmiar;
    return Wynik::sukces();
}

Wynik czytaj(const QString &s, int rozmiar, qint64 k, QByteArray &rekord)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    if (k < 0 || !f.seek(k * rozmiar))
        return zaKrotki(s);
    QByteArray r = f.read(rozmiar);
    if (r.size() != rozmiar)
        return r.isEmpty() && f.error() != QFileDevice::NoError ? blad(s, f) : zaKrotki(s);
    rekord = std::move(r);
    return Wynik::sukces();
}

Wynik czytajWszystkie(const QString &s, int rozmiar, Rekordy &rekordy, Znacznik *odczytany, const Postep &postep)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly | QIODevice::Unbuffered); !w)
        return w;
    struct stat st {};
    if (::fstat(f.handle(), &st) != 0)
        return Wynik::blad(s, QString::fromLocal8Bit(strerror(errno)));
    if (odczytany)
        *odczytany = znacznikZ(st);
    const qint64 dlugosc = st.st_size;
    auto pamiec = std::make_shared<Rekordy::Pamiec>();
    pamiec->mapa = MapaPliku::mapuj(f.handle(), dlugosc);
    const char *dane = nullptr;
    qint64 przeczytane = 0;
    if (pamiec->mapa) {
        dane = pamiec->mapa->dane();
        przeczytane = dlugosc;
    } else {
        // Read to the end: the file may have grown since its size was asked.
        pamiec->kopia.resize(dlugosc);
        for (;;) {
            if (przeczytane == pamiec->kopia.size())
                pamiec->kopia.resize(przeczytane + qMax<qint64>(przeczytane / 2, 1 << 16));
            const qint64 n = f.read(pamiec->kopia.data() + przeczytane, pamiec->kopia.size() - przeczytane);
            if (n < 0)
                return blad(s, f);
            if (n == 0)
                break;
            przeczytane += n;
            if (postep)
                postep(qMin(przeczytane, dlugosc), dlugosc);
        }
        pamiec->kopia.truncate(przeczytane);
        dane = pamiec->kopia.constData();
    }
    if (postep)
        postep(dlugosc, dlugosc);
    rekordy.m_pamiec = std::move(pamiec);
    rekordy.m_dane = dane;
    rekordy.m_dlugosc = przeczytane;
    rekordy.m_rozmiar = rozmiar;
    return Wynik::sukces();
}

Wynik zapisz(const QString &s, int rozmiar, qint64 k, const QByteArray &rekord)
{
    int fd = -1;
    if (Wynik w = otworzDoZapisu(s, rozwiaz(s), fd); !w)
        return w;
    const auto zamykanie = qScopeGuard([&fd] {
        if (fd >= 0)
            zamknij(fd);
    });
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return bladSystemu(s, errno, false);
    const qint64 n = st.st_size / rozmiar;
    if (k < 0 || k > n)
        return zaKrotki(s);
    const QByteArray r = dopelnij(rekord, rozmiar);
    Wynik w = Wynik::sukces();
    if (k == n) {
        w = dopiszDo(fd, s, rozmiar, r);
    } else {
        // The record as it was goes back should the new one not reach the disk.
        QByteArray stary(rozmiar, '\0');
        if (!czytajWszystko(fd, stary.data(), rozmiar, k * rozmiar))
            return bladSystemu(s, errno, false);
        if (!piszWszystko(fd, r.constData(), rozmiar, k * rozmiar) || !synchronizuj(fd)) {
            const int nr = errno;
            if (piszWszystko(fd, stary.constData(), rozmiar, k * rozmiar))
                synchronizuj(fd);
            return bladZapisu(s, nr);
        }
    }
    if (const int nr = zamknij(fd); nr && w)
        return bladZapisu(s, nr);
    return w;
}

Wynik dopisz(const QString &s, int rozmiar, const QByteArray &rekord)
{
    int fd = -1;
    if (Wynik w = otworzDoZapisu(s, rozwiaz(s), fd); !w)
        return w;
    Wynik w = dopiszDo(fd, s, rozmiar, dopelnij(rekord, rozmiar));
    if (const int nr = zamknij(fd); nr && w)
        return bladZapisu(s, nr);
    return w;
}

Wynik ogon(const QString &s, int rozmiar, QByteArray &ogon)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    const qint64 cale = f.size() / rozmiar * rozmiar;
    ogon.clear();
    if (f.size() == cale)
        return Wynik::sukces();
    if (!f.seek(cale))
        return blad(s, f);
    ogon = f.read(f.size() - cale);
    if (f.error() != QFileDevice::NoError)
        return blad(s, f);
    return Wynik::sukces();
}

Wynik sprawdzCalosc(const QString &s, int rozmiar)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    const qint64 reszta = f.size() % rozmiar;
    if (reszta == 0)
        return Wynik::sukces();
    return Wynik::blad(s, QStringLiteral("Ostatni rekord pliku jest niepełny (%1 z %2 bajtów). Pozostałe wpisy są "
                                         "dostępne, a niepełna końcówka zostaje w pliku do naprawy.")
                              .arg(reszta)
                              .arg(rozmiar));
}

Wynik utworzGdyBrak(const QString &s, const QByteArray &domyslna)
{
    const QFileInfo info(rozwiaz(s));
    if (info.isDir())
        return katalogZamiastPliku(s);
    if (info.exists())
        return Wynik::sukces();
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    return utworzGdyBrakPodBlokada(s, domyslna);
}

Wynik utworzGdyBrakPodBlokada(const QString &s, const QByteArray &domyslna)
{
    const QString p = rozwiaz(s);
    const QFileInfo info(p);
    if (info.isDir())
        return katalogZamiastPliku(s);
    if (info.exists())
        return Wynik::sukces();
    // Written aside in full and synced, then linked in under its name: the name appears with the whole
    // content or not at all, and never replaces a file that appeared meanwhile.
    QString obok;
    int fd = utworzObok(p, obok);
    if (fd < 0)
        return bladZapisu(s, errno);
    const auto sprzatnij = qScopeGuard([&] {
        if (fd >= 0)
            zamknij(fd);
        ::unlink(nazwaSystemu(obok).constData());
    });
    if (!piszWszystko(fd, domyslna.constData(), domyslna.size(), 0) || !synchronizuj(fd))
        return bladZapisu(s, errno);
    if (const int nr = zamknij(fd))
        return bladZapisu(s, nr);
    if (::link(nazwaSystemu(obok).constData(), nazwaSystemu(p).constData()) == 0) {
        if (const int nr = synchronizujKatalog(p)) {
            // The name may not be on the disk: it goes, and the file is made again next time.
            ::unlink(nazwaSystemu(p).constData());
            return bladZapisu(s, nr);
        }
        return Wynik::sukces();
    }
    int nr = errno;
    if (nr == EEXIST) // made meanwhile by a program that does not take the lock: theirs stays
        return Wynik::sukces();
    if (nr != EPERM && nr != ENOTSUP && nr != EOPNOTSUPP && nr != ENOSYS && nr != EXDEV && nr != EMLINK)
        return bladZapisu(s, nr);
    // No hard links on this file system (some network shares): an exclusive create of the name itself.
    fd = ::open(nazwaSystemu(p).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        nr = errno;
        // A share that words a lost exclusive create as "not permitted" in a folder open for writing.
        if (nr == EEXIST || (nr == EPERM && QFileInfo::exists(p) && katalogDoZapisu(QFileInfo(p).absolutePath())))
            return Wynik::sukces();
        return bladZapisu(s, nr);
    }
    const bool zapisany = piszWszystko(fd, domyslna.constData(), domyslna.size(), 0) && synchronizuj(fd);
    nr = zapisany ? 0 : errno;
    if (const int z = zamknij(fd); !nr)
        nr = z;
    if (!nr)
        nr = synchronizujKatalog(p);
    if (nr) {
        ::unlink(nazwaSystemu(p).constData());
        return bladZapisu(s, nr);
    }
    return Wynik::sukces();
}

qint64 odszukaj(const Rekordy &rekordy, qint64 k, const QByteArray &przeczytany, const TenSam &tenSam)
{
    if (przeczytany.isEmpty()) // nothing was read: there is nothing to find
        return Nieodnaleziony;
    if (k >= 0 && k < rekordy.size() && rekordy[k] == przeczytany)
        return k;
    qint64 znaleziony = Nieodnaleziony;
    for (qint64 i = 0; i < rekordy.size(); ++i) {
        if (!tenSam(rekordy[i]))
            continue;
        if (znaleziony != Nieodnaleziony)
            return Niejednoznaczny;
        znaleziony = i;
    }
    return znaleziony;
}

Wynik odszukaj(const QString &s, int rozmiar, qint64 k, const QByteArray &przeczytany, const TenSam &tenSam,
               qint64 &gdzie, QByteArray *naDysku)
{
    gdzie = Nieodnaleziony;
    if (naDysku)
        naDysku->clear();
    if (przeczytany.size() != rozmiar) // nothing was read: there is nothing to find
        return Wynik::sukces();
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    if (k >= 0 && k < f.size() / rozmiar && f.seek(k * rozmiar) && f.read(rozmiar) == przeczytany) {
        gdzie = k;
        if (naDysku)
            *naDysku = przeczytany;
        return Wynik::sukces();
    }
    if (!f.seek(0))
        return blad(s, f);
    const qint64 blok = qMax<qint64>(1, Blok / rozmiar) * rozmiar;
    qint64 poczatek = 0;
    for (;;) {
        const QByteArray b = f.read(blok);
        if (b.isEmpty()) {
            if (f.error() != QFileDevice::NoError)
                return blad(s, f);
            break;
        }
        const qint64 cale = b.size() / rozmiar;
        for (qint64 i = 0; i < cale; ++i) {
            if (!tenSam(QByteArrayView(b.constData() + i * rozmiar, rozmiar)))
                continue;
            if (gdzie != Nieodnaleziony) {
                gdzie = Niejednoznaczny;
                if (naDysku)
                    naDysku->clear();
                return Wynik::sukces();
            }
            gdzie = poczatek + i;
            if (naDysku)
                *naDysku = b.mid(i * rozmiar, rozmiar);
        }
        poczatek += cale;
        if (b.size() % rozmiar) // the cut tail: not a record
            break;
    }
    return Wynik::sukces();
}

int synchronizujFolder(const QString &folder)
{
    const int fd = ::open(nazwaSystemu(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int nr = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return nr == EINVAL ? 0 : nr; // a file system that cannot sync a directory keeps no such state
}

bool nazwaTymczasowa(const QString &nazwa) { return wzorTymczasowej().match(nazwa).hasMatch(); }

namespace {
// Earlier versions made a missing file under <file>.<process>.<counter>.nowy and linked it in at once.
// The name does not say on which computer, so one is taken for left behind only when no process of
// that number runs here and it has not changed for an hour (its making takes milliseconds, and an
// hour is far beyond any clock difference between desks).
const QRegularExpression &wzorDawnejNowej()
{
    static const QRegularExpression w(QStringLiteral("^.+\\.(\\d+)\\.\\d+\\.nowy$"));
    return w;
}
constexpr qint64 WiekDawnejNowejNs = 3600LL * 1000000000;
} // namespace

// Not the <file>.XXXXXX of earlier replaces: such a name cannot be told from a copy a person made
// beside the file ("umowy_n.dat.stare1"), so it is left.
int usunPozostalosci(const QString &korzen)
{
    const QString komputer = komputerWNazwie();
    int usuniete = 0;
    const auto sprzatnij = [&](const QDir &katalog) {
        const QStringList nazwy = katalog.entryList({QStringLiteral("*.~*"), QStringLiteral("*.nowy")},
                                                    QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &nazwa : nazwy) {
            const QString s = katalog.filePath(nazwa);
            qint64 pid = 0;
            if (const QRegularExpressionMatch m = wzorTymczasowej().match(nazwa); m.hasMatch()) {
                if (m.captured(2) != komputer)
                    continue; // another computer's: left to it
                pid = m.captured(1).toLongLong();
            } else if (const QRegularExpressionMatch d = wzorDawnejNowej().match(nazwa); d.hasMatch()) {
                Znacznik z;
                if (!znacznik(s, z) || z.zmiana > terazNs() - WiekDawnejNowejNs)
                    continue; // may still be in the making on another desk
                pid = d.captured(1).toLongLong();
            } else {
                continue; // not ours
            }
            if (pid == QCoreApplication::applicationPid() || BlokadaPliku::procesDziala(pid))
                continue; // still being written
            if (::unlink(nazwaSystemu(s).constData()) == 0)
                ++usuniete;
        }
    };
    const QDir k(korzen);
    sprzatnij(k);
    for (const QString &podkatalog : k.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        sprzatnij(QDir(k.filePath(podkatalog)));
    return usuniete;
}

QByteArray tekstDoBajtow(const QStringList &linie)
{
    QByteArray b;
    for (const QString &l : linie) {
        b.append(doCp1250(l));
        b.append("\r\n");
    }
    return b;
}

Wynik czytajLinie(const QString &s, QStringList &linie, qint64 najwyzejBajtow)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    const QByteArray b = najwyzejBajtow < 0 ? f.readAll() : f.read(najwyzejBajtow);
    if (f.error() != QFileDevice::NoError)
        return blad(s, f);
    linie.clear();
    qsizetype poczatek = 0;
    while (poczatek < b.size()) {
        qsizetype koniec = b.indexOf('\n', poczatek);
        const bool ostatnia = koniec < 0;
        if (ostatnia)
            koniec = b.size();
        qsizetype dl = koniec - poczatek;
        if (dl > 0 && b[koniec - 1] == '\r')
            --dl;
        linie.append(zCp1250(b.constData() + poczatek, dl));
        poczatek = koniec + 1;
    }
    return Wynik::sukces();
}

Wynik zapiszLinie(const QString &s, const QStringList &linie) { return zastap(s, tekstDoBajtow(linie)); }

Rekordy::Rekordy(QByteArray bajty, int rozmiar) : m_rozmiar(rozmiar)
{
    auto pamiec = std::make_shared<Pamiec>();
    pamiec->kopia = std::move(bajty);
    m_dane = pamiec->kopia.constData();
    m_dlugosc = pamiec->kopia.size();
    m_pamiec = std::move(pamiec);
}

QList<QByteArray> Rekordy::lista() const
{
    QList<QByteArray> l;
    l.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        l.append((*this)[i].toByteArray());
    return l;
}

bool Rekordy::mapowane() const { return m_pamiec && m_pamiec->mapa; }

bool Rekordy::uszkodzone() const { return mapowane() && m_pamiec->mapa->uszkodzona(); }

bool znacznik(const QString &s, Znacznik &z)
{
    struct stat st {};
    if (::stat(QFile::encodeName(rozwiaz(s)).constData(), &st) != 0)
        return false;
    z = znacznikZ(st);
    return true;
}

qint64 terazNs()
{
    timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return ns(t);
}

Wynik PamiecRekordow::odswiez(const QString &s, int rozmiar, const Postep &postep)
{
    Znacznik teraz;
    if (plik::znacznik(s, teraz) && s == m_sciezka && rozmiar == m_rekordy.rozmiarRekordu() && !m_rekordy.uszkodzone()) {
        const bool tenSam = teraz.wezel == m_znacznik.wezel && teraz.urzadzenie == m_znacznik.urzadzenie &&
                            teraz.rozmiar == m_znacznik.rozmiar;
        if (m_rekordy.mapowane() ? tenSam : teraz == m_znacznik && m_pewne) {
            m_znacznik = teraz;
            return Wynik::sukces();
        }
    }
    zapomnij();
    const qint64 poczatek = terazNs();
    Rekordy r;
    Znacznik odczytany;
    if (Wynik w = czytajWszystkie(s, rozmiar, r, &odczytany, postep); !w)
        return w;
    Znacznik po;
    m_sciezka = s;
    m_rekordy = std::move(r);
    m_znacznik = odczytany;
    // A copy is trusted only when the file had not changed for a while before it was read, and the
    // name still gives the same, unchanged file after it.
    m_pewne = plik::znacznik(s, po) && po == odczytany && odczytany.zmiana < poczatek - ZiarnoCzasuNs;
    return Wynik::sukces();
}

} // namespace plik
