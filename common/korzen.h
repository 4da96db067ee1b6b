#pragma once
// The data root: where a window finds the data tree, the network setting, the backup configuration
// and the today text.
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

    QByteArray bajty() const;
    static UstawienieSieci zBajtow(const QByteArray &b);
};

// Local rule: the current directory.
QString korzenLokalny();
// Quiet rule: the network setting without the server check (creates siec.dat when missing).
QString korzenCichy();
// Checked rule: in network mode an unreachable server asks whether to switch to local mode; either
// answer ends the program (false: the caller ends at once; the dialogs have been shown).
bool korzenSprawdzony(QString &korzen);

// Writes skrzyniak_config.dat in the current directory (52 slots of 201 bytes).
Wynik zapiszKonfiguracjeKopii(const QString &R);

// Year-month-day with two-digit month and day: 2008-03-05.
QString tekstDzisiaj(const QDate &data);
