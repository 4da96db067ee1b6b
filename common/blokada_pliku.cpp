#include "common/blokada_pliku.h"

#include "common/sciezki.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSysInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
using ZegarStaly = std::chrono::steady_clock;

std::atomic<int> g_odswiezanie{BlokadaPliku::Czasy{}.odswiezanieMs};
std::atomic<int> g_przeterminowanie{BlokadaPliku::Czasy{}.przeterminowanieMs};
std::atomic<int> g_pusta{BlokadaPliku::Czasy{}.pustaMs};

// How often a waiter reads the content of a lock it cannot take (it tries to take it more often).
constexpr int OdczytMs = 50;

QByteArray nazwaSystemu(const QString &p) { return QFile::encodeName(p); }

QString program()
{
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(u'/', -1);
}

// The lock file's content: process, program, computer, and the refresh counter in a fixed width, so a
// refresh rewrites the same bytes.
QByteArray tresc(quint64 licznik)
{
    static const QByteArray programIKomputer = QStringLiteral("%1\n%2\n").arg(program(), BlokadaPliku::komputer()).toUtf8();
    // The process asked each time: a child made by fork() writes its own.
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programIKomputer +
           QByteArray::number(licznik).rightJustified(12, '0') + '\n';
}

struct Wlasciciel {
    qint64 pid = 0;
    QString program;
    QString komputer;
    bool czytelny = false;
};

Wlasciciel wlasciciel(const QByteArray &t)
{
    Wlasciciel w;
    const QList<QByteArray> linie = t.split('\n');
    if (linie.size() < 3)
        return w;
    bool liczba = false;
    w.pid = linie[0].trimmed().toLongLong(&liczba);
    w.program = QString::fromUtf8(linie[1].trimmed());
    w.komputer = QString::fromUtf8(linie[2].trimmed());
    w.czytelny = liczba && w.pid > 0 && !w.komputer.isEmpty();
    return w;
}

bool piszWszystko(int fd, const QByteArray &b)
{
    qint64 od = 0;
    while (od < b.size()) {
        const ssize_t n = ::pwrite(fd, b.constData() + od, size_t(b.size() - od), od);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        od += n;
    }
    return true;
}

// Reads a lock file through a descriptor of its own, so a share shows its content as it is now. 0, or
// the error number (ENOENT: there is no lock any more).
int czytaj(const QByteArray &sciezka, QByteArray &t, quint64 &wezel)
{
    const int fd = ::open(sciezka.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st {};
    wezel = ::fstat(fd, &st) == 0 ? quint64(st.st_ino) : 0;
    t.resize(4096);
    qint64 przeczytane = 0;
    for (;;) {
        const ssize_t n = ::read(fd, t.data() + przeczytane, size_t(t.size() - przeczytane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || (przeczytane += n) == t.size())
            break;
    }
    ::close(fd);
    t.truncate(przeczytane);
    return 0;
}

// What a waiter saw of a lock and since when, on its own steady clock, kept for the program's life.
struct Widziana {
    QByteArray tresc;
    quint64 wezel = 0;
    ZegarStaly::time_point od;
};
std::mutex g_widzianeMutex;
QHash<QByteArray, Widziana> g_widziane;

// How long the lock has shown this content to this program.
qint64 widzianaOdMs(const QByteArray &sciezka, const QByteArray &t, quint64 wezel)
{
    std::lock_guard<std::mutex> l(g_widzianeMutex);
    const ZegarStaly::time_point teraz = ZegarStaly::now();
    auto it = g_widziane.find(sciezka);
    if (it == g_widziane.end() || it->tresc != t || it->wezel != wezel)
        it = g_widziane.insert(sciezka, {t, wezel, teraz});
    return std::chrono::duration_cast<std::chrono::milliseconds>(teraz - it->od).count();
}

void zapomnij(const QByteArray &sciezka)
{
    std::lock_guard<std::mutex> l(g_widzianeMutex);
    g_widziane.remove(sciezka);
}

// Whether a lock showing this content is left behind: its process on this computer has ended, or it has
// not changed for the stale time (an empty one, for the short time of an empty lock).
bool porzucona(const QByteArray &sciezka, const QByteArray &t, quint64 wezel)
{
    const Wlasciciel w = wlasciciel(t);
    if (w.czytelny && w.komputer == BlokadaPliku::komputer() && !BlokadaPliku::procesDziala(w.pid))
        return true;
    const qint64 ms = widzianaOdMs(sciezka, t, wezel);
    return ms >= (t.trimmed().isEmpty() ? g_pusta.load() : g_przeterminowanie.load());
}

// Removes a lock left behind, when it still shows what was judged: two waiters that judged it at once
// take turns through a second lock file, so the later one never removes the lock the earlier one made.
void przejmij(const QByteArray &sciezka, const QByteArray &t, quint64 wezel)
{
    const QByteArray przejecie = sciezka + ".przejecie";
    const int fd = ::open(przejecie.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Another waiter is taking over; its file is removed only when it is left behind as well.
        QByteArray inna;
        quint64 innyWezel = 0;
        if (errno == EEXIST && czytaj(przejecie, inna, innyWezel) == 0 && porzucona(przejecie, inna, innyWezel))
            ::unlink(przejecie.constData());
        return;
    }
    piszWszystko(fd, tresc(0));
    QByteArray teraz;
    quint64 terazWezel = 0;
    if (czytaj(sciezka, teraz, terazWezel) == 0 && teraz == t && terazWezel == wezel)
        ::unlink(sciezka.constData());
    ::close(fd);
    ::unlink(przejecie.constData());
    zapomnij(sciezka);
    zapomnij(przejecie);
}

// ---- Refreshing the held locks ----------------------------------------------------------------

// A held lock as the refreshing thread sees it.
struct Trzymana {
    std::mutex mutex;
    int fd = -1;
    QByteArray moja; // the content as last written
    quint64 licznik = 0;
    bool trzymana = true; // false once its owner lets it go: never written again
    ZegarStaly::duration co{};
    ZegarStaly::time_point nastepne;
};

// One thread of the program refreshes every lock it holds, so taking a lock starts no thread of its own.
// A child made by fork() has no such thread: it gets one of its own (the parent's is left untouched).
class Odswiezacz {
public:
    static Odswiezacz &tego()
    {
        static std::atomic<Odswiezacz *> jedyny{nullptr};
        Odswiezacz *o = jedyny.load();
        if (o && o->m_pid == ::getpid())
            return *o;
        auto *nowy = new Odswiezacz; // kept to the end of the program, as its thread
        if (jedyny.compare_exchange_strong(o, nowy))
            return *nowy;
        delete nowy;
        return *o;
    }

    void dodaj(const std::shared_ptr<Trzymana> &t)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        t->nastepne = ZegarStaly::now() + t->co;
        m_trzymane.push_back(t);
        if (!m_watek) {
            m_watek = true;
            std::thread([this] { odswiezaj(); }).detach();
        }
        m_zmiana.notify_one();
    }
    // After this the lock's file is never written again by this thread.
    void usun(const std::shared_ptr<Trzymana> &t)
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            std::erase(m_trzymane, t);
        }
        std::lock_guard<std::mutex> l(t->mutex); // a refresh under way ends first
        t->trzymana = false;
    }

private:
    void odswiezaj()
    {
        std::unique_lock<std::mutex> l(m_mutex);
        for (;;) {
            if (m_trzymane.empty()) {
                m_zmiana.wait(l);
                continue;
            }
            ZegarStaly::time_point najblizsze = ZegarStaly::time_point::max();
            for (const auto &t : m_trzymane)
                najblizsze = std::min(najblizsze, t->nastepne);
            if (m_zmiana.wait_until(l, najblizsze) != std::cv_status::timeout && ZegarStaly::now() < najblizsze)
                continue;
            const ZegarStaly::time_point teraz = ZegarStaly::now();
            std::vector<std::shared_ptr<Trzymana>> pora;
            for (const auto &t : m_trzymane)
                if (t->nastepne <= teraz) {
                    t->nastepne = teraz + t->co;
                    pora.push_back(t);
                }
            l.unlock(); // a slow share delays no other lock of the program
            for (const auto &t : pora) {
                std::lock_guard<std::mutex> lt(t->mutex);
                if (!t->trzymana)
                    continue;
                t->moja = tresc(++t->licznik);
                // Synced, so a share shows the change to the other desks now, not when the file is closed.
                if (piszWszystko(t->fd, t->moja))
                    ::fdatasync(t->fd);
            }
            l.lock();
        }
    }

    const pid_t m_pid = ::getpid();
    std::mutex m_mutex;
    std::condition_variable m_zmiana;
    std::vector<std::shared_ptr<Trzymana>> m_trzymane;
    bool m_watek = false;
};

// ---- This computer's queue ----------------------------------------------------------------------

// Programs of this computer waiting for one lock line up in the order they came, in a file of this
// computer's own (in /run/lock, nothing in the data folder): each takes the next ticket of the lock,
// holds a write lock of the system on its ticket's byte from then until it lets the lock go (or gives
// up waiting), and waits for the byte of the ticket before its own. So when a lock is let go, the one
// that came next takes it at once, instead of whoever looks first. Other desks and older programs see
// only the lock files, and those stay the one rule of who holds a lock: the queue only decides who of
// this computer tries first. A waiter in the queue still watches the lock file as any waiter does and
// takes it when it is free or left behind, so the queue can never keep anyone waiting longer than the
// lock itself does; a program that ends lets its byte go with it.
QByteArray plikKolejki()
{
    static const QByteArray p = [] {
        for (const QString &katalog : {QStringLiteral("/run/lock"), QDir::tempPath()})
            if (QFileInfo(katalog).isWritable())
                return QFile::encodeName(katalog + QStringLiteral("/lokatio-kolejka-blokad"));
        return QByteArray();
    }();
    return p;
}

// Each lock file has a slot of the queue file, chosen by its path (FNV-1a, the same in every program):
// the slot's next ticket is kept as 8 bytes at slot × 8, raised under a lock of byte `slot`; the tickets'
// bytes lie far beyond. Two lock files that share a slot only share one line.
constexpr off_t Szczeliny = 1 << 16;
constexpr off_t Bilety = 1 << 24;
constexpr off_t PoczatekBiletow = off_t(1) << 40;

off_t szczelina(const QByteArray &sciezka)
{
    quint64 h = 14695981039346656037ull;
    for (const char c : sciezka)
        h = (h ^ quint8(c)) * 1099511628211ull;
    return off_t(h % Szczeliny);
}

off_t bajtBiletu(off_t s, quint64 bilet) { return PoczatekBiletow + s * Bilety + off_t(bilet % Bilety); }

// A program that comes tries the lock at once, before it takes a ticket: while one program lets a lock go
// and takes it again, the others need not wake in between. But a waiter that has waited this long holds
// a read lock on its slot's hunger byte until it leaves the queue, and while one does, every program that
// comes takes a ticket and waits its turn; so nobody waits much longer than this and the turns before it.
constexpr int GlodMs = 20;
constexpr off_t PoczatekGlodu = off_t(1) << 39;

struct MiejsceWKolejce {
    std::mutex mutex;
    std::condition_variable zmiana;
    int fd = -1;
    off_t moj = 0;          // this waiter's ticket byte, held while it is in the queue
    off_t poprzedni = 0;    // the byte of the one before
    bool naCzele = false;   // the one before is gone
    bool czeka = false;     // a thread waits for the one before
    bool porzucone = false; // no longer wanted: the waiting thread closes it when it is done
    bool bezKolejki = false; // the queue failed: the waiter looks alone
    off_t glod = 0;         // the slot's hunger byte
    bool glodny = false;    // held by this waiter

    bool bajtem(int polecenie, short rodzaj, off_t bajt)
    {
        struct flock f {};
        f.l_type = rodzaj;
        f.l_whence = SEEK_SET;
        f.l_start = bajt;
        f.l_len = 1;
        for (;;) {
            if (::fcntl(fd, polecenie, &f) == 0)
                return true;
            if (errno != EINTR)
                return false;
        }
    }
};

int otworzKolejke()
{
    const QByteArray plik = plikKolejki();
    if (plik.isEmpty())
        return -1;
    // Made for every user of the computer; opened without O_CREAT first, as a file of another user in a
    // sticky folder must be.
    int fd = ::open(plik.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(plik.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            ::fchmod(fd, 0666);
        else if (errno == EEXIST)
            fd = ::open(plik.constData(), O_RDWR | O_CLOEXEC);
    }
    return fd;
}

// Whether a waiter of this computer has waited long for the lock file (see GlodMs).
bool ktosGlodny(const QByteArray &sciezkaBlokady)
{
    const int fd = otworzKolejke();
    if (fd < 0)
        return false;
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = PoczatekGlodu + szczelina(sciezkaBlokady);
    f.l_len = 1;
    const bool glod = ::fcntl(fd, F_OFD_GETLK, &f) == 0 && f.l_type != F_UNLCK;
    ::close(fd);
    return glod;
}

// Takes the next ticket of the lock file. Null when there is no queue here.
std::shared_ptr<MiejsceWKolejce> ustawSie(const QByteArray &sciezkaBlokady)
{
    const int fd = otworzKolejke();
    if (fd < 0)
        return {};
    auto m = std::make_shared<MiejsceWKolejce>();
    m->fd = fd;
    const auto bez = [&] {
        ::close(fd);
        return std::shared_ptr<MiejsceWKolejce>();
    };
    // The slot is locked for a few system calls only: looked for, never waited for without end.
    const off_t s = szczelina(sciezkaBlokady);
    QElapsedTimer czas;
    czas.start();
    while (!m->bajtem(F_OFD_SETLK, F_WRLCK, s)) {
        if ((errno != EAGAIN && errno != EACCES) || czas.elapsed() > 200)
            return bez(); // no such locks on this file system, or a slot held by a stopped program
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    quint64 bilet = 0;
    if (::pread(fd, &bilet, sizeof bilet, s * 8) != sizeof bilet)
        bilet = 0;
    m->glod = PoczatekGlodu + s;
    m->moj = bajtBiletu(s, bilet);
    m->poprzedni = bajtBiletu(s, bilet + Bilety - 1);
    const quint64 nastepny = bilet + 1;
    const bool mam = m->bajtem(F_OFD_SETLK, F_WRLCK, m->moj) &&
                     ::pwrite(fd, &nastepny, sizeof nastepny, s * 8) == sizeof nastepny;
    m->bajtem(F_OFD_SETLK, F_UNLCK, s);
    if (!mam)
        return bez();
    // Nobody before: at the head at once.
    if (m->bajtem(F_OFD_SETLK, F_WRLCK, m->poprzedni)) {
        m->bajtem(F_OFD_SETLK, F_UNLCK, m->poprzedni);
        m->naCzele = true;
        return m;
    }
    m->czeka = true;
    std::thread([m] {
        const bool jest = m->bajtem(F_OFD_SETLKW, F_WRLCK, m->poprzedni);
        if (jest)
            m->bajtem(F_OFD_SETLK, F_UNLCK, m->poprzedni);
        std::lock_guard<std::mutex> l(m->mutex);
        m->czeka = false;
        if (m->porzucone) {
            ::close(m->fd);
            return;
        }
        m->naCzele = jest;
        m->bezKolejki = !jest;
        m->zmiana.notify_all();
    }).detach();
    return m;
}

// Waits at most ms for the head of the queue; true at the head (or when the queue failed: then the
// waiter goes on looking alone).
bool czekajNaKolej(MiejsceWKolejce &m, qint64 ms)
{
    std::unique_lock<std::mutex> l(m.mutex);
    return m.zmiana.wait_for(l, std::chrono::milliseconds(std::max<qint64>(ms, 0)),
                             [&] { return m.naCzele || m.bezKolejki; });
}

void glodny(MiejsceWKolejce &m)
{
    std::lock_guard<std::mutex> l(m.mutex);
    if (!m.glodny)
        m.glodny = m.bajtem(F_OFD_SETLK, F_RDLCK, m.glod);
}

bool naCzele(MiejsceWKolejce &m)
{
    std::lock_guard<std::mutex> l(m.mutex);
    return m.naCzele || m.bezKolejki;
}

// Leaves the queue: the next one goes ahead (called once the lock file is removed, so it finds the lock
// free).
void opusc(const std::shared_ptr<MiejsceWKolejce> &m)
{
    if (!m)
        return;
    std::lock_guard<std::mutex> l(m->mutex);
    m->bajtem(F_OFD_SETLK, F_UNLCK, m->moj);
    if (m->glodny)
        m->bajtem(F_OFD_SETLK, F_UNLCK, m->glod);
    if (m->czeka) {
        m->porzucone = true; // its thread closes the file once the one before is gone
        return;
    }
    ::close(m->fd);
    m->fd = -1;
}

// ---- Waiting ----------------------------------------------------------------------------------

// The head of the queue looks for the lock first after a short pause, then at growing ones, each
// shortened by chance, so desks that look alike do not keep looking in step.
constexpr int PierwszaPrzerwaUs = 500;
constexpr int NajdluzszaPrzerwaUs = 5000;

void przerwa(int &us)
{
    const int teraz = us / 2 + int(QRandomGenerator::global()->bounded(us / 2 + 1));
    std::this_thread::sleep_for(std::chrono::microseconds(teraz));
    us = std::min(us * 2, NajdluzszaPrzerwaUs);
}

// Whether the lock file is on a disk of this computer, where every program reads it through the same
// cache: see the lock's making below.
bool naDyskuLokalnym(int fd)
{
    struct statfs s {};
    if (::fstatfs(fd, &s) != 0)
        return false;
    switch (static_cast<unsigned long>(s.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2, ext3 and ext4 alike
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
    case 0x2fc12fc1: // zfs
        return true;
    default:
        return false; // a share (nfs, smb, fuse, ...) or a file system not known here
    }
}
} // namespace

struct BlokadaPliku::Dane {
    QByteArray sciezka; // of the lock file
    int kod = 0;          // the error number of a lock that could not be made
    QByteArray wlasciciel; // the content of a lock held by another, as last read
    bool odczytana = false;
    std::shared_ptr<Trzymana> trzymana;       // while taken
    Odswiezacz *odswiezacz = nullptr;         // the one that refreshes it
    std::shared_ptr<MiejsceWKolejce> kolejka; // this computer's queue, when there is one
};

BlokadaPliku::Czasy BlokadaPliku::czasy() { return {g_odswiezanie.load(), g_przeterminowanie.load(), g_pusta.load()}; }

void BlokadaPliku::ustawCzasy(const Czasy &c)
{
    g_odswiezanie = c.odswiezanieMs;
    g_przeterminowanie = c.przeterminowanieMs;
    g_pusta = c.pustaMs;
}

QString BlokadaPliku::komputer()
{
    static const QString nazwa = QSysInfo::machineHostName();
    return nazwa;
}

bool BlokadaPliku::procesDziala(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

BlokadaPliku::BlokadaPliku(const QString &s, int czekajMs) : m_dane(new Dane)
{
    Dane &d = *m_dane;
    const QString sciezkaBlokady = rozwiaz(s) + QStringLiteral(".lck");
    d.sciezka = nazwaSystemu(sciezkaBlokady);
    // A directory where the lock file belongs never goes away by itself: say so at once.
    if (QFileInfo(sciezkaBlokady).isDir()) {
        m_stan = Stan::Katalog;
        return;
    }
    const Czasy c = czasy();
    QElapsedTimer czas;
    czas.start();
    qint64 odczytano = -OdczytMs;
    // Tried once as the program comes, unless a waiter has waited long (see GlodMs); then, in the queue, by
    // its head, and by a waiter behind others only when it saw the lock left behind.
    bool sprobuj = !ktosGlodny(d.sciezka);
    bool wKolejce = false;
    bool bylNaCzele = false;
    int przerwaUs = PierwszaPrzerwaUs;
    for (;;) {
        if (!sprobuj && !wKolejce) {
            d.kolejka = ustawSie(d.sciezka);
            wKolejce = true;
        }
        const bool pierwszy = wKolejce && (!d.kolejka || naCzele(*d.kolejka));
        if (pierwszy && !bylNaCzele) {
            bylNaCzele = true;
            przerwaUs = PierwszaPrzerwaUs;
        }
        if (pierwszy || sprobuj) {
            sprobuj = false;
            const int fd = ::open(d.sciezka.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                // The owner is written at once. On a share it is synced too, so other desks see it before
                // they could take the lock for an empty one. On a disk of this computer every program reads
                // the file through the one cache of the system and sees the content the moment it is
                // written, sync or not; a sync would only make it outlive a power cut, which ends its holder
                // with every other program of the computer, and what such a cut may leave (no lock file, an
                // empty one, or one naming a process that no longer runs) is taken over as left behind in
                // any case. So there the lock costs no wait for the disk.
                auto t = std::make_shared<Trzymana>();
                t->moja = tresc(0);
                t->co = std::chrono::milliseconds(c.odswiezanieMs);
                if (!piszWszystko(fd, t->moja) || (!naDyskuLokalnym(fd) && ::fdatasync(fd) != 0 && errno != EINVAL)) {
                    d.kod = errno;
                    ::close(fd);
                    ::unlink(d.sciezka.constData());
                    m_stan = Stan::Niemozliwa;
                    opusc(d.kolejka);
                    return;
                }
                t->fd = fd;
                d.trzymana = t;
                m_stan = Stan::Wziete;
                zapomnij(d.sciezka);
                d.odswiezacz = &Odswiezacz::tego();
                d.odswiezacz->dodaj(t);
                return;
            }
            const int nr = errno;
            if (nr == EINTR) {
                sprobuj = true;
                continue;
            }
            // A share may word a lost exclusive create as "not permitted": in a folder open for writing
            // that is a lock someone holds.
            if (nr != EEXIST && !(nr == EPERM && katalogDoZapisu(QFileInfo(sciezkaBlokady).absolutePath()))) {
                d.kod = nr;
                m_stan = Stan::Niemozliwa;
                opusc(d.kolejka);
                return;
            }
            if (!wKolejce)
                continue; // held: the queue is joined
        }
        m_stan = Stan::Zajeta;
        if (czas.elapsed() - odczytano >= OdczytMs) {
            odczytano = czas.elapsed();
            QByteArray t;
            quint64 wezel = 0;
            const int r = czytaj(d.sciezka, t, wezel);
            // Just released: tried at once, by a waiter in the queue only when the queue has stood still
            // for the short time of an empty lock (one before it stopped without taking the lock).
            if (r == ENOENT && (pierwszy || czas.elapsed() >= c.pustaMs)) {
                sprobuj = true;
                continue;
            }
            if (r == 0) {
                d.wlasciciel = t;
                d.odczytana = true;
                if (porzucona(d.sciezka, t, wezel)) {
                    przejmij(d.sciezka, t, wezel);
                    sprobuj = true;
                    continue;
                }
            }
        }
        const qint64 zostalo = czekajMs - czas.elapsed();
        if (zostalo <= 0)
            break;
        if (d.kolejka && czas.elapsed() >= GlodMs)
            glodny(*d.kolejka);
        if (pierwszy)
            przerwa(przerwaUs);
        else
            czekajNaKolej(*d.kolejka, std::min({zostalo, odczytano + OdczytMs - czas.elapsed(),
                                                d.kolejka->glodny ? zostalo : GlodMs - czas.elapsed()}));
    }
    opusc(d.kolejka);
    d.kolejka.reset();
}

Wynik BlokadaPliku::blad(const QString &s) const
{
    const QString sciezkaBlokady = QFile::decodeName(m_dane->sciezka);
    const QString nazwa = QFileInfo(sciezkaBlokady).fileName();
    switch (m_stan) {
    case Stan::Wziete:
        return Wynik::sukces();
    case Stan::Zajeta: {
        QString powod = przyczyny::zajety();
        const Wlasciciel w = wlasciciel(m_dane->wlasciciel);
        if (w.czytelny)
            powod += QStringLiteral(" (Blokadę %1 trzyma program %2 na komputerze %3, proces %4.)")
                         .arg(nazwa, w.program, w.komputer)
                         .arg(w.pid);
        else if (m_dane->odczytana)
            powod += QStringLiteral(" (Nie można odczytać, kto trzyma blokadę %1: plik blokady jest %2.)")
                         .arg(nazwa, m_dane->wlasciciel.trimmed().isEmpty() ? QStringLiteral("pusty")
                                                                            : QStringLiteral("nieczytelny"));
        return Wynik::blad(s, powod);
    }
    case Stan::Katalog:
        return Wynik::blad(s, QStringLiteral("Pozostała blokada pliku %1 jest katalogiem, nie plikiem blokady; "
                                             "usuń ten katalog, aby odblokować plik.")
                                  .arg(nazwa));
    case Stan::Niemozliwa:
        break;
    }
    const int kod = m_dane->kod;
    // The message names the file already: the lock's own name would name it twice.
    return Wynik::blad(s, QStringLiteral("Nie można założyć blokady pliku: %1").arg(przyczynaKodu(sciezkaBlokady, kod, true)),
                       kod ? qt_error_string(kod) : QString());
}

BlokadaPliku::~BlokadaPliku()
{
    Dane &d = *m_dane;
    if (m_stan == Stan::Wziete) {
        d.odswiezacz->usun(d.trzymana);
        // Removed only while it is still this lock: one taken over meanwhile belongs to its new owner.
        QByteArray t;
        quint64 wezel = 0;
        if (czytaj(d.sciezka, t, wezel) != 0 || t == d.trzymana->moja)
            ::unlink(d.sciezka.constData());
        ::close(d.trzymana->fd);
    }
    opusc(d.kolejka); // the next of this computer finds the lock file gone
    delete m_dane;
}
