#pragma once
// What each program shows for the manual: its windows opened on the sample data root and the controls
// used as a receptionist or a waiter would, one picture per state the chapters describe.
#include "podrecznik/okna/zdjecia.h"

#include <QStringList>

namespace podrecznik {

// The programs' sessions, each run in a process of its own; the names are those of --program.
QStringList scenariusze();
// Runs the named session; false when there is no such name.
bool uruchomScenariusz(const QString &nazwa, Zdjecia &z);

} // namespace podrecznik
