#include "lokatio/historia_uruchomien.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <limits>

QString historia::tekstDaty(const QDate &data)
{
    return data.toString(QStringLiteral("dd-MM-yyyy"));
}

QString historia::tekstCzasu(const QTime &czas)
{
    return czas.toString(QStringLiteral("HH:mm:ss"));
}

QString HistoriaUruchomien::sciezkaPliku(const QString &katalog)
{
    return sciezka(katalog, QStringLiteral("/Admini/historia.dat"));
}

Wynik HistoriaUruchomien::pobierzDane(const QString &katalog, const QDateTime &teraz)
{
    const QString plikHistorii = sciezkaPliku(katalog);
    data = historia::tekstDaty(teraz.date());
    czas = historia::tekstCzasu(teraz.time());
    numer = QStringLiteral("1");
    odczytana = false;
    if (Wynik w = plik::utworzGdyBrak(plikHistorii, QByteArray(historia::Rozmiar, '\0')); !w)
        return w;
    QByteArray rekord;
    if (Wynik w = plik::czytaj(plikHistorii, historia::Rozmiar, 0, rekord); !w)
        return w;
    bufor = rekord;
    odczytana = true;
    bool ok = false;
    const qint64 dotad = czytajPole(bufor, historia::PoleNumer, historia::Pojemnosc).trimmed().toLongLong(&ok);
    // A number that cannot be counted on (damaged, negative or at the top of the range) starts again at 1.
    numer = QString::number(ok && dotad >= 0 && dotad < std::numeric_limits<qint64>::max() ? dotad + 1 : 1);
    return Wynik::sukces();
}

Wynik HistoriaUruchomien::zapiszUruchomienia(const QString &katalog) const
{
    if (!odczytana)
        return Wynik::sukces();
    QByteArray rekord = bufor;
    if (rekord.size() < historia::Rozmiar)
        rekord.append(historia::Rozmiar - rekord.size(), '\0');
    wpiszPole(rekord, historia::PoleData, historia::Pojemnosc, data);
    wpiszPole(rekord, historia::PoleCzas, historia::Pojemnosc, czas);
    wpiszPole(rekord, historia::PoleNumer, historia::Pojemnosc, numer);
    return plik::zastap(sciezkaPliku(katalog), rekord);
}
