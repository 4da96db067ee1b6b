/*
 * Encodes and decodes the company record as equal slots, one per field, and builds its path and
 * store under the data root.
 */
#include "common/firma.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

namespace {
// Each slot is one byte longer than its field: 6 × 51 = 306, and field i starts at i × 51, so the
// bank name starts at 255.
constexpr int RozmiarPola = POJEMNOSC_POLA_FIRMY + 1;
}

QByteArray DaneFirmy::doBajtow() const
{
    QByteArray r(ROZMIAR_FIRMY, '\0');
    for (int i = 0; i < LICZBA_POL_FIRMY; ++i)
        wpiszPole(r, i * RozmiarPola, POJEMNOSC_POLA_FIRMY, linie[i]);
    return r;
}

DaneFirmy DaneFirmy::zBajtow(const QByteArray &rekord)
{
    // A longer record is cut and a shorter one zero-padded, so missing trailing fields read as
    // empty.
    QByteArray r = rekord.left(ROZMIAR_FIRMY);
    r.append(QByteArray(ROZMIAR_FIRMY - r.size(), '\0'));
    DaneFirmy d;
    for (int i = 0; i < LICZBA_POL_FIRMY; ++i)
        d.linie[i] = czytajPole(r, i * RozmiarPola, POJEMNOSC_POLA_FIRMY);
    return d;
}

QString sciezkaFirmy(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\ADMINI\\firma.dat")); }

PlikRekordu<DaneFirmy> plikFirmy(const QString &korzen) { return PlikRekordu<DaneFirmy>(sciezkaFirmy(korzen)); }
