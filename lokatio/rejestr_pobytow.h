#pragma once
// The stay register of one base (current or archive): its record file, identifier counter, the new-entry
// and remembered-entry files, and check-out into the archive. Every write of the base file is taken
// under the lock that sorting and deleting hold while they replace the file.
#include "common/rekord_pobytu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QString>

class RejestrPobytow {
public:
    RejestrPobytow(QString korzen, ZestawBazy zestaw) : m_korzen(std::move(korzen)), m_zestaw(std::move(zestaw)) {}

    // Opening the base: the counter created when missing (holding 2), then the base file when missing
    // (one zero record, identifier "1" unless archive); utworzono tells whether the base was new.
    [[nodiscard]] Wynik otworz(bool &utworzono) const;

    [[nodiscard]] Wynik czytaj(qint64 k, QByteArray &rekord) const;
    // Record k written in place (the file grows when k is its record count).
    [[nodiscard]] Wynik zapisz(qint64 k, const QByteArray &rekord) const;
    [[nodiscard]] Wynik dopisz(const QByteArray &rekord) const;

    // The next identifier as the counter stands, and one taken under the counter's lock (c, then c + 1).
    [[nodiscard]] Wynik czytajLicznik(qint32 &c) const;
    [[nodiscard]] Wynik wezIdentyfikator(qint32 &c) const;

    // \DANE\wpis.dat: the last new entry saved.
    [[nodiscard]] Wynik zapiszNowyWpis(const QByteArray &rekord) const;
    // \DANE\wpis_pam.dat: "Zapamiętaj wpis" / "Wstaw wpis".
    [[nodiscard]] Wynik zapamietaj(const QByteArray &rekord) const;
    [[nodiscard]] Wynik czytajZapamietany(QByteArray &rekord) const;

    // Check-out: the stay appended to the archive base (created when missing).
    [[nodiscard]] Wynik doArchiwum(const QByteArray &pobyt) const;

    const ZestawBazy &zestaw() const { return m_zestaw; }

private:
    QString m_korzen;
    ZestawBazy m_zestaw;
};
