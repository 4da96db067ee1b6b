#pragma once
// The guest base's files besides persona.dat, as the record editor uses them: a new guest starts as an
// empty record; the last new guest and the remembered one are both \DANE\wpis_goscie.dat.
#include "browser/magazyn_wpisow.h"

#include <QList>
#include <QString>

namespace klienci {

class BazaGosci : public MagazynWpisow {
public:
    explicit BazaGosci(QString korzen) : m_korzen(std::move(korzen)) {}

    [[nodiscard]] WynikZ<QByteArray> nowyWpis() const override;
    [[nodiscard]] Wynik zapiszNowyWpis(const QByteArray &rekord) const override;
    [[nodiscard]] Wynik zapamietaj(const QByteArray &rekord) const override;
    [[nodiscard]] WynikZ<QByteArray> zapamietany() const override;
    // The records of the list as last built (the list file), for the list printout.
    [[nodiscard]] WynikZ<QList<QByteArray>> lista() const;

private:
    QString m_korzen;
};

} // namespace klienci
