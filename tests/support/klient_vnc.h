#pragma once
// A program started for real, on Qt's "vnc" platform, and driven the way a user at a remote screen
// drives it: key presses and mouse clicks go in through the RFB protocol of the platform's own VNC
// server, so they reach the program as the window system's input and nothing in the program knows it
// is being tested.
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTcpSocket>

class ProgramPrzezVnc {
public:
    // Starts the program in the directory (its data root) with a screen of the size given.
    ProgramPrzezVnc(const QString &program, const QString &katalog, const QSize &ekran = QSize(1280, 1024));
    ~ProgramPrzezVnc(); // a program still running is killed

    // Connects to the program's screen; false when it did not come up within the time.
    bool polacz(int czekajMs = 30000);

    // Keys as X keysyms ('a' for a letter, 0xff0d Return, 0xff54 Down ...), pressed and released,
    // with the modifiers held around them (0xffe9 Alt, 0xffe1 Shift, 0xffe3 Control).
    void nacisnij(quint32 keysym, std::initializer_list<quint32> modyfikatory = {});
    void klik(const QPoint &gdzie);
    // The whole screen as the program shows it now (a null image when it could not be read).
    QImage zrzut(int czekajMs = 10000);

    // Waits for the program to end; false when it is still running after the time.
    bool czekajNaKoniec(int czekajMs);
    QProcess &proces() { return m_proces; }

    static constexpr quint32 Alt = 0xffe9, Return = 0xff0d, Escape = 0xff1b, Down = 0xff54, Up = 0xff52,
                             PageDown = 0xff56, PageUp = 0xff55, Home = 0xff50, End = 0xff57, Tab = 0xff09,
                             Spacja = 0x20;

private:
    void klawisz(quint32 keysym, bool wcisniety);
    void wyslij(const QByteArray &b);
    QProcess m_proces;
    QTcpSocket m_gniazdo;
    quint16 m_port = 0;
    QSize m_ekran;
};

// Both ways of ending a program from the keyboard, each on a new data tree once the program's file
// `gotowy` (relative to the data root) shows its main window is up: Alt+K ("&Koniec") and Enter ("Tak"),
// or Alt+B, W ("&Baza" > "&Wyjście z programu") and Enter. The program must end normally with status 0.
void sprawdzKoniecZKlawiatury(const QString &program, const QString &gotowy);
