#include "common/blokada_pliku.h"

#include "common/sciezki.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
    return QStringLiteral("%1\n%2\n%3\n%4\n")
        .arg(QCoreApplication::applicationPid())
        .arg(program(), BlokadaPliku::komputer())
        .arg(licznik, 12, 10, QLatin1Char('0'))
        .toUtf8();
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
} // namespace

struct BlokadaPliku::Dane {
    QByteArray sciezka; // of the lock file
    int fd = -1;
    int kod = 0;          // the error number of a lock that could not be made
    QByteArray wlasciciel; // the content of a lock held by another, as last read
    bool odczytana = false;

    std::mutex mutex;
    QByteArray moja; // this lock's content as last written
    std::thread watek;
    std::condition_variable koniec;
    bool zakonczyc = false;

    void odswiezajWTle(int co)
    {
        watek = std::thread([this, co] {
            quint64 licznik = 0;
            std::unique_lock<std::mutex> l(mutex);
            while (!koniec.wait_for(l, std::chrono::milliseconds(co), [this] { return zakonczyc; })) {
                moja = tresc(++licznik);
                // Synced, so a share shows the change to the other desks now, not when the file is closed.
                if (piszWszystko(fd, moja))
                    ::fdatasync(fd);
            }
        });
    }
    void zatrzymaj()
    {
        if (!watek.joinable())
            return;
        {
            std::lock_guard<std::mutex> l(mutex);
            zakonczyc = true;
        }
        koniec.notify_all();
        watek.join();
    }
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
    // Asked for in short steps: a rewrite holds the lock only briefly, and short steps find the gap
    // between two rewrites.
    for (;;) {
        const int fd = ::open(d.sciezka.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // The owner is written and synced at once: on a share, other desks see it before they could
            // take the lock for an empty one.
            d.moja = tresc(0);
            if (!piszWszystko(fd, d.moja) || (::fdatasync(fd) != 0 && errno != EINVAL)) {
                d.kod = errno;
                ::close(fd);
                ::unlink(d.sciezka.constData());
                m_stan = Stan::Niemozliwa;
                return;
            }
            d.fd = fd;
            m_stan = Stan::Wziete;
            zapomnij(d.sciezka);
            d.odswiezajWTle(c.odswiezanieMs);
            return;
        }
        const int nr = errno;
        if (nr == EINTR)
            continue;
        // A share may word a lost exclusive create as "not permitted": in a folder open for writing
        // that is a lock someone holds.
        if (nr != EEXIST && !(nr == EPERM && katalogDoZapisu(QFileInfo(sciezkaBlokady).absolutePath()))) {
            d.kod = nr;
            m_stan = Stan::Niemozliwa;
            return;
        }
        m_stan = Stan::Zajeta;
        if (czas.elapsed() - odczytano >= OdczytMs) {
            odczytano = czas.elapsed();
            QByteArray t;
            quint64 wezel = 0;
            const int r = czytaj(d.sciezka, t, wezel);
            if (r == ENOENT)
                continue; // just released
            if (r == 0) {
                d.wlasciciel = t;
                d.odczytana = true;
                if (porzucona(d.sciezka, t, wezel)) {
                    przejmij(d.sciezka, t, wezel);
                    continue;
                }
            }
        }
        if (czas.elapsed() >= czekajMs)
            break;
        QThread::msleep(5);
    }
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
    d.zatrzymaj();
    if (m_stan == Stan::Wziete) {
        // Removed only while it is still this lock: one taken over meanwhile belongs to its new owner.
        QByteArray t;
        quint64 wezel = 0;
        if (czytaj(d.sciezka, t, wezel) != 0 || t == d.moja)
            ::unlink(d.sciezka.constData());
        ::close(d.fd);
    }
    delete m_dane;
}
