#pragma once
// skrzyniak's command line, for scheduled copies; it runs without any window:
//   skrzyniak --kopia FOLDER [--zostaw N]          a copy of the data root (the current directory) into
//                                                  FOLDER, then, with --zostaw, only the newest N kept
//   skrzyniak --przywroc ARCHIWUM FOLDER [--nadpisz]  restores a copy (into a non-empty folder only
//                                                  with --nadpisz)
//   skrzyniak --lista FOLDER                       the copies in FOLDER, newest first
// Every copy made or listed is one line on the output: path, date and time, size in bytes, separated by
// tabs. Errors go to the error stream in Polish.
#include <QStringList>

class QTextStream;

namespace skrzyniak {

enum KodWyjscia { Sukces = 0, Niepowodzenie = 1, ZleArgumenty = 2 };

// True when the arguments (without the program name) ask for a command rather than the window: the
// first one begins with "--" (or is -h).
bool jestPoleceniem(const QStringList &argumenty);
// Runs the command in `katalogDanych`; returns the exit status.
int wykonajPolecenie(const QStringList &argumenty, const QString &katalogDanych, QTextStream &wyjscie,
                     QTextStream &bledy);

} // namespace skrzyniak
