#pragma once
// The run history file Admini/historia.dat (one 79-byte record): start date, start time and number of
// the last recorded run. The start of a run is taken when the main window is created and written back
// only when the user ends the program with "&Koniec".
#include "common/wynik.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace historia {
constexpr int Rozmiar = 79;
constexpr int PoleData = 0, PoleCzas = 16, PoleNumer = 32, Pojemnosc = 15;
// The short date format in force once the history is read ("dd/mm/yyyy" with the system's date
// separator) and the long time format.
QString tekstDaty(const QDate &data);
QString tekstCzasu(const QTime &czas);
} // namespace historia

class HistoriaUruchomien {
public:
    // PobierzDane: creates the file in `katalog` with zero bytes when missing, reads it and takes the
    // start values of this run (the run number is the stored one plus 1). Nothing is written back.
    // A file that cannot be made or read gives its error; the run then counts as run 1 and the file
    // is left as it is.
    Wynik pobierzDane(const QString &katalog, const QDateTime &teraz);
    // ZapiszUruchomienia: replaces the file with the record read, holding the start values of this run.
    // A file that could not be read at start is not rewritten.
    Wynik zapiszUruchomienia(const QString &katalog) const;

    QString data;   // start date text
    QString czas;   // start time text
    QString numer;  // run number text
    QByteArray bufor = QByteArray(historia::Rozmiar, '\0'); // the record as read
    bool odczytana = false; // the file was read at start

    static QString sciezkaPliku(const QString &katalog);
};
