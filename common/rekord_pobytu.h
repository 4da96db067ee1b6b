#pragma once
// The stay record (819 bytes) of the apartment register and the files of a base.
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QString>

struct PolePobytu {
    int offset;
    int pojemnosc;
};

// One stay record; fields are short text fields in this order, without gaps.
class RekordPobytu {
public:
    enum Pole {
        Id, Apartament, Imie, Nazwisko, Adres, Miejscowosc, Wojewodztwo, Poczta, Telefon,
        Uwaga1, Uwaga2, Uwaga3, Uwaga4, Oddaty, Dodaty, Ilenocy, Cena, Razem, Formaplatnosci,
        LiczbaPol
    };
    static constexpr int Rozmiar = 819;
    static PolePobytu pole(Pole p);
    static const char *nazwa(Pole p); // "apartament", "nazwisko", ... ("id" for the identifier)

    RekordPobytu() : m_bajty(Rozmiar, '\0') {}
    explicit RekordPobytu(const QByteArray &bajty);

    QString tekst(Pole p) const;
    void ustaw(Pole p, const QString &tekst); // cut to capacity; bytes after the text stay
    void wyzeruj() { m_bajty.fill('\0'); }
    const QByteArray &bajty() const { return m_bajty; }

private:
    QByteArray m_bajty;
};

// "150" -> "  150.00": the price as read back from its text, right-aligned in 8 with 2 decimals; a text
// that is not wholly a number ("12..5", "1.250.00", letters) gives "    0.00".
QString normalizujCene(const QString &cena);

// The four files of a base (paths relative to the data root).
struct ZestawBazy {
    QString baza;      // \DANE\umowy_n.dat
    QString lista;     // \DANE\umowy_n_lista.dat
    QString fontListy; // \DANE\fonty_listy_n_2007.dat
    QString licznik;   // \ADMINI\id_n.dat
    bool archiwum = false;

    static ZestawBazy biezaca();
    static ZestawBazy archiwalna();
};

// The one record a new base file holds: zero bytes, with identifier "1" unless it is the archive.
QByteArray pierwszyRekordBazy(const ZestawBazy &zestaw);
// Creates the base file when missing, holding that record.
Wynik utworzBazeGdyBrak(const QString &korzen, const ZestawBazy &zestaw);
// The identifier counter file: one 32-bit integer, the next identifier to hand out.
struct LicznikIdentyfikatorow {
    static constexpr int Rozmiar = 4;
    qint32 wartosc = 2;
    static LicznikIdentyfikatorow zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};
PlikRekordu<LicznikIdentyfikatorow> plikLicznika(const QString &korzen, const ZestawBazy &zestaw);

// Creates the identifier counter holding 2 when missing.
Wynik utworzLicznikGdyBrak(const QString &korzen, const ZestawBazy &zestaw);
// Reads the identifier counter: the next identifier to hand out.
Wynik czytajLicznik(const QString &korzen, const ZestawBazy &zestaw, qint32 &wartosc);
// Takes an identifier under an exclusive lock: reads c, writes c + 1, gives c. Two desktops saving at
// once never get the same value.
Wynik wezIdentyfikator(const QString &korzen, const ZestawBazy &zestaw, qint32 &wartosc);
