#pragma once
// The reservations file \KALENDOR\rezerwacje.dat and the rule that no apartment is let twice for one
// night: two reservations, or a reservation and a stay of lokatio's current base, that share a night in
// one apartment are refused. Stays are [arrival, departure): a departure day is the next arrival day.
//
// Every change runs under the file's lock (rezerwacje.dat.lck) on the file as it is on disk at that
// moment: the overlap check and the write are one step, so two desks booking the same night get one
// reservation between them. A change of a reservation is written only while its record is still byte
// for byte what the window read. A damaged file (a cut record, a length byte beyond its field, a status
// that does not exist, a date that is not one) is never written: every change is refused with a message
// that names the file and the damaged records.
#include "common/plik.h"
#include "common/wynik.h"
#include "kalendor/rezerwacja.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kalendor {

// A stay of lokatio's current base, as the calendar shows it: an entry with a guest (a surname) and dates
// whose departure comes after the arrival. An entry without them holds no nights here.
struct Pobyt {
    QString id;
    QString apartament;
    QString gosc; // "Nowak Jan"
    QDate przyjazd, wyjazd;
    qint64 cenaGrosze = 0;
};
// The stays of \DANE\umowy_n.dat (none when the base does not exist yet).
[[nodiscard]] Wynik czytajPobyty(const QString &korzen, QList<Pobyt> &pobyty);

// What already holds a night of r's apartment between r's arrival and departure: the first reservation
// that is not cancelled (r itself and the reservations in `pomin` aside), of the file's records and then
// of `dodatkowe`, or the first stay (r's own stay after check-in aside). Its description, or an empty
// text when the nights are free.
QString kolizja(const plik::Rekordy &rekordy, const QList<Rezerwacja> &dodatkowe, const QList<Pobyt> &pobyty,
                const Rezerwacja &r);
// "rezerwacja nr 57: Nowak Jan, potwierdzona, 2026-12-20 – 2026-12-23"
QString opisRezerwacji(const Rezerwacja &r);
// The refusal the user reads.
QString komunikatKolizji(const Rezerwacja &r, const QString &co);

// What an import did: how many came in, which were there already (by UID), which overlap something.
struct RaportImportu {
    int zaimportowane = 0;
    QStringList powtorzone;
    QStringList kolizje;
};

class PlikRezerwacji {
public:
    explicit PlikRezerwacji(QString korzen) : m_korzen(std::move(korzen)) {}
    QString sciezka() const;
    const QString &korzen() const { return m_korzen; }

    // An empty file when missing.
    [[nodiscard]] Wynik utworzGdyBrak() const;
    // Whether the records as read are sound: the error names the file and the first damaged records.
    [[nodiscard]] static Wynik sprawdz(const QString &sciezka, const plik::Rekordy &rekordy);

    // Changes. odmowa is the Polish reason when nothing was written: a night already taken (naming what
    // holds it), the reservation changed or gone on another desk, a status that forbids the change.
    // A new reservation gets the next number; r comes back as written.
    [[nodiscard]] Wynik dodaj(Rezerwacja &r, QString &odmowa) const;
    [[nodiscard]] Wynik zmien(const Rezerwacja &przeczytana, Rezerwacja &nowa, QString &odmowa) const;
    // Kept in the file with the status "anulowana".
    [[nodiscard]] Wynik anuluj(const Rezerwacja &przeczytana, Rezerwacja &po, QString &odmowa) const;
    // Check-in: the reservation becomes a stay of lokatio's current base through the register's store
    // (the apartment's free entry with its identifier, or a new entry with an identifier taken under the
    // counter's lock), then it is marked "zameldowana" with the stay's identifier.
    [[nodiscard]] Wynik zamelduj(const Rezerwacja &przeczytana, Rezerwacja &po, QString &odmowa) const;
    // Tentative reservations from a portal's calendar: one whose UID is in the file already is skipped,
    // one that overlaps anything is listed and skipped; the rest are written at once, all or none.
    [[nodiscard]] Wynik importuj(const QList<Rezerwacja> &nowe, RaportImportu &raport) const;

private:
    QString m_korzen;
};

} // namespace kalendor
