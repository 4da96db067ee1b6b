#pragma once
// The guest as the guest base form, the stay form's exchange and the printouts work on it: the seven texts
// of a guest record (as typed; cut to their fields only when stored).
#include "common/rekord_goscia.h"

#include <QString>
#include <QStringList>
#include <array>

class Gosc {
public:
    using Pole = RekordGoscia::Pole;

    Gosc() = default;
    static Gosc zRekordu(const QByteArray &rekord);
    static Gosc zTekstow(const QStringList &teksty); // in field order; missing ones empty

    const QString &tekst(Pole p) const { return m_teksty[p]; }
    void ustaw(Pole p, const QString &t) { m_teksty[p] = t; }
    QStringList teksty() const;

    // The record: the fields over `podstawa` (the record as read, or zero bytes for a new one; bytes after
    // a shorter text stay), each cut to its capacity.
    QByteArray doRekordu(const QByteArray &podstawa = {}) const;
    bool operator==(const Gosc &) const = default;

private:
    std::array<QString, RekordGoscia::LiczbaPol> m_teksty;
};
