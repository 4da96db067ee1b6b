#pragma once
// Follows one file of the data tree for a window that shows it, and tells when another program or desk
// changed it.
//
// The file's directory is watched (a store replaces a file by renaming a new one over it, which a watch
// on the file itself would not survive), and the file too while it exists (a record written in place
// changes no directory entry). Watching does not reach changes that another computer makes on a network
// share, so the file's stamp (size, times and the file itself, common/plik.h) is also looked at every
// 750 ms. What counts is the stamp: a change is a stamp other than the one the window knows, so the
// program's own writes, handed over with znany() (or wlasnyZapis()), raise nothing. Several events
// close together give one signal.
#include "common/plik.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class ObserwatorPliku : public QObject {
    Q_OBJECT
public:
    // TylkoOkresowo: the stamp alone, as on a share that reports nothing (and for tests of that case).
    enum class Tryb { ZPowiadomieniami, TylkoOkresowo };
    explicit ObserwatorPliku(QObject *rodzic = nullptr, Tryb tryb = Tryb::ZPowiadomieniami);

    // Follows the file at sciezka (a path of the data tree, any case and separator); znany: the stamp of
    // the file as the window read it (an empty stamp: as the file is now).
    void obserwuj(const QString &sciezka, const plik::Znacznik &znany = {});
    void przestan();
    bool obserwuje() const { return !m_sciezka.isEmpty(); }
    const QString &sciezka() const { return m_sciezka; }

    // The window read or wrote the file and holds it as this stamp says: no signal for it.
    void znany(const plik::Znacznik &z);
    // The same for a write that handed back no stamp: the file as it is now is the program's own.
    void wlasnyZapis();

    // How often the stamp is looked at without a watcher's event (tests on a share that is not one).
    void ustawOkres(int ms) { m_okres.setInterval(ms); }

signals:
    // The file changed elsewhere: another stamp than the known one (also when it was removed or came
    // back). The stamp seen becomes the known one, so one change gives one signal.
    void zmieniony();

private:
    void sprawdz();
    void pilnujPliku(); // the file itself is watched again once a rename has replaced it

    QFileSystemWatcher m_watcher;
    QTimer m_okres;  // the periodic look
    QTimer m_zwloka; // gathers a burst of events into one look
    Tryb m_tryb;
    QString m_sciezka, m_plik, m_katalog;
    plik::Znacznik m_znany;
};
