#pragma once
// Pictures of the real windows for the user manual. A program's windows are made offscreen, through the
// program's own creation path, on a copy of the manual's sample data root; they are driven through their
// controls by objectName and grabbed to PNG with a plain title bar. Dialogs are Qt's own: the one a
// picture is wanted of is grabbed and closed; any other that opens ends the run with its text, so the
// pictures never show a window in a state the chapters do not describe, and nothing waits for a user.
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace podrecznik {

// A folder for one run, removed at its end (also when the run ends with an error): /tmp/<nazwa> when
// that name is free, so that the pictures show a plain path, otherwise /tmp/<nazwa>-XXXXXX.
class FolderZdjec {
public:
    explicit FolderZdjec(const QString &nazwa);
    ~FolderZdjec();
    FolderZdjec(const FolderZdjec &) = delete;
    FolderZdjec &operator=(const FolderZdjec &) = delete;
    QString sciezka() const { return m_sciezka; } // empty when none could be made

private:
    QString m_sciezka;
    std::unique_ptr<QTemporaryDir> m_tymczasowy;
};

class Zdjecia {
public:
    // `obrazy`: the folder the pictures go into; `drzewo`: tools/drzewo.sh; `probka`: the sample root.
    Zdjecia(const QString &obrazy, const QString &drzewo, const QString &probka);
    ~Zdjecia();

    // Lays down a data root in a folder of its own, /tmp/lokatio-dane (the tree tool, then the sample's files unless `pusty`)
    // and makes it the current directory, as a program started there has it. False when that failed.
    bool przygotujKorzen(bool pusty = false);
    QString korzen() const;

    // Lets timers and layouts settle, then saves the window as obrazy/<nazwa>.png.
    void zdjecie(QWidget &okno, const QString &nazwa);
    // The window with the menu of that objectName open over it (the menu's entry `wybrana` lit).
    void zdjecieMenu(QWidget &okno, const QString &menu, const QString &wybrana, const QString &nazwa);
    // Runs `akcja`, which opens a modal dialog: that dialog is grabbed as obrazy/<nazwa>.png and closed.
    void zdjecieDialogu(const std::function<void()> &akcja, const QString &nazwa);

    // The control of that objectName in the window; the run ends with an error when there is none.
    template <class T> T &znajdz(QWidget &okno, const QString &nazwa);
    void kliknij(QWidget &okno, const QString &przycisk); // a button, as a mouse click does
    void wybierz(QWidget &okno, const QString &akcja);    // a menu entry
    void odczekaj(int ms = 150);

    // Ends the run with the message (the build then fails, naming what changed in the windows).
    [[noreturn]] static void blad(const QString &tekst);

private:
    QObject *szukaj(QWidget &okno, const QString &nazwa) const;
    void pilnujDialogow();

    struct Dane;
    Dane *d;
};

template <class T> T &Zdjecia::znajdz(QWidget &okno, const QString &nazwa)
{
    T *w = qobject_cast<T *>(szukaj(okno, nazwa));
    if (!w)
        blad(QStringLiteral("W oknie „%1” nie ma kontrolki %2.").arg(okno.windowTitle(), nazwa));
    return *w;
}

} // namespace podrecznik
