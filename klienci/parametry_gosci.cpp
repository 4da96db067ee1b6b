/*
 * Describes the guest base to the record browser. Every view, filter, sort key and field is a
 * slice of the fixed-size guest record, given by the offset and capacity that RekordGoscia reports
 * for that field.
 */
#include "klienci/parametry_gosci.h"

#include "common/rekord_goscia.h"

namespace klienci {

namespace {
// Keeps only the field's offset and capacity, which is all the browser's list field holds.
PoleListy pole(RekordGoscia::Pole p)
{
    const PoleGoscia f = RekordGoscia::pole(p);
    return {f.offset, f.pojemnosc};
}
} // namespace

ParametryPrzegladarki parametryGosci()
{
    using R = RekordGoscia;
    // Each slice is computed once and shared by the views, filters, keys and field list below, so
    // all of them read the same bytes for a given field.
    const PoleListy nazwisko = pole(R::Nazwisko), imie = pole(R::Imie), adres = pole(R::Adres),
                    miejscowosc = pole(R::Miejscowosc), wojewodztwo = pole(R::Wojewodztwo),
                    poczta = pole(R::Poczta), telefon = pole(R::Telefon);
    ParametryPrzegladarki p;
    p.rozmiarRekordu = R::Rozmiar;
    p.szerokoscLinii = 222;
    p.szerokoscTekstu = 200;
    // Five views, each naming the columns it shows in order. Every view starts with surname and
    // then first name.
    p.widoki = {
        {QStringLiteral("l1"), QStringLiteral("Pesonalia"), {nazwisko, imie}},
        {QStringLiteral("l4"), QStringLiteral("Personalia i adres"), {nazwisko, imie, adres, miejscowosc}},
        {QStringLiteral("l2"), QStringLiteral("Personalia , adres i E-mail"),
         {nazwisko, imie, adres, miejscowosc, poczta}},
        {QStringLiteral("l3"), QStringLiteral("Personalia i E-mail"), {nazwisko, imie, poczta}},
        {QStringLiteral("l5"), QStringLiteral("Personalia i telefon"), {nazwisko, imie, telefon}},
    };
    // Telephone has no filter, though it appears in a view and in the field list.
    p.filtry = {
        {QStringLiteral("nazwisko_s"), QStringLiteral("Nazwisko"), nazwisko},
        {QStringLiteral("imie_s"), QStringLiteral("Imię"), imie},
        {QStringLiteral("adres_s"), QStringLiteral("Adres"), adres},
        {QStringLiteral("miejscowosc_s"), QStringLiteral("Miejscowość"), miejscowosc},
        {QStringLiteral("wojewodztwo_s"), QStringLiteral("Województwo"), wojewodztwo},
        {QStringLiteral("poczta_s"), QStringLiteral("E-mail"), poczta},
    };
    // Four sort keys, each with an identifier, a caption, a second name and the field it sorts on:
    // surname, town, voivodeship and e-mail. First name, address and telephone cannot be used as
    // keys.
    p.klucze = {
        {QStringLiteral("s1"), QStringLiteral("Personalia"), QStringLiteral("Nazwisko"), nazwisko},
        {QStringLiteral("s2"), QStringLiteral("Miejscowość"), QStringLiteral("Miejscowość"), miejscowosc},
        {QStringLiteral("s3"), QStringLiteral("Województwo"), QStringLiteral("Wojewodztwo"), wojewodztwo},
        {QStringLiteral("s4"), QStringLiteral("Poczta"), QStringLiteral("Poczta"), poczta},
    };
    // The work file name comes from goscie::Roboczy, read as Latin-1.
    p.plikRoboczy = QString::fromLatin1(goscie::Roboczy);
    // The field list covers all seven slices above, telephone included.
    p.pola = {{QStringLiteral("Nazwisko"), nazwisko},  {QStringLiteral("Imie"), imie},
              {QStringLiteral("Adres"), adres},         {QStringLiteral("Miejscowość"), miejscowosc},
              {QStringLiteral("Województwo"), wojewodztwo}, {QStringLiteral("E-mail"), poczta},
              {QStringLiteral("Telefon"), telefon}};
    p.podpisWszystkie = QStringLiteral("wszystkie wpisy");
    p.podpisKlucz = QStringLiteral("wpisy w/g klucza");
    p.miejscePanelu = QRect(172, 72, 617, 317);
    return p;
}

// Returns the base, the list file and the list font file, in that order, each name read as
// Latin-1.
PlikiListy plikiGosci()
{
    return {QString::fromLatin1(goscie::Baza), QString::fromLatin1(goscie::Lista),
            QString::fromLatin1(goscie::FontListy)};
}

} // namespace klienci
