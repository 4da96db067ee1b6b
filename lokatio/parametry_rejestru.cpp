/*
 * Builds, once, the record browser's description of the stay register and starts the list the
 * register opens with. zbuduj turns stay record fields into offset and capacity pairs through
 * pole. From those pairs it fills in the views, filter rows, sort keys, the identifier, one
 * captioned row per field and the panel's place. parametryRejestru keeps the result in a
 * function-local static that every caller shares. listaStartowa hands those parameters, with the
 * current base's file names, to ListaZawczasu.
 */
#include "lokatio/parametry_rejestru.h"

#include "common/sciezki.h"

namespace {

// Keeps only the offset and capacity of a stay field, the two numbers the browser uses to locate a
// field in a record.
PoleListy pole(RekordPobytu::Pole p)
{
    const PolePobytu x = RekordPobytu::pole(p);
    return {x.offset, x.pojemnosc};
}

ParametryPrzegladarki zbuduj()
{
    using R = RekordPobytu;
    ParametryPrzegladarki p;
    p.rozmiarRekordu = R::Rozmiar;
    p.szerokoscLinii = 120;
    p.szerokoscTekstu = 100;
    // Each view gives a key, a caption and the fields it shows. Note the keys are listed in the
    // order l1, l4, l2, l3, l5.
    p.widoki = {
        {QStringLiteral("l1"), QStringLiteral("Personalia"), {pole(R::Nazwisko), pole(R::Imie)}},
        {QStringLiteral("l4"), QStringLiteral("Personalia i data"), {pole(R::Nazwisko), pole(R::Imie), pole(R::Oddaty)}},
        {QStringLiteral("l2"), QStringLiteral("Apartamentu i personalia"),
         {pole(R::Apartament), pole(R::Nazwisko), pole(R::Imie)}},
        {QStringLiteral("l3"), QStringLiteral("Apartament"), {pole(R::Apartament)}},
        {QStringLiteral("l5"), QStringLiteral("Apartament i data"), {pole(R::Apartament), pole(R::Oddaty)}},
    };
    // The Uwaga2 to Uwaga4 filter rows have empty captions; only Uwaga1 is captioned, as "Uwagi".
    p.filtry = {
        {QStringLiteral("nazwisko_s"), QStringLiteral("nazwisko"), pole(R::Nazwisko)},
        {QStringLiteral("apartament_s"), QStringLiteral("apartament"), pole(R::Apartament)},
        {QStringLiteral("adres_s"), QStringLiteral("adres"), pole(R::Adres)},
        {QStringLiteral("miejscowosc_s"), QStringLiteral("miejscowość"), pole(R::Miejscowosc)},
        {QStringLiteral("uwaga1_s"), QStringLiteral("Uwagi"), pole(R::Uwaga1)},
        {QStringLiteral("uwaga2_s"), QString(), pole(R::Uwaga2)},
        {QStringLiteral("uwaga3_s"), QString(), pole(R::Uwaga3)},
        {QStringLiteral("uwaga4_s"), QString(), pole(R::Uwaga4)},
    };
    // The key captioned "Adres" sorts by Miejscowosc, not by the Adres field.
    p.klucze = {
        {QStringLiteral("s1"), QStringLiteral("Personalia"), QStringLiteral("Personalia"), pole(R::Nazwisko)},
        {QStringLiteral("s2"), QStringLiteral("Data"), QStringLiteral("Data"), pole(R::Oddaty)},
        {QStringLiteral("s3"), QStringLiteral("Apartament"), QStringLiteral("Apartament"), pole(R::Apartament)},
        {QStringLiteral("s4"), QStringLiteral("Adres"), QStringLiteral("Adres"), pole(R::Miejscowosc)},
    };
    // A backslash path under DANE, not a full path.
    p.plikRoboczy = QStringLiteral("\\DANE\\spis.bak");
    p.identyfikator = pole(R::Id);
    // Caption i belongs to Pole(i) through the loop below. The array must therefore keep the
    // enumeration's order and hold exactly LiczbaPol entries.
    const QString podpisy[R::LiczbaPol] = {
        QStringLiteral("ID meldunku"), QStringLiteral("Nr apartamentu"), QStringLiteral("Imię"),
        QStringLiteral("Nazwisko"), QStringLiteral("Adres"), QStringLiteral("Miejscowość"),
        QStringLiteral("Województwo"), QStringLiteral("E-mail"), QStringLiteral("Telefon"),
        QStringLiteral("Uwagi (1)"), QStringLiteral("Uwagi (2)"), QStringLiteral("Uwagi (3)"),
        QStringLiteral("Uwagi (4)"), QStringLiteral("Od daty"), QStringLiteral("Do daty"),
        QStringLiteral("Ile nocy"), QStringLiteral("Cena"), QStringLiteral("Razem"),
        QStringLiteral("Forma płatności")};
    for (int i = 0; i < R::LiczbaPol; ++i)
        p.pola.append({podpisy[i], pole(R::Pole(i))});
    p.podpisWszystkie = QStringLiteral("wszystkie umowy");
    p.podpisKlucz = QStringLiteral("umowy w/g klucza");
    p.miejscePanelu = QRect(220, 116, 565, 317);
    return p;
}

} // namespace

const ParametryPrzegladarki &parametryRejestru()
{
    // Built on the first call. Every later call returns the same object.
    static const ParametryPrzegladarki p = zbuduj();
    return p;
}

PlikiListy plikiListy(const ZestawBazy &zestaw)
{
    // Copies the base, list and list font names, in that order.
    return {zestaw.baza, zestaw.lista, zestaw.fontListy};
}

std::unique_ptr<ListaZawczasu> listaStartowa(const QString &korzen)
{
    PlikiListy pliki = plikiListy(ZestawBazy::biezaca());
    // With no base file under the root, no list is started and the caller gets nullptr.
    if (!istnieje(sciezka(korzen, pliki.baza)))
        return nullptr;
    // Only the list file name is cleared; the base and font names stay.
    if (!katalogDoZapisu(korzen))
        pliki.lista.clear();
    // The list opens in view WidokPoczatkowy.
    return std::make_unique<ListaZawczasu>(parametryRejestru(), korzen, pliki, WidokPoczatkowy);
}
