#pragma once
// Record files (fixed-size records, no header) and Windows-1250 text files with CR LF.
// Paths are resolved with rozwiaz(); every operation opens, works and closes before it returns.
#include "common/wynik.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QFileDevice;

namespace plik {

// The failure of an operation on the file: its common cause in Polish, the device's own text as a detail.
Wynik blad(const QString &sciezka, const QFileDevice &f);

// What tells, without reading, whether a file is still the one read before: size, modification and
// status-change times, and the file itself (a replaced file is a new one).
struct Znacznik {
    qint64 rozmiar = -1;
    qint64 zmiana = 0; // modification time, ns
    qint64 stan = 0;   // status change time, ns
    quint64 wezel = 0;
    quint64 urzadzenie = 0;
    bool operator==(const Znacznik &) const = default;
};

// The whole records of a file, held in one buffer; record i is a view into it. A file on a local disk
// is mapped (the kernel's cache of it is the buffer), any other is read into memory. Copies share
// the buffer.
class Rekordy {
public:
    Rekordy() = default;
    Rekordy(QByteArray bajty, int rozmiar); // a trailing partial record does not count

    qsizetype size() const { return m_rozmiar > 0 ? qsizetype(m_dlugosc / m_rozmiar) : 0; }
    bool isEmpty() const { return size() == 0; }
    int rozmiarRekordu() const { return m_rozmiar; }
    QByteArrayView operator[](qsizetype i) const { return {m_dane + i * m_rozmiar, m_rozmiar}; }
    QByteArrayView bajty() const { return {m_dane, qsizetype(size()) * m_rozmiar}; } // whole records only
    QList<QByteArray> lista() const; // each record copied apart, for small files
    bool mapowane() const;
    // A mapped page vanished while it was read (the file was cut short, the disk failed): what was
    // read from it is zeros, and the reader reports a file error.
    bool uszkodzone() const;

private:
    friend Wynik czytajWszystkie(const QString &, int, Rekordy &, Znacznik *);
    struct Pamiec;
    std::shared_ptr<const Pamiec> m_pamiec;
    const char *m_dane = nullptr;
    qint64 m_dlugosc = 0;
    int m_rozmiar = 0;
};

// Time stamps of a file system may be as coarse as 2 s (FAT): a file changed less than this before it
// was read may change again without its stamp showing it.
constexpr qint64 ZiarnoCzasuNs = 2000000000;

// False when the file cannot be looked at (missing, no access).
bool znacznik(const QString &sciezka, Znacznik &z);
qint64 terazNs(); // the wall clock file times are taken from, ns

// The records of a file as last read, kept while the file on disk stays the same, so that building,
// filtering and sorting again reads nothing that has not changed. A mapping follows the file's own
// changes in place and is kept while the file keeps its size; a copy read into memory is kept while
// the whole stamp is unchanged and was already older than the time-stamp granularity when read (a
// change made within the same tick would leave the stamp as it was).
class PamiecRekordow {
public:
    [[nodiscard]] Wynik odswiez(const QString &sciezka, int rozmiar);
    const Rekordy &rekordy() const { return m_rekordy; }
    // The stamp the held records were read under.
    const Znacznik &znacznik() const { return m_znacznik; }
    void zapomnij() { *this = PamiecRekordow(); }

private:
    QString m_sciezka;
    Rekordy m_rekordy;
    Znacznik m_znacznik;
    bool m_pewne = false;
};

// Replaces the file with the given bytes (one or more records), atomically: a failure leaves the old file.
Wynik zastap(const QString &sciezka, const QByteArray &zawartosc);
// Replaces the file with the records, in order, atomically.
Wynik zastapRekordami(const QString &sciezka, const QList<QByteArray> &rekordy);
// Replaces the content of a file that is only ever derived from others, in place and without waiting
// for the disk: a failure leaves what was written so far.
Wynik zapiszWprost(const QString &sciezka, QByteArrayView zawartosc);

// A file written piece by piece. Atomowo: the file is replaced as a whole when the writing is ended,
// after one sync to the disk; a failure, or giving up, leaves the old file. Wprost: a file that is only
// ever derived from others is emptied and written in place, without waiting for the disk.
class Zapis {
public:
    enum Tryb { Atomowo, Wprost };
    Zapis(const QString &sciezka, Tryb tryb);
    ~Zapis();
    void dopisz(QByteArrayView bajty); // after a failure, nothing more is written
    [[nodiscard]] Wynik zakoncz();
    Zapis(const Zapis &) = delete;
    Zapis &operator=(const Zapis &) = delete;

private:
    struct Dane;
    std::unique_ptr<Dane> m_dane;
};

// Number of whole records; a truncated tail does not count.
Wynik liczba(const QString &sciezka, int rozmiar, qint64 &ile);
// Record k (from 0); a file too short to hold it is an error.
Wynik czytaj(const QString &sciezka, int rozmiar, qint64 k, QByteArray &rekord);
// All whole records in file order, in one buffer; `odczytany` gets the stamp of the file read.
Wynik czytajWszystkie(const QString &sciezka, int rozmiar, Rekordy &rekordy, Znacznik *odczytany = nullptr);
// Writes record k in place in an existing file (the file grows when k is its record count).
Wynik zapisz(const QString &sciezka, int rozmiar, qint64 k, const QByteArray &rekord);
// Appends a record at the record count of an existing file.
Wynik dopisz(const QString &sciezka, int rozmiar, const QByteArray &rekord);

// Creates the file with its default content when it is missing; an existing file is never touched.
Wynik utworzGdyBrak(const QString &sciezka, const QByteArray &domyslna);

// Text files: lines in Windows-1250, each ended by CR LF (a lone LF is accepted on reading).
// `najwyzejBajtow` >= 0 reads only the beginning of a file that may be of any length.
Wynik czytajLinie(const QString &sciezka, QStringList &linie, qint64 najwyzejBajtow = -1);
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
