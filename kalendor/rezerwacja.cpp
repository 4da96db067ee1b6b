/*
 * Converts a reservation between its 640-byte record and Rezerwacja, and checks each form.
 * doRekordu and zRekordu walk the same offsets from rekord: each text is a length byte followed by
 * its capacity in CP1250, and each count is a little-endian int32. usterkaRekordu judges stored
 * bytes on their own, without building a Rezerwacja, while usterkaRezerwacji judges what the user
 * filled in before a write. Amount texts, UID keys and apartment keys are the forms in which
 * values are stored and compared.
 */
#include "kalendor/rezerwacja.h"

#include "common/cp1250.h"
#include "common/kwoty.h"
#include "common/pole.h"
#include "kalendor/daty.h"

#include <QCryptographicHash>

#include <cmath>

// Record layout, 640 bytes:
//   0   int32   numer          reservation number, 1, 2, ...
//   4   byte    status         1 wstępna, 2 potwierdzona, 3 zadatek wpłacony, 4 zameldowana, 5 anulowana
//   5   byte    źródło         1 typed, 2 the guest base, 3 a portal's calendar
//   6   2 bytes (unused)
//   8   int32   osoby          persons
//  12   text 10 apartament     as in the apartment list and the stays
//  23   text 10 przyjazd       RRRR-MM-DD
//  34   text 10 wyjazd         RRRR-MM-DD, after the arrival; that day is free for the next guest
//  45   text 15 cena           per night, "  150.00"
//  61   text 15 zadatek        deposit, "  300.00"
//  77   text 10 data zadatku   RRRR-MM-DD or empty
//  88   text 30 imię
// 119   text 50 nazwisko
// 170   text 50 adres          (from the guest base)
// 221   text 50 miejscowość    (from the guest base)
// 272   text 30 województwo    (from the guest base)
// 303   text 50 telefon
// 354   text 50 e-mail
// 405   text 100 uwagi
// 506   text 10 ID pobytu      the stay's identifier after check-in
// 517   text 100 UID           of an imported portal event
// 618   text 19 zapisano       RRRR-MM-DD GG:MM:SS of the last write
// 638   2 bytes (unused)

namespace kalendor {

namespace {
using namespace rekord;

// Evaluated at compile time. Each text takes its length byte plus its capacity, so Apartament{12,
// 10} must be followed at 12 + 1 + 10 = 23 by Przyjazd. The last field, Zapisano, ends at 618 + 1
// + 19 = 638, inside the 640 bytes. A capacity changed without moving the later offsets fails the
// build.
constexpr bool ciagle()
{
    int koniec = Osoby + 4;
    for (const Pole &p : Teksty) {
        if (p.offset != koniec)
            return false;
        koniec = p.offset + 1 + p.pojemnosc;
    }
    return koniec <= Rozmiar;
}
static_assert(ciagle(), "the text fields follow one another inside the record");

QString tekst(QByteArrayView b, Pole p)
{
    const QByteArrayView t = bajtyPola(b, p.offset, p.pojemnosc);
    return zCp1250(t.data(), t.size());
}

void wpisz(QByteArray &b, Pole p, const QString &t) { wpiszPole(b, p.offset, p.pojemnosc, t); }

// Little-endian: the loop starts at the highest byte, so that byte ends up most significant, and
// bytes 01 00 00 00 give 1. It is called only after the record was checked to be 640 bytes.
qint32 liczba(QByteArrayView b, int offset)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b[offset + i]);
    return qint32(v);
}
} // namespace

QString nazwaStatusu(Status s)
{
    switch (s) {
    case Status::Wstepna:
        return QStringLiteral("wstępna");
    case Status::Potwierdzona:
        return QStringLiteral("potwierdzona");
    case Status::Zadatek:
        return QStringLiteral("zadatek wpłacony");
    case Status::Zameldowana:
        return QStringLiteral("zameldowana");
    case Status::Anulowana:
        return QStringLiteral("anulowana");
    }
    // Reached only for a byte outside the five statuses, which zRekordu can produce from a damaged
    // record.
    return {};
}

bool zajmuje(Status s) { return s != Status::Anulowana; }

QString Rezerwacja::gosc() const
{
    return imie.isEmpty() ? nazwisko : nazwisko.isEmpty() ? imie : nazwisko + QLatin1Char(' ') + imie;
}

QByteArray doRekordu(const Rezerwacja &r)
{
    // A record read earlier is overwritten in place, so the unused bytes and whatever lies after a
    // shorter text inside its field stay as they were. Only a new reservation starts from zero
    // bytes.
    QByteArray b = r.bajty.size() == Rozmiar ? r.bajty : QByteArray(Rozmiar, '\0');
    wpiszInt(b, Numer, r.numer);
    b[Stan] = char(r.status);
    b[rekord::Zrodlo] = char(r.zrodlo);
    wpiszInt(b, Osoby, r.osoby);
    wpisz(b, Apartament, r.apartament);
    wpisz(b, Przyjazd, tekstDaty(r.przyjazd));
    wpisz(b, Wyjazd, tekstDaty(r.wyjazd));
    wpisz(b, Cena, tekstKwoty(r.cenaGrosze));
    wpisz(b, rekord::Zadatek, tekstKwoty(r.zadatekGrosze));
    wpisz(b, DataZadatku, r.dataZadatku.isValid() ? tekstDaty(r.dataZadatku) : QString());
    wpisz(b, Imie, r.imie);
    wpisz(b, Nazwisko, r.nazwisko);
    wpisz(b, Adres, r.adres);
    wpisz(b, Miejscowosc, r.miejscowosc);
    wpisz(b, Wojewodztwo, r.wojewodztwo);
    wpisz(b, Telefon, r.telefon);
    wpisz(b, Poczta, r.poczta);
    wpisz(b, Uwagi, r.uwagi);
    wpisz(b, IdPobytu, r.idPobytu);
    wpisz(b, Uid, r.uid);
    wpisz(b, Zapisano, r.zapisano);
    return b;
}

Rezerwacja zRekordu(QByteArrayView b)
{
    Rezerwacja r;
    // A view of any other size gives a default Rezerwacja, with numer 0 and no bajty.
    if (b.size() != Rozmiar)
        return r;
    // The raw bytes are kept so that doRekordu can write changes over them and
    // PlikRezerwacji::zmien can compare them with the record now on disk.
    r.bajty = b.toByteArray();
    r.numer = liczba(b, Numer);
    // The status and source bytes are cast without a range check; usterkaRekordu is what rejects
    // values outside the enums.
    r.status = Status(quint8(b[Stan]));
    r.zrodlo = kalendor::Zrodlo(quint8(b[rekord::Zrodlo]));
    r.osoby = liczba(b, Osoby);
    r.apartament = tekst(b, Apartament);
    r.przyjazd = czytajDate(tekst(b, Przyjazd));
    r.wyjazd = czytajDate(tekst(b, Wyjazd));
    r.cenaGrosze = groszeZTekstu(tekst(b, Cena));
    r.zadatekGrosze = groszeZTekstu(tekst(b, rekord::Zadatek));
    r.dataZadatku = czytajDate(tekst(b, DataZadatku));
    r.imie = tekst(b, Imie);
    r.nazwisko = tekst(b, Nazwisko);
    r.adres = tekst(b, Adres);
    r.miejscowosc = tekst(b, Miejscowosc);
    r.wojewodztwo = tekst(b, Wojewodztwo);
    r.telefon = tekst(b, Telefon);
    r.poczta = tekst(b, Poczta);
    r.uwagi = tekst(b, Uwagi);
    r.idPobytu = tekst(b, IdPobytu);
    r.uid = tekst(b, Uid);
    r.zapisano = tekst(b, Zapisano);
    return r;
}

QString usterkaRekordu(QByteArrayView b)
{
    if (b.size() != Rozmiar)
        return QStringLiteral("rekord niepełny");
    // Checks run in this order and the first failure is returned. A length byte above the
    // capacity, such as 11 in the 10-byte apartment field, would make the text run into the next
    // field.
    for (const Pole &p : Teksty)
        if (quint8(b[p.offset]) > p.pojemnosc)
            return QStringLiteral("długość tekstu w bajcie %1 większa niż pole (%2 > %3)")
                .arg(p.offset)
                .arg(quint8(b[p.offset]))
                .arg(p.pojemnosc);
    if (liczba(b, Numer) < 1)
        return QStringLiteral("numer rezerwacji %1 mniejszy niż 1").arg(liczba(b, Numer));
    const quint8 s = quint8(b[Stan]);
    if (s < quint8(Status::Wstepna) || s > quint8(Status::Anulowana))
        return QStringLiteral("nieznany status %1").arg(s);
    const quint8 z = quint8(b[rekord::Zrodlo]);
    if (z < quint8(Zrodlo::Wpisany) || z > quint8(Zrodlo::Import))
        return QStringLiteral("nieznane źródło danych gościa %1").arg(z);
    // Days are read straight from the field bytes; 0 is the case the message reports as not a date
    // in the supported years. Equal days fail too, since a reservation needs at least one night.
    const qint64 od = dzienZBajtow(bajtyPola(b, Przyjazd.offset, Przyjazd.pojemnosc));
    const qint64 doDnia = dzienZBajtow(bajtyPola(b, Wyjazd.offset, Wyjazd.pojemnosc));
    if (od == 0 || doDnia == 0)
        return QStringLiteral("data przyjazdu lub wyjazdu nie jest datą z lat %1–%2").arg(PierwszyRok).arg(OstatniRok);
    if (doDnia <= od)
        return QStringLiteral("wyjazd nie jest po przyjeździe");
    return {};
}

// Returns only the first problem found, in this order: apartment, guest, dates, persons, amounts,
// deposit date; an invalid deposit date passes as none given.
QString usterkaRezerwacji(const Rezerwacja &r)
{
    if (r.apartament.trimmed().isEmpty())
        return QStringLiteral("Wybierz apartament.");
    if (r.nazwisko.trimmed().isEmpty() && r.imie.trimmed().isEmpty())
        return QStringLiteral("Wpisz nazwisko gościa.");
    if (!wZakresie(r.przyjazd) || !wZakresie(r.wyjazd))
        return QStringLiteral("Daty przyjazdu i wyjazdu muszą być dniami z lat %1–%2.").arg(PierwszyRok).arg(OstatniRok);
    if (r.wyjazd <= r.przyjazd)
        return QStringLiteral("Data wyjazdu musi być późniejsza niż data przyjazdu.");
    if (r.osoby < 1 || r.osoby > 99)
        return QStringLiteral("Liczba osób musi być od 1 do 99.");
    if (r.cenaGrosze < 0 || r.zadatekGrosze < 0)
        return QStringLiteral("Cena i zadatek nie mogą być ujemne.");
    if (r.dataZadatku.isValid() && !wZakresie(r.dataZadatku))
        return QStringLiteral("Data zadatku musi być dniem z lat %1–%2.").arg(PierwszyRok).arg(OstatniRok);
    return {};
}

QString kluczUid(const QString &uid)
{
    QByteArray bajty;
    // The UID is kept when it has at most 100 characters and doCp1250Dokladnie accepts it.
    // Otherwise the key is "sha1:" plus 40 hex digits, 45 characters, which fits the field and is
    // the same for the same UID on every import.
    if (uid.size() <= Uid.pojemnosc && doCp1250Dokladnie(uid, bajty))
        return uid;
    return QStringLiteral("sha1:") +
           QString::fromLatin1(QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString tekstKwoty(qint64 grosze, int szerokosc) { return kwotaTekst(double(grosze) / 100.0, szerokosc); }

qint64 groszeZTekstu(const QString &tekst)
{
    const double v = czytajLiczbe(tekst);
    // NaN, infinite values and values of 1e13 or more give 0, so the conversion to qint64 cannot
    // overflow. Otherwise the value is rounded to whole grosze: 19.999 gives 1999.9, which rounds
    // to 2000.
    return std::isfinite(v) && std::abs(v) < 1e13 ? qint64(std::llround(v * 100.0)) : 0;
}

// Apartment comparisons in rezerwacje.cpp go through this key, so " A1 " and "a1" name the same
// apartment.
QString kluczApartamentu(const QString &apartament) { return apartament.trimmed().toCaseFolded(); }

} // namespace kalendor
