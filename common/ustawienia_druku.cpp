#include "common/ustawienia_druku.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

namespace {
constexpr int POJEMNOSC = ROZMIAR_USTAWIENIA_TEKSTOWEGO - 1;

QByteArray rekordTekstowy(const QString &tekst)
{
    QByteArray r(ROZMIAR_USTAWIENIA_TEKSTOWEGO, '\0');
    wpiszPole(r, 0, POJEMNOSC, tekst);
    return r;
}

} // namespace

QString sciezkaStawkiVat(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\Admini\\noclegi_vat.dat")); }

QString sciezkaDlugosciStrony(const QString &korzen)
{
    return sciezka(korzen, QStringLiteral("\\Admini\\wiersze.dat"));
}

QString sciezkaTrybuDruku(const QString &korzen) { return sciezka(korzen, QStringLiteral("\\ADMINI\\druk.dat")); }

Wynik utworzDomyslneUstawieniaDruku(const QString &korzen)
{
    if (Wynik w = plik::utworzGdyBrak(sciezkaStawkiVat(korzen), rekordTekstowy(QStringLiteral("22.00"))); !w)
        return w;
    if (Wynik w = plik::utworzGdyBrak(sciezkaDlugosciStrony(korzen), rekordTekstowy(QStringLiteral("35"))); !w)
        return w;
    return plik::utworzGdyBrak(sciezkaTrybuDruku(korzen), QByteArray(1, char(1)));
}

Wynik czytajUstawienieTekstowe(const QString &s, QString &tekst)
{
    QByteArray r;
    if (Wynik w = plik::czytaj(s, ROZMIAR_USTAWIENIA_TEKSTOWEGO, 0, r); !w)
        return w;
    tekst = czytajPole(r, 0, POJEMNOSC);
    return Wynik::sukces();
}

Wynik zapiszUstawienieTekstowe(const QString &s, const QString &tekst) { return plik::zastap(s, rekordTekstowy(tekst)); }

Wynik czytajTrybDruku(const QString &korzen, int &tryb)
{
    QByteArray b;
    if (Wynik w = plik::czytaj(sciezkaTrybuDruku(korzen), 1, 0, b); !w)
        return w;
    tryb = b[0] == 0 ? 0 : 1;
    return Wynik::sukces();
}

QString opisTrybuDruku(int tryb) { return tryb == 0 ? QStringLiteral("Druk bez PL") : QStringLiteral("Druk PL"); }

Wynik ustawTrybDruku(const QString &korzen, int tryb)
{
    return plik::zastap(sciezkaTrybuDruku(korzen), QByteArray(1, char(tryb == 0 ? 0 : 1)));
}
