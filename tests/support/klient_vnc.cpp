/*
 * Drives a program started on Qt's vnc platform as an RFB 3.3 client over a local TCP socket. The
 * constructor picks a free port and starts the program with its platform set to serve its screen
 * there. polacz then retries the connection until the server is up and walks through the
 * handshake. After that, nacisnij, klik and zrzut write client messages on the same socket. Server
 * messages are read through czytaj, so a message is parsed only once all its bytes are in, and
 * every read runs against a deadline. sprawdzKoniecZKlawiatury uses the whole chain to end a
 * program from its keyboard.
 */
#include "klient_vnc.h"

#include "srodowisko.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

namespace {
// Lets the system choose a free port by listening on port 0 and returns that number; the server
// closes when s goes out of scope, leaving the port for the program.
quint16 wolnyPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Reads exactly n bytes, or fails at the deadline.
bool czytaj(QTcpSocket &g, qint64 n, QByteArray &b, QDeadlineTimer koniec)
{
    b.clear();
    while (b.size() < n) {
        // With nothing buffered, waits for more data for the time left, but at least 1 ms, so a
        // deadline that has just run out still gets one short wait rather than a zero.
        if (g.bytesAvailable() == 0 && !g.waitForReadyRead(int(std::max<qint64>(1, koniec.remainingTime()))))
            return false;
        // Reads no more than is still missing, so the bytes of the next message stay in the
        // socket.
        b += g.read(n - b.size());
        // A read that completes the count just as the deadline passes still succeeds.
        if (koniec.hasExpired() && b.size() < n)
            return false;
    }
    return true;
}
} // namespace

// The port is chosen before the process starts because it goes into the platform string, e.g.
// vnc:size=1280x1024:port=5901.
ProgramPrzezVnc::ProgramPrzezVnc(const QString &program, const QString &katalog, const QSize &ekran)
    : m_port(wolnyPort()), m_ekran(ekran)
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"),
                      QStringLiteral("vnc:size=%1x%2:port=%3").arg(ekran.width()).arg(ekran.height()).arg(m_port));
    m_proces.setProcessEnvironment(srodowisko);
    m_proces.setWorkingDirectory(katalog);
    // Both output streams are discarded, so proces() holds nothing printed to read back.
    m_proces.setStandardOutputFile(QProcess::nullDevice());
    m_proces.setStandardErrorFile(QProcess::nullDevice()); // the platform's notices on window opacity
    m_proces.start(program, {});
}

ProgramPrzezVnc::~ProgramPrzezVnc()
{
    m_gniazdo.abort();
    if (m_proces.state() != QProcess::NotRunning) {
        m_proces.kill();
        m_proces.waitForFinished(5000);
    }
}

bool ProgramPrzezVnc::polacz(int czekajMs)
{
    // One deadline covers both the connection retries and every handshake read.
    const QDeadlineTimer koniec(czekajMs);
    // The server listens once the program has made its screen, after its windows are built.
    while (!koniec.hasExpired() && m_proces.state() != QProcess::NotRunning) {
        // Each attempt waits up to 1 s, then pauses 100 ms. The loop stops as soon as the program
        // has exited, so a program that dies at start gives false without waiting out the time.
        m_gniazdo.connectToHost(QHostAddress::LocalHost, m_port);
        if (m_gniazdo.waitForConnected(1000))
            break;
        m_gniazdo.abort();
        QThread::msleep(100);
    }
    if (m_gniazdo.state() != QAbstractSocket::ConnectedState)
        return false;
    // RFB: the server's version, ours, the security type (None), the shared flag, the server's init.
    QByteArray b;
    // The server sends a 12-byte version line. The client answers 3.3 whatever was offered, and in
    // 3.3 the server then chooses the security type itself, as a 4-byte number where 1 means None.
    if (!czytaj(m_gniazdo, 12, b, koniec) || !b.startsWith("RFB "))
        return false;
    wyslij("RFB 003.003\n");
    if (!czytaj(m_gniazdo, 4, b, koniec) || qFromBigEndian<quint32>(b.constData()) != 1)
        return false;
    // ClientInit with the shared flag set, so the server does not drop other clients.
    wyslij(QByteArray(1, '\1'));
    // ServerInit is width, height and a 16-byte pixel format, with the name length at offset 20.
    // The name that follows is read and dropped, leaving the socket at the start of the next
    // server message.
    if (!czytaj(m_gniazdo, 24, b, koniec))
        return false;
    const quint32 dlugoscNazwy = qFromBigEndian<quint32>(b.constData() + 20);
    return czytaj(m_gniazdo, dlugoscNazwy, b, koniec);
}

void ProgramPrzezVnc::wyslij(const QByteArray &b)
{
    // Blocks up to 1 s for the bytes to be written before the caller goes on.
    m_gniazdo.write(b);
    m_gniazdo.waitForBytesWritten(1000);
}

void ProgramPrzezVnc::klawisz(quint32 keysym, bool wcisniety)
{
    // KeyEvent: type 4, the down flag, two padding bytes, then the keysym big-endian in bytes 4 to
    // 7.
    QByteArray b(8, '\0');
    b[0] = 4;
    b[1] = wcisniety ? 1 : 0;
    qToBigEndian<quint32>(keysym, b.data() + 4);
    wyslij(b);
}

void ProgramPrzezVnc::nacisnij(quint32 keysym, std::initializer_list<quint32> modyfikatory)
{
    // Modifiers go down in the order given before the key and come up after it, e.g. Alt+K sends
    // Alt down, k down, k up, Alt up.
    for (quint32 m : modyfikatory)
        klawisz(m, true);
    klawisz(keysym, true);
    klawisz(keysym, false);
    for (quint32 m : modyfikatory)
        klawisz(m, false);
    QThread::msleep(150); // one key at a time, as a hand types
}

void ProgramPrzezVnc::klik(const QPoint &gdzie)
{
    // Sends PointerEvent twice at the same point: button mask 1 (left button held), then 0
    // (released), which makes a left click; coordinates are 16-bit big-endian.
    for (int przyciski : {1, 0}) {
        QByteArray b(6, '\0');
        b[0] = 5;
        b[1] = char(przyciski);
        qToBigEndian<quint16>(quint16(gdzie.x()), b.data() + 2);
        qToBigEndian<quint16>(quint16(gdzie.y()), b.data() + 4);
        wyslij(b);
    }
    QThread::msleep(150);
}

bool ProgramPrzezVnc::czekajNaKoniec(int czekajMs)
{
    // The state is checked first because waitForFinished returns false for a process that is no
    // longer running.
    return m_proces.state() == QProcess::NotRunning || m_proces.waitForFinished(czekajMs);
}

QImage ProgramPrzezVnc::zrzut(int czekajMs)
{
    const QDeadlineTimer koniec(czekajMs);
    // Pixels as 32-bit true colour (x8r8g8b8, little-endian), raw encoding, the whole screen.
    QByteArray format(20, '\0');
    format[4] = 32;
    format[5] = 24;
    format[7] = 1;
    qToBigEndian<quint16>(255, format.data() + 8);
    qToBigEndian<quint16>(255, format.data() + 10);
    qToBigEndian<quint16>(255, format.data() + 12);
    format[14] = 16;
    format[15] = 8;
    wyslij(format);
    wyslij(QByteArray("\x02\0\0\x01\0\0\0\0", 8));
    // FramebufferUpdateRequest (type 3) with the incremental flag 0 over 0,0 to the full screen
    // size, so the server sends all of the screen, not only changes.
    QByteArray zadanie(10, '\0');
    zadanie[0] = 3;
    qToBigEndian<quint16>(quint16(m_ekran.width()), zadanie.data() + 6);
    qToBigEndian<quint16>(quint16(m_ekran.height()), zadanie.data() + 8);
    wyslij(zadanie);
    QImage obraz(m_ekran, QImage::Format_RGB32);
    // Stays black wherever no rectangle arrives.
    obraz.fill(Qt::black);
    QByteArray b;
    // FramebufferUpdate is type 0, a padding byte, then the number of rectangles; any other first
    // message gives a null image.
    if (!czytaj(m_gniazdo, 4, b, koniec) || b[0] != 0)
        return {};
    const int prostokaty = qFromBigEndian<quint16>(b.constData() + 2);
    for (int i = 0; i < prostokaty; ++i) {
        // Each rectangle header is x, y, w, h and a signed 32-bit encoding that must be 0 (raw).
        // It is followed by h rows of w pixels at 4 bytes each, e.g. a 1280×1024 rectangle is 1024
        // reads of 5120 bytes.
        if (!czytaj(m_gniazdo, 12, b, koniec) || qFromBigEndian<qint32>(b.constData() + 8) != 0)
            return {};
        const int x = qFromBigEndian<quint16>(b.constData()), y = qFromBigEndian<quint16>(b.constData() + 2);
        const int w = qFromBigEndian<quint16>(b.constData() + 4), h = qFromBigEndian<quint16>(b.constData() + 6);
        for (int r = 0; r < h; ++r) {
            if (!czytaj(m_gniazdo, qint64(w) * 4, b, koniec))
                return {};
            // Every row is read so the stream stays aligned, but rows below the image are dropped
            // and a row is cut at the right edge.
            if (y + r < obraz.height())
                std::memcpy(obraz.scanLine(y + r) + x * 4, b.constData(), size_t(qMin(w, obraz.width() - x)) * 4);
        }
    }
    return obraz;
}

void sprawdzKoniecZKlawiatury(const QString &program, const QString &gotowy)
{
    // Each way is a list of (keysym, modifier) pairs, where 0 means no modifier.
    const QList<QList<std::pair<quint32, quint32>>> sposoby = {
        {{'k', ProgramPrzezVnc::Alt}, {ProgramPrzezVnc::Return, 0}},
        {{'b', ProgramPrzezVnc::Alt}, {'w', 0}, {ProgramPrzezVnc::Return, 0}},
    };
    for (const auto &klawisze : sposoby) {
        // A new data tree for each way, so what the first run leaves behind cannot affect the
        // second.
        DrzewoDanych drzewo;
        ProgramPrzezVnc p(program, drzewo.korzen());
        ASSERT_TRUE(p.polacz()) << "the program's screen did not come up";
        // Waits up to 200 × 50 ms = 10 s for the ready file, then 1.5 s more; the test does not
        // fail if the file never appears.
        for (int i = 0; i < 200 && !drzewo.istnieje(gotowy); ++i)
            QThread::msleep(50);
        QThread::msleep(1500);
        bool koniec = false;
        // Up to 4 tries of the whole sequence, each followed by up to 5 s for the program to exit.
        for (int proba = 0; proba < 4 && !koniec; ++proba) {
            for (const auto &[klawisz, modyfikator] : klawisze)
                modyfikator ? p.nacisnij(klawisz, {modyfikator}) : p.nacisnij(klawisz);
            koniec = p.czekajNaKoniec(5000);
            if (!koniec) // something went unseen: close whatever is open, then again
                p.nacisnij(ProgramPrzezVnc::Escape);
        }
        ASSERT_TRUE(koniec) << "the program is still running";
        EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.proces().exitCode(), 0);
    }
}
