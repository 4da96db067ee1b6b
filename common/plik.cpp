#include "common/plik.h"

#include "common/cp1250.h"
#include "common/mapa_pliku.h"
#include "common/sciezki.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStorageInfo>

#include <atomic>
#include <optional>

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
// Every write goes straight to the system (QIODevice::Unbuffered), gathered into blocks here: a buffered
// QFile or QSaveFile can lose the error of its last write (a full disk) and report success, and a
// replace would then put a cut file in place of a whole one.
constexpr QIODevice::OpenMode BezBufora = QIODevice::Unbuffered;

Wynik zaKrotki(const QString &sciezka) { return Wynik::blad(sciezka, przyczyny::zaKrotki()); }
Wynik katalogZamiastPliku(const QString &sciezka)
{
    return Wynik::blad(sciezka, QStringLiteral("W miejscu pliku jest katalog o tej nazwie."));
}

// A failed write: a full or read-only disk is named as such. The system's error number is taken right
// after the failure; where it was lost on the way, a disk with less room than the write needed is full.
Wynik bladZapisu(const QString &sciezka, const QFileDevice &f, int nr, qint64 potrzeba)
{
    if (nr == ENOSPC || nr == EDQUOT)
        return Wynik::blad(sciezka, przyczyny::brakMiejsca(), f.errorString());
    if (nr == EROFS)
        return Wynik::blad(sciezka, QStringLiteral("Dysk lub katalog jest tylko do odczytu."), f.errorString());
    if (nr == ENOENT && !QFileInfo(QFileInfo(rozwiaz(sciezka)).absolutePath()).isDir())
        return Wynik::blad(sciezka, przyczyny::brakKatalogu(), f.errorString());
    if (nr != EACCES && nr != EPERM && nr != ENOENT) {
        const QStorageInfo dysk(QFileInfo(rozwiaz(sciezka)).absolutePath());
        if (dysk.isValid() && dysk.isReady() && dysk.bytesAvailable() < qMax<qint64>(potrzeba, 1))
            return Wynik::blad(sciezka, przyczyny::brakMiejsca(), f.errorString());
    }
    return blad(sciezka, f);
}

Wynik otworz(QFile &f, const QString &sciezka, QIODevice::OpenMode tryb)
{
    const QFileInfo info(f.fileName());
    if (info.isDir())
        return katalogZamiastPliku(sciezka);
    if (!info.isFile())
        return Wynik::blad(sciezka, przyczyny::brakPliku());
    if (!f.open(tryb & QIODevice::WriteOnly ? tryb | BezBufora : tryb))
        return blad(sciezka, f);
    return Wynik::sukces();
}

// Makes a rename or a new name inside the directory durable: a power cut right after keeps it.
void synchronizujKatalog(const QString &plik)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(QFileInfo(plik).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(plik);
#endif
}

bool synchronizujPlik(QFile &f)
{
#ifdef Q_OS_UNIX
    return f.flush() && ::fsync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

// Writes a record at the end of the whole records of an open file; the cut tail moves after it.
Wynik dopiszDo(QFile &f, const QString &s, int rozmiar, const QByteArray &rekord)
{
    const qint64 n = f.size() / rozmiar;
    QByteArray b = rekord;
    if (f.size() > n * rozmiar) {
        if (!f.seek(n * rozmiar))
            return blad(s, f);
        b += f.read(f.size() - n * rozmiar);
    }
    if (!f.seek(n * rozmiar) || f.write(b) != b.size() || !f.flush()) {
        const int nr = errno;
        return bladZapisu(s, f, nr, b.size());
    }
    return Wynik::sukces();
}

QByteArray dopelnij(const QByteArray &rekord, int rozmiar)
{
    QByteArray r = rekord.left(rozmiar);
    r.resize(rozmiar, '\0');
    return r;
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
    std::unique_ptr<QFileDevice> plik;
    std::optional<Wynik> blad;
    QByteArray blok; // gathered up to Blok bytes, then written at once
    qint64 zapisane = 0;
    Postep postep;
    qint64 calosc = 0;

    void pisz(QByteArrayView b)
    {
        if (blad || b.isEmpty())
            return;
        if (plik->write(b.data(), b.size()) != b.size()) {
            const int nr = errno;
            blad = bladZapisu(sciezka, *plik, nr, b.size());
            return;
        }
        zapisane += b.size();
        if (postep)
            postep(qMin(zapisane, calosc), calosc);
    }
};

Zapis::Zapis(const QString &s, Tryb tryb) : m_dane(std::make_unique<Dane>())
{
    m_dane->sciezka = s;
    const QString p = rozwiaz(s);
    if (tryb == Atomowo)
        m_dane->plik = std::make_unique<QSaveFile>(p);
    else
        m_dane->plik = std::make_unique<QFile>(p);
    if (QFileInfo(p).isDir()) {
        m_dane->blad = katalogZamiastPliku(s);
        return;
    }
    // Written plainly, a file is overwritten where it stands and cut to its new length at the end: emptied
    // first, ext4 would push the whole file to disk when it is closed, as if it were a replace.
    const QIODevice::OpenMode otwarcie =
        tryb == Atomowo ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::ReadWrite;
    if (!m_dane->plik->open(otwarcie | BezBufora)) {
        const int nr = errno;
        m_dane->blad = bladZapisu(s, *m_dane->plik, nr, 0);
    }
}

Zapis::~Zapis()
{
    if (auto *z = qobject_cast<QSaveFile *>(m_dane->plik.get()); z && z->isOpen())
        z->cancelWriting();
}

void Zapis::postep(const Postep &postep, qint64 calosc)
{
    m_dane->postep = postep;
    m_dane->calosc = calosc;
}

void Zapis::dopisz(QByteArrayView bajty)
{
    Dane &d = *m_dane;
    if (d.blad)
        return;
    if (d.blok.size() + bajty.size() <= Blok) {
        d.blok.append(bajty);
        return;
    }
    d.pisz(d.blok);
    d.blok.resize(0);
    if (bajty.size() >= Blok)
        d.pisz(bajty);
    else
        d.blok.append(bajty);
}

Wynik Zapis::zakoncz()
{
    Dane &d = *m_dane;
    d.pisz(d.blok);
    d.blok.clear();
    if (d.blad)
        return *d.blad;
    auto *z = qobject_cast<QSaveFile *>(d.plik.get());
    if (z ? !z->commit() : !d.plik->flush() || (d.plik->size() > d.zapisane && !d.plik->resize(d.zapisane))) {
        const int nr = errno;
        return bladZapisu(d.sciezka, *d.plik, nr, 0);
    }
    if (z)
        synchronizujKatalog(d.plik->fileName());
    else
        d.plik->close();
    return Wynik::sukces();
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
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadWrite); !w)
        return w;
    const qint64 n = f.size() / rozmiar;
    if (k < 0 || k > n)
        return zaKrotki(s);
    const QByteArray r = dopelnij(rekord, rozmiar);
    if (k == n)
        return dopiszDo(f, s, rozmiar, r);
    if (!f.seek(k * rozmiar) || f.write(r) != rozmiar || !f.flush()) {
        const int nr = errno;
        return bladZapisu(s, f, nr, rozmiar);
    }
    return Wynik::sukces();
}

Wynik dopisz(const QString &s, int rozmiar, const QByteArray &rekord)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadWrite); !w)
        return w;
    return dopiszDo(f, s, rozmiar, dopelnij(rekord, rozmiar));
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
    static std::atomic<int> licznik{0};
    QFile obok(QStringLiteral("%1.%2.%3.nowy").arg(p).arg(QCoreApplication::applicationPid()).arg(licznik++));
    if (!obok.open(QIODevice::WriteOnly | QIODevice::NewOnly | BezBufora)) {
        const int nr = errno;
        return bladZapisu(s, obok, nr, domyslna.size());
    }
    const auto sprzatnij = qScopeGuard([&obok] {
        obok.close();
        obok.remove();
    });
    if (obok.write(domyslna) != domyslna.size() || !synchronizujPlik(obok)) {
        const int nr = errno;
        return bladZapisu(s, obok, nr, domyslna.size());
    }
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(obok.fileName()).constData(), QFile::encodeName(p).constData()) == 0) {
        synchronizujKatalog(p);
        return Wynik::sukces();
    }
    const int nr = errno;
    if (nr == EEXIST) // made meanwhile by a program that does not take the lock: theirs stays
        return Wynik::sukces();
    if (nr != EPERM && nr != ENOTSUP && nr != EOPNOTSUPP && nr != ENOSYS && nr != EXDEV && nr != EMLINK)
        return Wynik::blad(s, qt_error_string(nr));
#endif
    // No hard links on this file system (some network shares): an exclusive create of the name itself.
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | BezBufora)) {
        const int nr = errno;
        if (nr == EEXIST)
            return Wynik::sukces();
        return bladZapisu(s, f, nr, domyslna.size());
    }
    if (f.write(domyslna) != domyslna.size() || !synchronizujPlik(f)) {
        const int nr = errno;
        const Wynik w = bladZapisu(s, f, nr, domyslna.size());
        f.close();
        f.remove();
        return w;
    }
    f.close();
    synchronizujKatalog(p);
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
               qint64 &gdzie)
{
    gdzie = Nieodnaleziony;
    if (przeczytany.size() != rozmiar) // nothing was read: there is nothing to find
        return Wynik::sukces();
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    if (k >= 0 && k < f.size() / rozmiar && f.seek(k * rozmiar) && f.read(rozmiar) == przeczytany) {
        gdzie = k;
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
                return Wynik::sukces();
            }
            gdzie = poczatek + i;
        }
        poczatek += cale;
        if (b.size() % rozmiar) // the cut tail: not a record
            break;
    }
    return Wynik::sukces();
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
