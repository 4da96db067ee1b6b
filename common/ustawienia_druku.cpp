/*
 * Reads and writes the three print settings as fixed-size records. The two text settings pass
 * through the shared field helpers with one byte less than the record as their capacity, and the
 * print mode is a single byte folded to 0 or 1. The path functions place each file under the data
 * root, the file functions wrap those paths in record files, and the default-creation step uses
 * those in turn.
 */
#include "common/ustawienia_druku.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

namespace {
// One byte of the 61 is left out of the text's room: 61 - 1 = 60 characters.
constexpr int POJEMNOSC = ROZMIAR_USTAWIENIA_TEKSTOWEGO - 1;
} // namespace

UstawienieTekstowe UstawienieTekstowe::zBajtow(const QByteArray &r) { return {czytajPole(r, 0, POJEMNOSC)}; }

QByteArray UstawienieTekstowe::doBajtow() const
{
    QByteArray r(Rozmiar, '\0');
    wpiszPole(r, 0, POJEMNOSC, tekst);
    return r;
}

// An empty record reads as 1 as well, the same as the struct's default.
TrybDruku TrybDruku::zBajtow(const QByteArray &r) { return {r.isEmpty() || r[0] != 0 ? 1 : 0}; }

QByteArray TrybDruku::doBajtow() const { return QByteArray(1, char(tryb == 0 ? 0 : 1)); }

QString sciezkaStawkiVat(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\Admini\\noclegi_vat.dat")); }

QString sciezkaDlugosciStrony(const QString &korzen)
{
    return sciezka(korzen, QStringLiteral("\\Admini\\wiersze.dat"));
}

QString sciezkaTrybuDruku(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\ADMINI\\druk.dat")); }

PlikRekordu<UstawienieTekstowe> plikStawkiVat(const QString &korzen)
{
    return PlikRekordu<UstawienieTekstowe>(sciezkaStawkiVat(korzen));
}

PlikRekordu<UstawienieTekstowe> plikDlugosciStrony(const QString &korzen)
{
    return PlikRekordu<UstawienieTekstowe>(sciezkaDlugosciStrony(korzen));
}

PlikRekordu<TrybDruku> plikTrybuDruku(const QString &korzen) { return PlikRekordu<TrybDruku>(sciezkaTrybuDruku(korzen)); }

Wynik utworzDomyslneUstawieniaDruku(const QString &korzen)
{
    if (Wynik w = plikStawkiVat(korzen).utworzGdyBrak({QStringLiteral("22.00")}); !w)
        return w;
    if (Wynik w = plikDlugosciStrony(korzen).utworzGdyBrak({QStringLiteral("35")}); !w)
        return w;
    return plikTrybuDruku(korzen).utworzGdyBrak({1});
}

QString opisTrybuDruku(int tryb) { return tryb == 0 ? QStringLiteral("Druk bez PL") : QStringLiteral("Druk PL"); }
