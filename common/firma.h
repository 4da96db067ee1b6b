#pragma once
// The company file \ADMINI\firma.dat: one record of 306 bytes, six short text fields of capacity 50
// (three name lines, NIP, account number, bank name). Read by every printout, written only by the
// company data window.
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QString>
#include <array>

constexpr int ROZMIAR_FIRMY = 306;
constexpr int POJEMNOSC_POLA_FIRMY = 50;
constexpr int LICZBA_POL_FIRMY = 6;

struct DaneFirmy {
    static constexpr int Rozmiar = ROZMIAR_FIRMY;
    std::array<QString, LICZBA_POL_FIRMY> linie; // linie[0] is field 1 ("Nazwa") ... linie[5] the bank name

    const QString &nazwa1() const { return linie[0]; }
    const QString &nazwa2() const { return linie[1]; }
    const QString &nazwa3() const { return linie[2]; }
    const QString &nip() const { return linie[3]; }
    const QString &konto() const { return linie[4]; }
    const QString &bank() const { return linie[5]; }

    // A new record: zero bytes, then the fields cut to 50 characters.
    QByteArray doBajtow() const;
    // Decodes a record; bytes missing at its end read as empty fields.
    static DaneFirmy zBajtow(const QByteArray &rekord);
    bool operator==(const DaneFirmy &) const = default;
};

QString sciezkaFirmy(const QString &korzen); // korzen + "\ADMINI\firma.dat"
// The store of the company file under the data root.
PlikRekordu<DaneFirmy> plikFirmy(const QString &korzen);
