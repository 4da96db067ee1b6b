#pragma once
// The data root: where a window finds the data tree, the network setting, the backup configuration
// and the today text.
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The network setting \Admini\siec.dat (403 bytes), always under the current directory.
struct UstawienieSieci {
    static constexpr int Rozmiar = 403;
    quint8 tryb = 1;   // 1 local, 2 network, other: neither path is used
    QString lokalna;   // capacity 200
    QString sieciowa;  // capacity 200
    QByteArray rekord; // as read

    QByteArray doBajtow() const;
    static UstawienieSieci zBajtow(const QByteArray &b);
};

// Local rule: the current directory (what a program is started in; its session keeps it).
QString korzenLokalny();
// The network setting's rule (steps 1 to 4): siec.dat under the local root is created when missing,
// then read; mode 1 gives the local path, 2 the network path, anything else the local root. On a
// failure korzen is the local root and u.tryb is 0.
[[nodiscard]] Wynik korzenZUstawienia(const QString &lokalny, QString &korzen, UstawienieSieci &u);
[[nodiscard]] inline Wynik korzenZUstawienia(QString &korzen, UstawienieSieci &u)
{
    return korzenZUstawienia(korzenLokalny(), korzen, u);
}
// The server check of network mode: the setting file can be opened under the network root.
bool serwerDostepny(const QString &korzen);
// Rewrites siec.dat under the local root in local mode, the rest of the record kept.
[[nodiscard]] Wynik przelaczNaTrybLokalny(const QString &lokalny, const UstawienieSieci &u);

// Writes skrzyniak_config.dat in the current directory (52 slots of 201 bytes).
Wynik zapiszKonfiguracjeKopii(const QString &R);

// Year-month-day with two-digit month and day: 2008-03-05.
QString tekstDzisiaj(const QDate &data);
