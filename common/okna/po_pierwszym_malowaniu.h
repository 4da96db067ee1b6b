#pragma once
// Work a program's start leaves until its main window has been seen: done once, right after the
// window's first painting (behind whatever else was waiting then), or earlier, before the first key,
// click, wheel, touch or close that reaches the program, since what the user does next may need it.
#include <QObject>

#include <functional>

class QWidget;

class PoPierwszymMalowaniu : public QObject {
public:
    // Watches the whole application from now on, until `zrob` has run.
    PoPierwszymMalowaniu(const QWidget &okno, std::function<void()> zrob);
    ~PoPierwszymMalowaniu() override;

    // Runs the work now, unless it has run (a caller that needs it before the painting).
    void teraz();
    // Drops the work unrun: the owner has done it itself.
    void anuluj();

private:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void customEvent(QEvent *zdarzenie) override;
    void przestanObserwowac();

    const QWidget &m_okno;
    std::function<void()> m_zrob;
    bool m_obserwuje = true;
};
