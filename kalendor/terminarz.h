#pragma once
// The calendar as the plan shows it: the apartment list, the reservations and the stays of lokatio's
// current base, read from their files and read again only when a file changed (size, times, inode). The
// reservations stay in the file's own buffer (mapped where the disk allows it); what the plan needs to
// place them is an index of a few numbers per reservation, sorted by arrival. At the start only the
// reservations of the month shown are read, found through the month index (indeks_miesiecy.h).
#include "common/plik.h"
#include "common/wynik.h"
#include "kalendor/apartamenty.h"
#include "kalendor/rezerwacja.h"
#include "kalendor/rezerwacje.h"

#include <QHash>
#include <QList>
#include <optional>
#include <vector>

namespace kalendor {

// One bar of the plan: a reservation or a stay in an apartment's row, over the nights [od, do).
struct Pasek {
    enum class Rodzaj : quint8 { Rezerwacja, Pobyt };
    Rodzaj rodzaj = Rodzaj::Rezerwacja;
    Status status = Status::Wstepna; // of a reservation
    int wiersz = 0;                  // the apartment's place in the list
    qint64 od = 0, doDnia = 0;       // Julian days
    qint32 numer = 0;                // reservation number; 0 for a stay
    qsizetype pozycja = 0;           // record of the reservations read, or the stay in pobyty()
};

class Terminarz {
public:
    explicit Terminarz(QString korzen);
    const QString &korzen() const { return m_korzen; }

    // Reads again every file that changed since the last look; zmiana tells whether any did. A damaged or
    // unreadable file gives its error (each change of it once); what could be read is shown.
    [[nodiscard]] Wynik odswiez(bool &zmiana);
    // The start: as odswiez(), but of the reservations only those holding a night of [od, doDnia), when
    // the month index fits the file (otherwise the whole file). The next odswiez() reads the whole file.
    [[nodiscard]] Wynik odswiezOkres(qint64 od, qint64 doDnia, bool &zmiana);
    // Only the reservations of a period are held (after odswiezOkres(), until the next odswiez()): the
    // bars of that period are all the model may be asked for.
    bool czesciowy() const { return m_czesciowy; }
    // Forgets what was read: the next odswiez() reads everything.
    void zapomnij();

    const QList<Apartament> &apartamenty() const { return m_apartamenty; }
    int wiersz(const QString &apartament) const; // -1 when not on the list
    const QList<Pobyt> &pobyty() const { return m_pobyty; }
    // The stay is a reservation checked in: its reservation shows it.
    bool pobytRezerwacji(qsizetype pobyt) const;
    qsizetype liczbaRezerwacji() const { return qsizetype(m_indeks.size()); }
    // Every field of every reservation read: the reading itself looks only at the fields the plan places
    // bars by. A damaged file is told once, and then it is read only.
    [[nodiscard]] Wynik sprawdzRekordy();
    // The reservations file could not be read whole or holds damaged records: nothing may be changed.
    bool tylkoDoOdczytu() const { return m_tylkoDoOdczytu; }

    // The bars that hold a night in [od, do), reservations before stays; cancelled ones only when asked.
    // A stay that is a reservation checked in is shown by its reservation.
    std::vector<Pasek> paski(qint64 od, qint64 doDnia, bool zAnulowanymi) const;
    Rezerwacja rezerwacja(const Pasek &p) const;
    std::optional<Rezerwacja> rezerwacja(qint32 numer) const;
    QString opis(const Pasek &p) const; // the guest's name on the bar
    // Every sound reservation, by arrival, for the printouts, the feeds and the occupancy (fn gets the record).
    template <class Fn> void dlaKazdej(Fn &&fn) const
    {
        for (const Wpis &w : m_indeks)
            fn(rekordy()[w.pozycja]);
    }

private:
    struct Wpis {
        qint64 od, doDnia;
        qsizetype pozycja;
        qint32 numer;
        qint32 wiersz; // -1: an apartment not on the list
        Status status;
    };
    int zbudujIndeks(); // the number of damaged records
    Wynik odswiez(bool &zmiana, const std::pair<qint64, qint64> *okres);
    // Through the month index, only the records of [od, doDnia) into m_czesc; false when the index does
    // not fit the file or a record cannot be read.
    bool czytajOkres(const QString &sciezka, const plik::Znacznik &z, qint64 od, qint64 doDnia);
    void zapiszIndeksMiesiecy(const plik::Znacznik &z); // when the one on disk does not fit the file
    const plik::Rekordy &rekordy() const { return m_czesciowy ? m_czesc : m_rekordy.rekordy(); }

    QString m_korzen;
    QList<Apartament> m_apartamenty;
    QHash<QString, int> m_wiersze; // apartment key -> row
    QList<Pobyt> m_pobyty;
    std::vector<qsizetype> m_pobytyUkryte; // stays shown by their reservation
    plik::PamiecRekordow m_rekordy;
    plik::Rekordy m_czesc;   // the reservations of the period read at the start, in the file's order
    bool m_czesciowy = false;
    plik::Znacznik m_znacznikIndeksu; // of the file the month index on disk was found or written for
    std::vector<Wpis> m_indeks; // sorted by arrival
    qint64 m_najdluzsza = 0;    // the most nights of one reservation: how far back a bar can start
    plik::Znacznik m_znacznikApartamentow, m_znacznikRezerwacji, m_znacznikPobytow;
    bool m_tylkoDoOdczytu = false;
    bool m_sprawdzone = false;
};

} // namespace kalendor
