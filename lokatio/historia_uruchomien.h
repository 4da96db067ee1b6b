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

// What the file holds: the last recorded run.
struct Zapis {
    QString data;
    QString czas;
    QString numer;
};
// Reads the file in `katalog`, creating it with zero bytes when missing.
[[nodiscard]] Wynik czytaj(const QString &katalog, Zapis &zapis);
} // namespace historia

class HistoriaUruchomien {
public:
    // PobierzDane: creates the file in `katalog` with zero bytes when missing, reads it and takes the
    // start values of this run (the run number is the stored one plus 1). Nothing is written back.
    [[nodiscard]] Wynik pobierzDane(const QString &katalog, const QDateTime &teraz);
    // ZapiszUruchomienia: replaces the file with the record read, holding the start values of this run.
    [[nodiscard]] Wynik zapiszUruchomienia(const QString &katalog) const;
    // Erases the history: deletes the file (a file that cannot be deleted is passed over) and takes the
    // start of the run again, so this run becomes run 1.
    [[nodiscard]] Wynik wyzeruj(const QString &katalog, const QDateTime &teraz);

    QString data;   // start date text
    QString czas;   // start time text
    QString numer;  // run number text
    QByteArray bufor = QByteArray(historia::Rozmiar, '\0'); // the record as read

    static QString sciezkaPliku(const QString &katalog);
};

// The version file Admini/wer.dat (one 11-byte record: a short text field of capacity 10) holding the
// installed program version.
namespace wersja {
constexpr int Rozmiar = 11, Pojemnosc = 10;
QString sciezkaPliku(const QString &katalog);
bool istnieje(const QString &katalog);
// A start of the program creates it with the version of this build when it is missing.
[[nodiscard]] Wynik utworzGdyBrak(const QString &katalog);
[[nodiscard]] Wynik czytaj(const QString &katalog, QString &tekst);
} // namespace wersja
