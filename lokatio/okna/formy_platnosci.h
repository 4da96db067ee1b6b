#pragma once
// Payment forms: the text file \DANE\formyplatnosci.dat (one form per line) that feeds the combo
// "Forma płatności" of the stay form, reloaded each time the combo gets the focus.
#include "lokatio/formy_platnosci.h"

#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;

// formaplatnosciEnter: the combo's list rebuilt from the file, every line (empty ones too), sorted;
// the combo keeps its text. A file error is shown and leaves the combo as it was.
bool wczytajFormyPlatnosci(QComboBox *combo, const QString &korzen);
// Makes the combo reload its list whenever it (or its edit) gets the focus.
void podlaczFormyPlatnosci(QComboBox *combo, std::function<QString()> korzen);
