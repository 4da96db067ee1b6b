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
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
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
    friend Wynik czytajWszystkie(const QString &, int, Rekordy &, Znacznik *, const Postep &);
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
    [[nodiscard]] Wynik odswiez(const QString &sciezka, int rozmiar, const Postep &postep = {});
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

// Replaces the file with the given bytes (one or more records), atomically and durably: a failure
// leaves the old file, and once this returns the new file and its name are on the disk (the file and
// its directory are synced). A sync the disk does not confirm is a failed write: the old file stays.
Wynik zastap(const QString &sciezka, const QByteArray &zawartosc);
// Replaces the file with the records, in order, then the cut tail `ogon` (see ogon()), atomically.
Wynik zastapRekordami(const QString &sciezka, const QList<QByteArray> &rekordy, const QByteArray &ogon = {});
// Whether the file holds exactly these bytes (false when it cannot be read).
bool zawiera(const QString &sciezka, QByteArrayView zawartosc);
// Replaces the content of a file that is only ever derived from others, in place and without waiting
// for the disk: a failure leaves what was written so far.
Wynik zapiszWprost(const QString &sciezka, QByteArrayView zawartosc);

// A file written piece by piece. Atomowo: written aside under a temporary name (see
// usunPozostalosci), synced, then renamed over the file and its directory synced; any failure, a
// failed sync included, or giving up, leaves the old file. Wprost: a file that is only ever derived
// from others is overwritten in place and cut to its new length at the end, without waiting for the
// disk. Every write reaches the system at once (in blocks gathered here), so a full disk is seen at the
// write that met it.
class Zapis {
public:
    enum Tryb { Atomowo, Wprost };
    Zapis(const QString &sciezka, Tryb tryb);
    ~Zapis();
    void dopisz(QByteArrayView bajty); // after a failure, nothing more is written
    // Writes what was given so far also over the file `cel`, in place (as Wprost), copied from this
    // file by the system where it can. Atomowo: this file is synced meanwhile (a failure is then
    // zakoncz's), so that zakoncz, after the last dopisz, only has it renamed in.
    [[nodiscard]] Wynik kopiujDo(const QString &cel);
    // Progress of a long writing: calosc is the number of bytes that will be written in all.
    void postep(const Postep &postep, qint64 calosc);
    [[nodiscard]] Wynik zakoncz();
    Zapis(const Zapis &) = delete;
    Zapis &operator=(const Zapis &) = delete;

private:
    friend Wynik kopiujWprost(const QString &, const QString &, qint64, const Znacznik *);
    struct Dane;
    std::unique_ptr<Dane> m_dane;
};

// Writes the first `dlugosc` bytes of `zrodlo` over `cel` in place, as Zapis::Wprost writes (a file
// only ever derived from others), copied by the system where it can. With `jakoTen`, nothing is written
// (an error) unless `zrodlo` is still that file (the same node) and holds `dlugosc` bytes.
Wynik kopiujWprost(const QString &zrodlo, const QString &cel, qint64 dlugosc, const Znacznik *jakoTen = nullptr);

// Number of whole records; a truncated tail does not count.
Wynik liczba(const QString &sciezka, int rozmiar, qint64 &ile);
// Record k (from 0); a file too short to hold it is an error.
Wynik czytaj(const QString &sciezka, int rozmiar, qint64 k, QByteArray &rekord);
// All whole records in file order, in one buffer; `odczytany` gets the stamp of the file read. A file
// that is read rather than mapped (a network share) reports its progress.
Wynik czytajWszystkie(const QString &sciezka, int rozmiar, Rekordy &rekordy, Znacznik *odczytany = nullptr,
                      const Postep &postep = {});
// Writes record k in place in an existing file, synced to the disk before it returns; a failure puts
// the old record back where it can. k equal to the record count appends (see dopisz).
Wynik zapisz(const QString &sciezka, int rozmiar, qint64 k, const QByteArray &rekord);
// Appends a record after the last whole record of an existing file, synced; a cut tail stays after
// it. The end is taken from the descriptor opened for it (not a size remembered by a share), the size
// is checked again after writing, and a failed append cuts the file back to what it was.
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
using TenSam = std::function<bool(QByteArrayView rekord)>;
// Over records already read.
qint64 odszukaj(const Rekordy &rekordy, qint64 k, const QByteArray &przeczytany, const TenSam &tenSam);
// Over the file (read only as far as needed); gdzie is the position or one of the two values above.
// naDysku, when given, gets the record found as the file holds it now: compared with przeczytany it
// tells whether another desk changed the entry since it was read.
Wynik odszukaj(const QString &sciezka, int rozmiar, qint64 k, const QByteArray &przeczytany, const TenSam &tenSam,
               qint64 &gdzie, QByteArray *naDysku = nullptr);

// Makes the names in the folder durable (a file renamed or made in it survives a power cut): 0, or the
// error number of a failure. A file system that cannot sync a folder keeps no such state: 0.
int synchronizujFolder(const QString &folder);

// Temporary files: every file the suite writes aside is named <file>.~<process>.<computer>.<XXXXXX>.
// Removes those in the data root and its folders that no live process owns: made on this computer by
// a process that no longer runs (one killed between writing aside and renaming). Another computer's
// are left to it. Also the <file>.<process>.<counter>.nowy of earlier versions, once an hour old and
// no process of theirs runs here (see plik.cpp). Gives the number removed.
int usunPozostalosci(const QString &korzen);
// Whether the name is one of those temporary names.
bool nazwaTymczasowa(const QString &nazwa);

// Text files: lines in Windows-1250, each ended by CR LF (a lone LF is accepted on reading).
// `najwyzejBajtow` >= 0 reads only the beginning of a file that may be of any length.
Wynik czytajLinie(const QString &sciezka, QStringList &linie, qint64 najwyzejBajtow = -1);
Wynik zapiszLinie(const QString &sciezka, const QStringList &linie);
QByteArray tekstDoBajtow(const QStringList &linie);

} // namespace plik
