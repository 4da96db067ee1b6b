#pragma once
// Calendar feeds in iCalendar (RFC 5545), read and written with libical.
//
// Export: for each apartment the nights it is held (reservations that are not cancelled and stays of
// lokatio's current base), from today on, as all-day events "Zajęte" in \KALENDOR\KANALY\<apartment>.ics,
// for booking portals to read. The feeds carry no guest's data.
//
// Import: a portal's file is read whole and checked before anything is taken from it. Refused, with a
// Polish message and nothing imported: a file above 2 MB, one that is not an iCalendar calendar or that
// libical finds errors in, components nested deeper than a calendar's events and alarms, more than 5000
// events, and a recurrence that never ends or gives more than 1000 nights' events in all.
#include "common/wynik.h"
#include "kalendor/rezerwacja.h"
#include "kalendor/terminarz.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace kalendor {

constexpr qint64 NajwiekszyKalendarz = 2 * 1024 * 1024;
constexpr int NajwiecejZdarzen = 5000;
constexpr int NajwiecejPowtorzen = 1000;

// One busy period of a portal's calendar: all-day dates, the departure day free.
struct Zdarzenie {
    QString uid; // the event's UID, with the day of an occurrence of a recurring one
    QString opis;
    QDate od, doDnia;
};

// The events of an iCalendar text; a refusal gives the reason as the result's cause (nothing is
// returned then). nazwa names the file in the message.
[[nodiscard]] Wynik czytajKalendarz(const QByteArray &tekst, const QString &nazwa, QList<Zdarzenie> &zdarzenia);
// The same from a file, read only up to the size limit.
[[nodiscard]] Wynik czytajPlikKalendarza(const QString &sciezka, QList<Zdarzenie> &zdarzenia);

// Tentative reservations of the apartment from a portal's events; events that end before `dzis` are
// left out (miniete tells how many).
QList<Rezerwacja> rezerwacjeZImportu(const QList<Zdarzenie> &zdarzenia, const QString &apartament,
                                     const QString &nazwaPliku, const QDate &dzis, int &miniete);

// The feed of one apartment as iCalendar text (UTF-8, CR LF).
QByteArray kalendarzApartamentu(const Terminarz &t, const QString &apartament, const QDate &od);
// The feed's file name: the apartment with letters and digits only ("Poddasze A/2" -> "Poddasze_A_2.ics").
QString plikKanalu(const QString &apartament);
// Writes the feed of every apartment into \KALENDOR\KANALY\; zapisane: the files written.
[[nodiscard]] Wynik eksportujKanaly(const Terminarz &t, const QDate &od, QStringList &zapisane);

} // namespace kalendor
