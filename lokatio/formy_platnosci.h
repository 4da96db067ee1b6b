#pragma once
// Payment forms: the text file \DANE\formyplatnosci.dat, one form per line, that feeds the combo
// "Forma płatności" of the stay form.
#include "common/wynik.h"

#include <QString>
#include <QStringList>

QStringList domyslneFormyPlatnosci(); // "Gotówka", "Przelew", "Karta"
// Creates the file with the three default lines when it is missing; an existing file is untouched.
[[nodiscard]] Wynik utworzFormyPlatnosciGdyBrak(const QString &korzen);
// Every line of the file (empty ones too) in the order the combo lists them: Polish order without
// regard to case, ties in file order.
[[nodiscard]] Wynik czytajFormyPlatnosci(const QString &korzen, QStringList &formy);
QStringList posortowaneFormy(QStringList formy);
