#pragma once
// Record files (fixed-size records, no header) and Windows-1250 text files with CR LF.
// Paths are resolved with rozwiaz(); every operation opens, works and closes before it returns.
//
// A failure names what the disk did where that is known: a directory standing where the file belongs,
// a full disk, a read-only disk. A record file whose last record is cut short keeps that tail: it is
// never read as a record, and rewriting, appending and sorting carry it along at the end of the file.
#include "common/blokada_pliku.h"
#include "common/postep.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace plik {

// Replaces the file with the given bytes (one or more records), atomically and durably: a failure
// leaves the old file, and once this returns the new file and its name are on the disk (the file and
// its directory are synced).
Wynik zastap(const QString &sciezka, const QByteArray &zawartosc);
// Replaces the file with the records, in order, then the cut tail `ogon` (see ogon()), atomically.
Wynik zastapRekordami(const QString &sciezka, const QList<QByteArray> &rekordy, const QByteArray &ogon = {},
                      const Postep &postep = {});

// Number of whole records; a truncated tail does not count.
Wynik liczba(const QString &sciezka, int rozmiar, qint64 &ile);
// Record k (from 0); a file too short to hold it is an error.
Wynik czytaj(const QString &sciezka, int rozmiar, qint64 k, QByteArray &rekord);
// All whole records in file order, read in large blocks with progress.
Wynik czytajWszystkie(const QString &sciezka, int rozmiar, QList<QByteArray> &rekordy, const Postep &postep = {});
// Writes record k in place in an existing file; k equal to the record count appends (see dopisz).
Wynik zapisz(const QString &sciezka, int rozmiar, qint64 k, const QByteArray &rekord);
// Appends a record after the last whole record of an existing file; a cut tail stays after it.
Wynik dopisz(const QString &sciezka, int rozmiar, const QByteArray &rekord);

// The bytes after the last whole record: a last record cut short (empty for a whole file).
Wynik ogon(const QString &sciezka, int rozmiar, QByteArray &ogon);
// A file whose last record is cut short gives the error that says so (its whole records stay usable
// and the tail is kept); a whole file gives success.
Wynik sprawdzCalosc(const QString &sciezka, int rozmiar);

// Creates the file with its default content when it is missing, exclusively and under its lock: when
// another program or desk made it meanwhile, theirs stays and nothing is written. The new file appears
// whole (written aside, then linked in under its name). An existing file is never touched.
Wynik utworzGdyBrak(const QString &sciezka, const QByteArray &domyslna);
// The same, for a caller that already holds the file's lock.
Wynik utworzGdyBrakPodBlokada(const QString &sciezka, const QByteArray &domyslna);

// Finding again the record a change is meant for. A window read record k and shows it; by the time the
// change is written another desk may have sorted or deleted, so the change goes, under the file's lock,
// to: record k while it is still byte for byte what was read; otherwise the one record tenSam() accepts
// (the same stay identifier, or the identical record). None or several: nothing may be written.
constexpr qint64 Nieodnaleziony = -1;
constexpr qint64 Niejednoznaczny = -2;
using TenSam = std::function<bool(const QByteArray &rekord)>;
// Over records already read.
qint64 odszukaj(const QList<QByteArray> &rekordy, qint64 k, const QByteArray &przeczytany, const TenSam &tenSam);
// Over the file (read only as far as needed); gdzie is the position or one of the two values above.
Wynik odszukaj(const QString &sciezka, int rozmiar, qint64 k, const QByteArray &przeczytany, const TenSam &tenSam,
               qint64 &gdzie);

// Text files: lines in Windows-1250, each ended by CR LF (a lone LF is accepted on reading).
Wynik czytajLinie(const QString &sciezka, QStringList &linie);
Wynik zapiszLinie(const QString &sciezka, const QStringList &linie);
QByteArray tekstDoBajtow(const QStringList &linie);

} // namespace plik
