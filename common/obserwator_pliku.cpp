/*
 * Keeps the given path, the file it resolves to, that file's directory and the last known stamp.
 * obserwuj sets them and starts the periodic timer; przestan clears them, and obserwuje() is true
 * only between the two. The periodic timer and the short delay both end in sprawdz, and every
 * watcher event only restarts the delay, so a burst of events gives one look.
 */
#include "common/obserwator_pliku.h"

#include "common/sciezki.h"

#include <QFileInfo>

namespace {
constexpr int OkresMs = 750;
// Each watcher event restarts this delay, so events less than 50 ms apart lead to one look, 50 ms
// after the last of them.
constexpr int ZwlokaMs = 50;

plik::Znacznik stemplPliku(const QString &sciezka)
{
    plik::Znacznik z; // a file that cannot be looked at has the empty stamp
    plik::znacznik(sciezka, z);
    return z;
}
} // namespace

ObserwatorPliku::ObserwatorPliku(QObject *rodzic, Tryb tryb) : QObject(rodzic), m_tryb(tryb)
{
    m_okres.setInterval(OkresMs);
    m_zwloka.setInterval(ZwlokaMs);
    m_zwloka.setSingleShot(true);
    connect(&m_okres, &QTimer::timeout, this, &ObserwatorPliku::sprawdz);
    connect(&m_zwloka, &QTimer::timeout, this, &ObserwatorPliku::sprawdz);
    // qOverload<> picks the start() that takes no argument, so the path the signal carries is
    // dropped and the interval set above is kept.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_zwloka, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_zwloka, qOverload<>(&QTimer::start));
}

void ObserwatorPliku::obserwuj(const QString &sciezka, const plik::Znacznik &znany)
{
    // Clears the previous file's watched paths and its known stamp before the new ones are set.
    przestan();
    m_sciezka = sciezka;
    m_plik = rozwiaz(sciezka);
    m_katalog = QFileInfo(m_plik).absolutePath();
    m_znany = znany == plik::Znacznik() ? stemplPliku(m_sciezka) : znany;
    // A directory that does not exist is not watched; then only the periodic look and pilnujPliku
    // remain.
    if (m_tryb == Tryb::ZPowiadomieniami && QFileInfo(m_katalog).isDir())
        m_watcher.addPath(m_katalog);
    pilnujPliku();
    m_okres.start();
}

void ObserwatorPliku::przestan()
{
    m_okres.stop();
    m_zwloka.stop();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_sciezka.clear();
    m_plik.clear();
    m_katalog.clear();
    m_znany = {};
}

void ObserwatorPliku::znany(const plik::Znacznik &z) { m_znany = z; }

void ObserwatorPliku::wlasnyZapis()
{
    if (obserwuje())
        m_znany = stemplPliku(m_sciezka);
}

void ObserwatorPliku::pilnujPliku()
{
    // Run on every look, so a file that appears, or comes back under the same name after a rename,
    // is watched again, and never added twice.
    if (m_tryb == Tryb::ZPowiadomieniami && !m_watcher.files().contains(m_plik) && QFileInfo::exists(m_plik))
        m_watcher.addPath(m_plik);
}

void ObserwatorPliku::sprawdz()
{
    if (!obserwuje())
        return;
    pilnujPliku();
    const plik::Znacznik teraz = stemplPliku(m_sciezka);
    if (teraz == m_znany)
        return;
    // The stamp becomes the known one before the signal, so seeing it again raises nothing.
    m_znany = teraz;
    emit zmieniony();
}
