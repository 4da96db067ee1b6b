#pragma once
// A reservation: one fixed record of 640 bytes in \KALENDOR\rezerwacje.dat (layout in rezerwacja.cpp and
// the README). Dates are "RRRR-MM-DD" texts, amounts two-decimal texts, counts 32-bit little-endian.
// A reservation is never erased: cancelling keeps it with the status "anulowana".
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

namespace kalendor {

enum class Status : quint8 { Wstepna = 1, Potwierdzona = 2, Zadatek = 3, Zameldowana = 4, Anulowana = 5 };
// Where the guest's data came from: typed on the form, the guest base of klienci, a portal's calendar.
enum class Zrodlo : quint8 { Wpisany = 1, BazaGosci = 2, Import = 3 };

QString nazwaStatusu(Status s); // "wstępna", "potwierdzona", "zadatek wpłacony", "zameldowana", "anulowana"
bool zajmuje(Status s);         // every status but anulowana holds the apartment

// Places of the fields in the record.
namespace rekord {
constexpr int Rozmiar = 640;
struct Pole {
    int offset;
    int pojemnosc; // text capacity; 0 for a number or a byte
};
constexpr int Numer = 0;  // int32
constexpr int Stan = 4;   // byte: Status
constexpr int Zrodlo = 5; // byte
constexpr int Osoby = 8;  // int32
constexpr Pole Apartament{12, 10}, Przyjazd{23, 10}, Wyjazd{34, 10}, Cena{45, 15}, Zadatek{61, 15},
    DataZadatku{77, 10}, Imie{88, 30}, Nazwisko{119, 50}, Adres{170, 50}, Miejscowosc{221, 50},
    Wojewodztwo{272, 30}, Telefon{303, 50}, Poczta{354, 50}, Uwagi{405, 100}, IdPobytu{506, 10}, Uid{517, 100},
    Zapisano{618, 19};
// Every text field, for checking length bytes.
inline constexpr Pole Teksty[] = {Apartament, Przyjazd, Wyjazd, Cena,     Zadatek,  DataZadatku, Imie,
                                  Nazwisko,   Adres,    Miejscowosc, Wojewodztwo, Telefon, Poczta, Uwagi,
                                  IdPobytu,   Uid,      Zapisano};
} // namespace rekord

struct Rezerwacja {
    qint32 numer = 0; // 1, 2, ...: handed out under the file's lock, never used again
    Status status = Status::Wstepna;
    Zrodlo zrodlo = Zrodlo::Wpisany;
    qint32 osoby = 1;
    QString apartament;
    QDate przyjazd, wyjazd;
    qint64 cenaGrosze = 0;    // per night
    qint64 zadatekGrosze = 0;
    QDate dataZadatku;        // may be empty
    QString imie, nazwisko, adres, miejscowosc, wojewodztwo, telefon, poczta, uwagi;
    QString idPobytu;         // the stay identifier given at check-in
    QString uid;              // the portal's UID of an imported event (see kluczUid)
    QString zapisano;         // "RRRR-MM-DD GG:MM:SS" of the last write

    QByteArray bajty; // the record as read (changes keep the bytes after shorter texts); empty for a new one

    qint64 noce() const { return przyjazd.daysTo(wyjazd); }
    qint64 razemGrosze() const { return noce() * cenaGrosze; }
    QString gosc() const; // "Nowak Jan"
    bool operator==(const Rezerwacja &) const = default;
};

// The record's bytes: the one read with the fields replaced, or 640 zero bytes filled.
QByteArray doRekordu(const Rezerwacja &r);
Rezerwacja zRekordu(QByteArrayView b);

// What is wrong with a record as stored (an empty text when nothing): a length byte beyond its field, a
// status or source that does not exist, a number below 1, a date that is not one or a departure that is
// not after the arrival.
QString usterkaRekordu(QByteArrayView b);
// What is wrong with a reservation before it is saved (Polish, for the user), empty when it may be saved.
QString usterkaRezerwacji(const Rezerwacja &r);

// The key under which a portal's UID is kept: the UID itself when it fits the field, otherwise "sha1:"
// and its SHA-1 in hex, so that a long UID is still recognised on the next import.
QString kluczUid(const QString &uid);

// Amounts: "  150.00" (8 wide, two decimals) and back (a text that is not wholly a number gives 0).
QString tekstKwoty(qint64 grosze, int szerokosc = 8);
qint64 groszeZTekstu(const QString &tekst);

// The apartment's key: letter case and blanks around it do not count.
QString kluczApartamentu(const QString &apartament);

} // namespace kalendor
