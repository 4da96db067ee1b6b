#pragma once
// Print and tax settings under the data root's \Admini\: the lodging VAT rate (noclegi_vat.dat) and the
// page length in lines (wiersze.dat), each a short text field of capacity 60 in a 61-byte record, and
// the print mode (druk.dat, one byte: 1 with Polish letters, 0 without).
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QString>

constexpr int ROZMIAR_USTAWIENIA_TEKSTOWEGO = 61;

// A text setting (lodging rate, page length): one short text field of capacity 60, as stored.
struct UstawienieTekstowe {
    static constexpr int Rozmiar = ROZMIAR_USTAWIENIA_TEKSTOWEGO;
    QString tekst;
    static UstawienieTekstowe zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const; // zero bytes, then the text cut to 60 characters
};

// The print mode: one byte, 1 with Polish letters, 0 without; a byte other than 0 reads as 1.
struct TrybDruku {
    static constexpr int Rozmiar = 1;
    int tryb = 1;
    static TrybDruku zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

QString sciezkaStawkiVat(const QString &korzen);     // \Admini\noclegi_vat.dat
QString sciezkaDlugosciStrony(const QString &korzen); // \Admini\wiersze.dat
QString sciezkaTrybuDruku(const QString &korzen);     // \ADMINI\druk.dat
PlikRekordu<UstawienieTekstowe> plikStawkiVat(const QString &korzen);
PlikRekordu<UstawienieTekstowe> plikDlugosciStrony(const QString &korzen);
PlikRekordu<TrybDruku> plikTrybuDruku(const QString &korzen);

// Creates the missing ones of the three files with their defaults ("22.00", "35", 1), in that order;
// files that exist are never touched. Stops at the first failure.
Wynik utworzDomyslneUstawieniaDruku(const QString &korzen);

// Print mode: 1 = Polish letters, 0 = without; a byte other than 0 reads as 1 (TrybDruku).
QString opisTrybuDruku(int tryb); // "Druk PL" / "Druk bez PL"
