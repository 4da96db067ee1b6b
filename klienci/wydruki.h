#pragma once
// Printouts of the guest base: the list as a landscape table and a guest's card, on the page model;
// the card also as a Windows-1250 text file. The texts of a card are the seven form texts in field order
// (RekordGoscia::Pole), taken as typed.
#include "common/czcionki.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class Drukarka;

namespace klienci {

// The list printout from the records of the list file, in the print font: 25 rows a page, title and
// header row on the first page only.
void drukujListe(Drukarka &d, const QList<QByteArray> &rekordy, const CzcionkaDruku &czcionka);
// The card: name line in bold, then the five captioned lines.
void drukujKarte(Drukarka &d, const QStringList &teksty, const CzcionkaDruku &czcionka);
// The seven lines of the card text file.
QStringList linieKarty(const QStringList &teksty);
// Replaces the file with the card's lines (CR LF, Windows-1250).
Wynik zapiszKarte(const QString &sciezka, const QStringList &teksty);

} // namespace klienci
