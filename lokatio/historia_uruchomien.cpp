/*
 * Reads and writes the 79-byte run-history record and the version record. pobierzDane reads the
 * record into bufor and works out this run's date, time and number. zapiszUruchomienia writes
 * those three fields into a copy of bufor, keeping its other bytes, and replaces the file. wyzeruj
 * deletes the file and calls pobierzDane again. Calling zapiszUruchomienia before pobierzDane
 * writes empty fields into a zeroed record.
 */
#include "lokatio/historia_uruchomien.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"
#include "common/zegar.h"
#include "ustawienia_budowy.h"

#include <QFile>

namespace {
// The record of the file in `katalog`, which is created with zero bytes when missing.
Wynik czytajRekord(const QString &katalog, QByteArray &rekord)
{
    const QString plikHistorii = HistoriaUruchomien::sciezkaPliku(katalog);
    // Creating the file zeroed lets a first run read it like any other; then one record is read
    // from offset 0.
    if (Wynik w = plik::utworzGdyBrak(plikHistorii, QByteArray(historia::Rozmiar, '\0')); !w)
        return w;
    return plik::czytaj(plikHistorii, historia::Rozmiar, 0, rekord);
}
} // namespace

QString historia::tekstDaty(const QDate &data)
{
    // Day and month padded to two digits, separated by dashes.
    return data.toString(QStringLiteral("dd-MM-yyyy"));
}

QString historia::tekstCzasu(const QTime &czas)
{
    return ::tekstCzasu(czas);
}

Wynik historia::czytaj(const QString &katalog, Zapis &zapis)
{
    QByteArray rekord;
    if (Wynik w = czytajRekord(katalog, rekord); !w)
        return w;
    zapis.data = czytajPole(rekord, PoleData, Pojemnosc);
    zapis.czas = czytajPole(rekord, PoleCzas, Pojemnosc);
    zapis.numer = czytajPole(rekord, PoleNumer, Pojemnosc);
    return Wynik::sukces();
}

QString HistoriaUruchomien::sciezkaPliku(const QString &katalog)
{
    return sciezka(katalog, QStringLiteral("/Admini/historia.dat"));
}

Wynik HistoriaUruchomien::pobierzDane(const QString &katalog, const QDateTime &teraz)
{
    QByteArray rekord;
    if (Wynik w = czytajRekord(katalog, rekord); !w)
        return w;
    bufor = rekord;
    data = historia::tekstDaty(teraz.date());
    czas = historia::tekstCzasu(teraz.time());
    bool ok = false;
    // The stored text is trimmed; an empty or non-numeric field, as in a fresh zeroed file, counts
    // as 0, so "41" gives "42" and a new file gives "1".
    const qint64 dotad = czytajPole(bufor, historia::PoleNumer, historia::Pojemnosc).trimmed().toLongLong(&ok);
    numer = QString::number((ok ? dotad : 0) + 1);
    return Wynik::sukces();
}

Wynik HistoriaUruchomien::zapiszUruchomienia(const QString &katalog) const
{
    QByteArray rekord = bufor;
    // bufor is padded to a full record in case it holds fewer bytes, so every field offset fits.
    if (rekord.size() < historia::Rozmiar)
        rekord.append(historia::Rozmiar - rekord.size(), '\0');
    wpiszPole(rekord, historia::PoleData, historia::Pojemnosc, data);
    wpiszPole(rekord, historia::PoleCzas, historia::Pojemnosc, czas);
    wpiszPole(rekord, historia::PoleNumer, historia::Pojemnosc, numer);
    return plik::zastap(sciezkaPliku(katalog), rekord);
}

Wynik HistoriaUruchomien::wyzeruj(const QString &katalog, const QDateTime &teraz)
{
    // The result of the removal is ignored. pobierzDane then recreates a zeroed file, so this run
    // becomes 1; nothing is written until zapiszUruchomienia.
    QFile::remove(sciezkaPliku(katalog));
    return pobierzDane(katalog, teraz);
}

QString wersja::sciezkaPliku(const QString &katalog)
{
    return sciezka(katalog, QStringLiteral("\\Admini\\wer.dat"));
}

bool wersja::istnieje(const QString &katalog) { return ::istnieje(sciezkaPliku(katalog)); }

Wynik wersja::utworzGdyBrak(const QString &katalog)
{
    QByteArray rekord(Rozmiar, '\0');
    // The build's version fills the only field; an existing file keeps its stored version.
    wpiszPole(rekord, 0, Pojemnosc, budowa::wersja());
    return plik::utworzGdyBrak(sciezkaPliku(katalog), rekord);
}

Wynik wersja::czytaj(const QString &katalog, QString &tekst)
{
    QByteArray rekord;
    if (Wynik w = plik::czytaj(sciezkaPliku(katalog), Rozmiar, 0, rekord); !w)
        return w;
    tekst = czytajPole(rekord, 0, Pojemnosc);
    return Wynik::sukces();
}
