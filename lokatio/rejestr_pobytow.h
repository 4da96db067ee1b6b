#pragma once
// The stay register of one base (current or archive): its record file, identifier counter, the new-entry
// and remembered-entry files, and check-out into the archive. Every write of the base file is taken
// under the lock that sorting and deleting hold while they replace the file.
//
// A change of an entry is written where that entry is now, not blindly at the list position it was read
// from: another desk may have sorted or deleted in between. Under the lock the entry is found again
// (plik::odszukaj): at its position while it is byte for byte what was read, else the one entry with
// the same stay identifier. When there is none or more than one nothing is written and gdzie says why.
#include "browser/magazyn_wpisow.h"
#include "common/rekord_pobytu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QString>

class RejestrPobytow : public MagazynWpisow {
public:
    RejestrPobytow(QString korzen, ZestawBazy zestaw) : m_korzen(std::move(korzen)), m_zestaw(std::move(zestaw)) {}

    // Opening the base: the counter created when missing (holding 2), then the base file when missing
    // (one zero record, identifier "1" unless archive); utworzono tells whether the base was new.
    [[nodiscard]] Wynik utworzLicznik() const;
    [[nodiscard]] Wynik utworzBaze(bool &utworzono) const;
    // A base whose last record is cut short: the error that says so (its whole records stay usable).
    [[nodiscard]] Wynik sprawdzCalosc() const;

    [[nodiscard]] Wynik czytaj(qint64 k, QByteArray &rekord) const;
    // The entry read at k as `przeczytany`, changed into `rekord`: written where that entry is now.
    [[nodiscard]] Wynik zapiszWpis(qint64 k, const QByteArray &przeczytany, const QByteArray &rekord,
                                   qint64 &gdzie) const;
    [[nodiscard]] Wynik dopisz(const QByteArray &rekord) const;

    // The next identifier as the counter stands, and one taken under the counter's lock (c, then c + 1).
    [[nodiscard]] Wynik czytajLicznik(qint32 &c) const;
    [[nodiscard]] Wynik wezIdentyfikator(qint32 &c) const;

    // "Dodaj wpis": an empty entry with the identifier taken now under the counter's lock (c read, c + 1
    // written at once), so costs typed for it before "Zapisz" go to ledgers no other desk's entry can be
    // given. "Zaniechaj" leaves the number unused.
    [[nodiscard]] WynikZ<QByteArray> nowyWpis() const override;
    // \DANE\wpis.dat: the last new entry saved.
    [[nodiscard]] Wynik zapiszNowyWpis(const QByteArray &rekord) const override;
    // \DANE\wpis_pam.dat: "Zapamiętaj wpis" / "Wstaw wpis".
    [[nodiscard]] Wynik zapamietaj(const QByteArray &rekord) const override;
    [[nodiscard]] WynikZ<QByteArray> zapamietany() const override;
    [[nodiscard]] Wynik czytajZapamietany(QByteArray &rekord) const;

    // Check-out of the entry read at k as `przeczytany`, one unit under the locks of the base and the
    // archive: the entry is found again (nothing is written when it is not, see gdzie); a new identifier
    // noweId is taken; the intent (\DANE\wymeldowanie.dat: the stay, the entry as on disk, the emptied
    // entry) is written and synced; the stay is appended to the archive base (created when missing); the
    // entry is emptied in place down to the apartment and noweId; the intent is removed. An intent left
    // by a check-out that was cut short is settled first. With naDysku given, an entry that another desk
    // changed since it was read is not checked out: naDysku gets it as the file holds it (the caller
    // merges the stay with it and checks out again); it stays empty when the check-out was done.
    [[nodiscard]] Wynik wymelduj(qint64 k, const QByteArray &przeczytany, const QByteArray &pobyt,
                                 const QString &apartament, qint32 &noweId, qint64 &gdzie,
                                 QByteArray *naDysku = nullptr) const;
    // Settles a check-out cut short (a killed program, a failed write): when its stay reached the archive
    // the entry is emptied (once: an entry already emptied is not found again), otherwise nothing was
    // checked out and the intent is dropped. Either way the archive holds the stay at most once. Called
    // when the current base is opened; a base another desk holds locked is left for the next time.
    [[nodiscard]] Wynik dokonczWymeldowanie() const;

    const ZestawBazy &zestaw() const { return m_zestaw; }

private:
    QString m_korzen;
    ZestawBazy m_zestaw;
};
