#pragma once
// A tiny HTTP server on 127.0.0.1 for the update check: every request gets the reply set last, or no
// reply at all.
#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

class SerwerHttp {
public:
    SerwerHttp(); // listens on a free port
    QUrl adres() const;
    void odpowiadaj(int status, const QByteArray &tresc);
    void milcz(); // takes the connection and never answers
    int zapytania = 0;

private:
    QTcpServer m_serwer;
    int m_status = 200;
    QByteArray m_tresc;
    bool m_milczy = false;
};
