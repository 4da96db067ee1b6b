#include "common/blokada_pliku.h"

#include "common/sciezki.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {
std::atomic<int> g_odswiezanie{BlokadaPliku::Czasy{}.odswiezanieMs};
std::atomic<int> g_przeterminowanie{BlokadaPliku::Czasy{}.przeterminowanieMs};

// Sets the lock file's modification time to now: the lock stays fresh for every other desk.
void odswiez(const QByteArray &sciezka)
{
#ifdef Q_OS_UNIX
    ::utimensat(AT_FDCWD, sciezka.constData(), nullptr, 0);
#else
    QFile f(QFile::decodeName(sciezka));
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
#endif
}
} // namespace

struct BlokadaPliku::Dane {
    QLockFile blokada;
    QByteArray sciezkaBlokady;
    std::thread watek;
    std::mutex mutex;
    std::condition_variable koniec;
    bool zakonczyc = false;

    explicit Dane(const QString &s) : blokada(s), sciezkaBlokady(QFile::encodeName(s)) {}

    void odswiezajWTle(int co)
    {
        watek = std::thread([this, co] {
            std::unique_lock<std::mutex> l(mutex);
            while (!koniec.wait_for(l, std::chrono::milliseconds(co), [this] { return zakonczyc; }))
                odswiez(sciezkaBlokady);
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

BlokadaPliku::Czasy BlokadaPliku::czasy() { return {g_odswiezanie.load(), g_przeterminowanie.load()}; }

void BlokadaPliku::ustawCzasy(const Czasy &c)
{
    g_odswiezanie = c.odswiezanieMs;
    g_przeterminowanie = c.przeterminowanieMs;
}

BlokadaPliku::BlokadaPliku(const QString &s, int czekajMs)
    : m_dane(new Dane(rozwiaz(s) + QStringLiteral(".lck")))
{
    const QString sciezkaBlokady = m_dane->blokada.fileName();
    // A directory where the lock file belongs never goes away by itself: say so at once.
    if (QFileInfo(sciezkaBlokady).isDir()) {
        m_stan = Stan::Katalog;
        return;
    }
    const Czasy c = czasy();
    m_dane->blokada.setStaleLockTime(c.przeterminowanieMs);
    // Asked for in short steps: a rewrite holds the lock only briefly, and short steps find the gap
    // between two rewrites where the lock's own growing waits could miss it.
    QElapsedTimer czas;
    czas.start();
    for (;;) {
        if (m_dane->blokada.tryLock(0)) {
            m_stan = Stan::Wziete;
            m_dane->odswiezajWTle(c.odswiezanieMs);
            return;
        }
        if (m_dane->blokada.error() != QLockFile::LockFailedError) {
            m_stan = Stan::Niemozliwa;
            return;
        }
        m_stan = Stan::Zajeta;
        if (czas.elapsed() >= czekajMs)
            break;
        QThread::msleep(5);
    }
    qint64 pid = 0;
    QString komputer, program;
    if (m_dane->blokada.getLockInfo(&pid, &komputer, &program))
        m_wlasciciel = QStringLiteral("program %1 na komputerze %2, proces %3")
                           .arg(QFileInfo(program).fileName(), komputer)
                           .arg(pid);
}

Wynik BlokadaPliku::blad(const QString &s) const
{
    const QString nazwa = QFileInfo(m_dane->blokada.fileName()).fileName();
    switch (m_stan) {
    case Stan::Wziete:
        return Wynik::sukces();
    case Stan::Zajeta: {
        QString powod = przyczyny::zajety();
        if (!m_wlasciciel.isEmpty())
            powod += QStringLiteral(" (Blokadę %1 trzyma %2.)").arg(nazwa, m_wlasciciel);
        return Wynik::blad(s, powod);
    }
    case Stan::Katalog:
        return Wynik::blad(s, QStringLiteral("Pozostała blokada pliku %1 jest katalogiem, nie plikiem blokady; "
                                             "usuń ten katalog, aby odblokować plik.")
                                  .arg(nazwa));
    case Stan::Niemozliwa:
        break;
    }
    const QFileInfo katalog(QFileInfo(m_dane->blokada.fileName()).absolutePath());
    if (!katalog.isDir())
        return Wynik::blad(s, przyczyny::brakKatalogu());
    // Even the small lock file finds no room on a full disk.
    const QStorageInfo dysk(katalog.absoluteFilePath());
    if (dysk.isValid() && dysk.isReady() && !dysk.isReadOnly() && dysk.bytesAvailable() <= 0)
        return Wynik::blad(s, przyczyny::brakMiejsca());
    return Wynik::blad(s, QStringLiteral("Nie można założyć blokady pliku: brak prawa zapisu w katalogu "
                                         "lub katalog jest tylko do odczytu."));
}

BlokadaPliku::~BlokadaPliku()
{
    m_dane->zatrzymaj();
    if (m_stan == Stan::Wziete)
        m_dane->blokada.unlock();
    delete m_dane;
}
