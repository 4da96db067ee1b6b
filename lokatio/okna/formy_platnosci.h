#pragma once
// Payment forms: the text file \DANE\formyplatnosci.dat (one form per line) that feeds the combo
// "Forma płatności" of the stay form, reloaded each time the combo gets the focus.
#include "common/wynik.h"

#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;

QString sciezkaFormPlatnosci(const QString &korzen); // korzen + "\DANE\formyplatnosci.dat"
QStringList domyslneFormyPlatnosci();               // "Gotówka", "Przelew", "Karta"
// Creates the file with the three default lines when it is missing; an existing file is untouched.
Wynik utworzFormyPlatnosciGdyBrak(const QString &korzen);

// The lines as the sorted combo lists them: Polish order without regard to case, ties in file order.
QStringList posortowaneFormy(QStringList formy);

// formaplatnosciEnter: the combo's list rebuilt from the file, every line (empty ones too), sorted;
// the combo keeps its text. A file error is shown and leaves the combo as it was.
bool wczytajFormyPlatnosci(QComboBox *combo, const QString &korzen);
// Makes the combo reload its list whenever it (or its edit) gets the focus.
void podlaczFormyPlatnosci(QComboBox *combo, std::function<QString()> korzen);
