#pragma once
// The apartment list of the calendar: \KALENDOR\apartamenty.dat, fixed records of 128 bytes (layout in
// apartamenty.cpp and the README), shown in the order of their `kolejnosc` (equal ones in file order).
// Every change is made under the file's lock on the list as it is on disk, and the whole list is
// replaced atomically; a change that meets a damaged list is refused and the list is left as it is.
#include "common/wynik.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace kalendor {

struct Apartament {
    QString numer;      // number or name, up to 10 characters: the key the reservations and stays use
    qint32 lozka = 0;   // beds
    qint32 kolejnosc = 0;
    QString uwagi;      // a note, up to 100 characters
    QByteArray bajty;   // the record as read; empty for a new one
    bool operator==(const Apartament &) const = default;
};

namespace rekordApartamentu {
constexpr int Rozmiar = 128;
constexpr int Numer = 0, PojemnoscNumeru = 10;
constexpr int Lozka = 12, Kolejnosc = 16;
constexpr int Uwagi = 20, PojemnoscUwag = 100;
} // namespace rekordApartamentu

QByteArray doRekordu(const Apartament &a);
Apartament apartamentZRekordu(QByteArrayView b);
// What is wrong with a stored record (empty when nothing).
QString usterkaApartamentu(QByteArrayView b);
// What is wrong with an apartment before it is saved (Polish, for the user), empty when nothing.
QString usterkaNowegoApartamentu(const Apartament &a);

// The apartments of lokatio's current base of stays (free entries too), each once, in the base's order.
QStringList apartamentyZPobytow(const QString &korzen);

class PlikApartamentow {
public:
    explicit PlikApartamentow(QString korzen) : m_korzen(std::move(korzen)) {}
    QString sciezka() const;
    bool istnieje() const;

    // The list in the order shown. A damaged list: the error names the file and its damaged records
    // (the sound ones are listed).
    [[nodiscard]] Wynik czytaj(QList<Apartament> &lista) const;
    // Made when missing, holding these apartments in this order (another desk's list, made meanwhile,
    // is kept).
    [[nodiscard]] Wynik utworz(const QStringList &numery) const;

    // Changes; odmowa is the Polish reason when nothing was written (a number already used, the
    // apartment changed or removed on another desk, reservations still held by it).
    [[nodiscard]] Wynik dodaj(const Apartament &a, QString &odmowa) const;
    [[nodiscard]] Wynik zmien(const Apartament &przeczytany, const Apartament &nowy, QString &odmowa) const;
    [[nodiscard]] Wynik usun(const Apartament &przeczytany, QString &odmowa) const;
    // One place up (kierunek -1) or down (+1) in the order shown.
    [[nodiscard]] Wynik przesun(const Apartament &przeczytany, int kierunek, QString &odmowa) const;

private:
    QString m_korzen;
};

} // namespace kalendor
