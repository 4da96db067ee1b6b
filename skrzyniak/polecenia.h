#pragma once
// skrzyniak's command line, for scheduled copies; it runs without any window:
//   skrzyniak [--dane FOLDER]                      the window, on the data root FOLDER (by default the
//                                                  current directory)
//   skrzyniak [--dane FOLDER] --kopia FOLDER [--zostaw N] [--haslo-z-pliku PLIK]
//                                                  a copy of the data root into FOLDER, then, with
//                                                  --zostaw, only the newest N copies of this data root
//                                                  kept; with a passphrase file, encrypted
//   skrzyniak --przywroc ARCHIWUM FOLDER [--nadpisz] [--haslo-z-pliku PLIK]
//                                                  restores a copy (into a non-empty folder only with
//                                                  --nadpisz)
//   skrzyniak --lista FOLDER                       the copies in FOLDER, newest first
// Every copy made or listed is one line on the output: path, date and time, size in bytes, separated by
// tabs. Errors and notices go to the error stream in Polish.
#include "common/wynik.h"

#include <QStringList>

class QTextStream;

namespace skrzyniak {

enum KodWyjscia { Sukces = 0, Niepowodzenie = 1, ZleArgumenty = 2 };

// True when the arguments (without the program name) ask for a command rather than the window: the
// first one begins with "--" (or is -h) and is not only --dane FOLDER.
bool jestPoleceniem(const QStringList &argumenty);
// The data root the arguments name with --dane, else `biezacy`.
QString folderDanych(const QStringList &argumenty, const QString &biezacy);
// Runs the command on the data root `katalogDanych` (the current directory, unless --dane names
// another); returns the exit status.
int wykonajPolecenie(const QStringList &argumenty, const QString &katalogDanych, QTextStream &wyjscie,
                     QTextStream &bledy);

// The passphrase of encrypted copies from a file given for a scheduled copy: its first line. A file
// that other users may read (mode other than 0600 or 0400) is refused, the passphrase in it being no
// longer a secret.
[[nodiscard]] Wynik czytajHaslo(const QString &plik, QString &haslo);

} // namespace skrzyniak
