#pragma once
// The kitchen's guest list: one line per stay record of the current base, then the ten outside guests,
// and the ledger key each line stands for.
//
// A stay line is 120 characters: apartament, a space, nazwisko, a space, imie (at most 72 characters
// together), spaces up to character 100, then from character 101 the record's position in the base
// (counted from 1), then spaces. Only the names are meant to be seen; the position finds the record
// again when the guest is chosen. The outside guests are "01 gość z zewnątrz" ... "10 gość z zewnątrz",
// keyed "1a" ... "10a".
#include "common/plik.h"
#include "common/rekord_pobytu.h"
#include "common/wynik.h"

#include <QList>
#include <QStringList>

namespace kuchnia {

constexpr int DlugoscLinii = 120;
constexpr int DlugoscNazwiska = 72;  // apartament, nazwisko and imie with their spaces
constexpr int KolumnaPozycji = 100;  // character 101, counted from 0
constexpr int LiczbaGosciZZewnatrz = 10;

QString liniaPobytu(const RekordPobytu &r, int pozycja);
QString liniaGosciaZZewnatrz(int numer); // 1 to 10
// The stays in file order, then the ten outside guests.
QStringList listaGosci(const QList<RekordPobytu> &pobyty);
// Who each line of listaGosci stands for, line by line: the stay identifier of a stay, "1a" ... "10a"
// for an outside guest. A choice is kept by it when the list is built again.
QStringList kluczeGosci(const QList<RekordPobytu> &pobyty);

// Whether the line is one of the ten outside-guest entries (a stay whose names contain "gość" is not).
bool goscZZewnatrz(const QString &linia);
// "1a" ... "10a" for an outside guest, empty for any other line.
QString kluczGosciaZZewnatrz(const QString &linia);
// The position in the base that a stay line carries in characters 101 to 110 (its digits), 0 if none.
int pozycjaPobytu(const QString &linia);
// The part of a line meant to be seen (and read out): the names without the position.
QString widocznaCzesc(const QString &linia);

// The current base \DANE\umowy_n.dat, created when missing (one record, identifier "1"), read whole. A
// file that is not a whole number of 819-byte records is an error, and nothing is read from it.
// odczytany: the stamp of the file read.
[[nodiscard]] Wynik czytajBiezacaBaze(const QString &korzen, QList<RekordPobytu> &pobyty,
                                      plik::Znacznik *odczytany = nullptr);
QString sciezkaBiezacejBazy(const QString &korzen);

} // namespace kuchnia
