#pragma once
// The files of a base besides the base itself, as the record editor (browser/okna/edytor_wpisu.h) uses
// them: what a new record starts as, the file of the last new record, and the remembered record.
#include "common/wynik.h"

#include <QByteArray>

class MagazynWpisow {
public:
    virtual ~MagazynWpisow() = default;
    // "Dodaj wpis": the record a new one starts as (the stay register: its identifier taken now).
    [[nodiscard]] virtual WynikZ<QByteArray> nowyWpis() const = 0;
    // The file of the last new record, written before it is appended.
    [[nodiscard]] virtual Wynik zapiszNowyWpis(const QByteArray &rekord) const = 0;
    // "Zapamiętaj wpis" / "Wstaw wpis".
    [[nodiscard]] virtual Wynik zapamietaj(const QByteArray &rekord) const = 0;
    [[nodiscard]] virtual WynikZ<QByteArray> zapamietany() const = 0;
};
