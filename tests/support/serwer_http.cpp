#include "serwer_http.h"

#include <QTcpSocket>

SerwerHttp::SerwerHttp()
{
    // Without a port, listen uses 0, so the system picks one; adres() reads it back.
    m_serwer.listen(QHostAddress::LocalHost);
    QObject::connect(&m_serwer, &QTcpServer::newConnection, &m_serwer, [this] {
        while (QTcpSocket *gniazdo = m_serwer.nextPendingConnection()) {
            auto *zapytanie = new QByteArray;
            QObject::connect(gniazdo, &QObject::destroyed, [zapytanie] { delete zapytanie; });
            QObject::connect(gniazdo, &QTcpSocket::disconnected, gniazdo, &QObject::deleteLater);
            QObject::connect(gniazdo, &QTcpSocket::readyRead, gniazdo, [this, gniazdo, zapytanie] {
                *zapytanie += gniazdo->readAll();
                // Only the end of the header is looked for, so a body is never waited for; a
                // request split over several reads is answered once the blank line arrives.
                if (!zapytanie->contains("\r\n\r\n"))
                    return;
                // Counted before the silence check, so requests are still counted under milcz().
                ++zapytania;
                if (m_milczy)
                    return;
                // Any status other than 200 is labelled Not Found.
                const QByteArray powod = m_status == 200 ? "OK" : "Not Found";
                gniazdo->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + powod +
                               "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(m_tresc.size()) +
                               "\r\nConnection: close\r\n\r\n" + m_tresc);
                gniazdo->disconnectFromHost();
            });
        }
    });
}

QUrl SerwerHttp::adres() const
{
    // The path is fixed; the server answers any path the same way.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/28.txt").arg(m_serwer.serverPort()));
}

void SerwerHttp::odpowiadaj(int status, const QByteArray &tresc)
{
    m_status = status;
    m_tresc = tresc;
    // Setting a reply also ends silence.
    m_milczy = false;
}

void SerwerHttp::milcz() { m_milczy = true; }
