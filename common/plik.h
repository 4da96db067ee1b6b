#pragma once
// Record files (fixed-size records, no header) and Windows-1250 text files with CR LF.
// Paths are resolved with rozwiaz(); every operation opens, works and closes before it returns.
#include "common/wynik.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QFileDevice;

namespace plik {

// The failure of an operation on the file: its common cause in Polish, the device's own text as a detail.
Wynik blad(const QString &sciezka, const QFileDevice &f);

// Replaces the file with the given bytes (one or more records), atomically: a failure leaves the old file.
Wynik zastap(const QString &sciezka, const QByteArray &zawartosc);
// Replaces the file with the records, in order, atomically.
Wynik zastapRekordami(const QString &sciezka, const QList<QByteArray> &rekordy);

// Number of whole records; a truncated tail does not count.
Wynik liczba(const QString &sciezka, int rozmiar, qint64 &ile);
// Record k (from 0); a file too short to hold it is an error.
Wynik czytaj(const QString &sciezka, int rozmiar, qint64 k, QByteArray &rekord);
// All whole records in file order.
Wynik czytajWszystkie(const QString &sciezka, int rozmiar, QList<QByteArray> &rekordy);
// Writes record k in place in an existing file (the file grows when k is its record count).
Wynik zapisz(const QString &sciezka, int rozmiar, qint64 k, const QByteArray &rekord);
// Appends a record at the record count of an existing file.
Wynik dopisz(const QString &sciezka, int rozmiar, const QByteArray &rekord);

// Creates the file with its default content when it is missing; an existing file is never touched.
Wynik utworzGdyBrak(const QString &sciezka, const QByteArray &domyslna);

// Text files: lines in Windows-1250, each ended by CR LF (a lone LF is accepted on reading).
Wynik czytajLinie(const QString &sciezka, QStringList &linie);
Wynik zapiszLinie(const QString &sciezka, const QStringList &linie);
QByteArray tekstDoBajtow(const QStringList &linie);

} // namespace plik

// An exclusive lock between processes and desktops on a file that is replaced as a whole
// (a lock file beside it, named <file>.lck). Blocks until taken or the wait runs out.
class BlokadaPliku {
public:
    explicit BlokadaPliku(const QString &sciezka, int czekajMs = 10000);
    ~BlokadaPliku();
    bool wziete() const { return m_wziete; }
    // Not taken because another program holds it (rather than because it cannot be made there at all).
    bool zajeta() const { return m_zajeta; }
    // The file error of a lock not taken: held by another program, or not possible at all there.
    Wynik blad(const QString &sciezka) const;
    BlokadaPliku(const BlokadaPliku &) = delete;
    BlokadaPliku &operator=(const BlokadaPliku &) = delete;

private:
    struct Dane;
    Dane *m_dane;
    bool m_wziete = false;
    bool m_zajeta = false; // held by another program (not a missing directory or no access)
};
