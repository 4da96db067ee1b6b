#include "browser/silnik_listy.h"
#include "common/plik.h"
#include "common/pole.h"
#include "srodowisko.h"

#include <gtest/gtest.h>

namespace {
// A small record: name (30) at 0, town (20) at 31.
const PoleListy Nazwa{0, 30};
const PoleListy Miasto{31, 20};
constexpr int Rozmiar = 52;

ParametryPrzegladarki parametry()
{
    ParametryPrzegladarki p;
    p.rozmiarRekordu = Rozmiar;
    p.szerokoscLinii = 120;
    p.szerokoscTekstu = 100;
    p.widoki = {{"l1", "Nazwa", {Nazwa}}, {"l2", "Nazwa i miasto", {Nazwa, Miasto}}};
    p.filtry = {{"nazwa_s", "nazwa", Nazwa}, {"miasto_s", "miasto", Miasto}};
    p.klucze = {{"s1", "Nazwa", "Nazwa", Nazwa}, {"s2", "Miasto", "Miasto", Miasto}};
    p.plikRoboczy = "\\DANE\\spis.bak";
    return p;
}

QByteArray rekord(const QString &nazwa, const QString &miasto = {})
{
    QByteArray r(Rozmiar, '\0');
    wpiszPole(r, Nazwa.offset, Nazwa.pojemnosc, nazwa);
    wpiszPole(r, Miasto.offset, Miasto.pojemnosc, miasto);
    return r;
}

const PlikiListy pliki{"\\DANE\\baza.dat", "\\DANE\\baza_lista.dat", "\\DANE\\font.dat"};

QStringList nazwy(const DrzewoDanych &d)
{
    QList<QByteArray> rekordy;
    EXPECT_TRUE(plik::czytajWszystkie(d.sciezka(pliki.baza), Rozmiar, rekordy).ok);
    QStringList n;
    for (const QByteArray &r : rekordy)
        n.append(czytajPole(r, Nazwa.offset, Nazwa.pojemnosc));
    return n;
}

void zapiszBaze(const DrzewoDanych &d, const QStringList &imiona)
{
    QList<QByteArray> rekordy;
    for (const QString &n : imiona)
        rekordy.append(rekord(n));
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), rekordy).ok);
}
} // namespace

TEST(SilnikListy, LineCarriesViewTextAndPosition)
{
    const auto p = parametry();
    const QString linia = silnik::liniaListy(p, "12", 7);
    EXPECT_EQ(linia, QString("12") + QString(98, ' ') + "7" + QString(19, ' '));
    EXPECT_EQ(silnik::pozycjaLinii(p, linia), 7);
    EXPECT_EQ(silnik::liniaListy(p, QString(150, 'x'), 1234).mid(100, 4), QString("1234"));
    EXPECT_EQ(silnik::tekstWidoku(p, rekord("", ""), 2), QString(" ")); // an empty field keeps its space
}

TEST(SilnikListy, BuildWritesListFileAndFilterKeepsPositions)
{
    DrzewoDanych d;
    QList<QByteArray> rekordy{rekord("Nowak", "Gdańsk"), rekord("NOWAK", "Gdańsk"), rekord("Kowalski", "Gdynia"),
                              rekord("Nowakowska", "Sopot")};
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), rekordy).ok);
    const auto p = parametry();

    QStringList linie;
    ASSERT_TRUE(silnik::budujListe(p, d.korzen(), pliki, 1, nullptr, linie).ok);
    EXPECT_EQ(linie.size(), 4);
    EXPECT_EQ(d.bajty(pliki.lista).size(), 4 * Rozmiar);

    const QStringList wzorce{"owak", ""};
    ASSERT_TRUE(silnik::budujListe(p, d.korzen(), pliki, 1, &wzorce, linie).ok);
    ASSERT_EQ(linie.size(), 2); // case counts: NOWAK is dropped
    EXPECT_EQ(silnik::pozycjaLinii(p, linie[1]), 4);
    EXPECT_EQ(d.bajty(pliki.lista), rekordy[0] + rekordy[3]);

    const QStringList spacja{"", " "}; // a single space matches only fields holding a space
    ASSERT_TRUE(silnik::budujListe(p, d.korzen(), pliki, 1, &spacja, linie).ok);
    EXPECT_TRUE(linie.isEmpty());
}

TEST(SilnikListy, SortIsPolishCaseInsensitiveWithTiesByPositionText)
{
    DrzewoDanych d;
    QStringList imiona{"", "żaba", "Zebra", "łódź", "Lublin", "apple", "Śląsk", "Apple", "Nowak", "Nowak"};
    zapiszBaze(d, imiona); // the two Nowak records sit at positions 9 and 10
    auto p = parametry();
    ASSERT_TRUE(silnik::sortuj(p, d.korzen(), pliki, 1, false).ok);
    const QStringList rosnaco = nazwy(d);
    EXPECT_EQ(rosnaco, (QStringList{"", "apple", "Apple", "Lublin", "łódź", "Nowak", "Nowak", "Śląsk", "Zebra", "żaba"}));
    EXPECT_EQ(d.bajty(p.plikRoboczy), d.bajty(pliki.baza));

    // Ties: position 10 comes before position 9 (text order of the positions); mark them apart first.
    QList<QByteArray> rekordy;
    for (int i = 0; i < 10; ++i)
        rekordy.append(rekord("Nowak", QString::number(i + 1)));
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), rekordy).ok);
    ASSERT_TRUE(silnik::sortuj(p, d.korzen(), pliki, 1, false).ok);
    QList<QByteArray> po;
    ASSERT_TRUE(plik::czytajWszystkie(d.sciezka(pliki.baza), Rozmiar, po).ok);
    EXPECT_EQ(czytajPole(po[0], Miasto.offset, Miasto.pojemnosc), "1");
    EXPECT_EQ(czytajPole(po[1], Miasto.offset, Miasto.pojemnosc), "10");
    EXPECT_EQ(czytajPole(po[2], Miasto.offset, Miasto.pojemnosc), "2");

    // Descending on the same file is the exact reverse of ascending, ties included.
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), rekordy).ok);
    ASSERT_TRUE(silnik::sortuj(p, d.korzen(), pliki, 1, true).ok);
    QList<QByteArray> malejaco;
    ASSERT_TRUE(plik::czytajWszystkie(d.sciezka(pliki.baza), Rozmiar, malejaco).ok);
    std::reverse(malejaco.begin(), malejaco.end());
    EXPECT_EQ(malejaco, po);
}

TEST(SilnikListy, DeleteRewritesWithoutTheRecordAndKeepsOrder)
{
    DrzewoDanych d;
    zapiszBaze(d, {"a", "b", "c", "d", "e"});
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 2).ok);
    EXPECT_EQ(nazwy(d), (QStringList{"a", "b", "d", "e"}));
}

TEST(SilnikListy, RewriteFailureLeavesBaseWhole)
{
    DrzewoDanych d;
    zapiszBaze(d, {"a", "b", "c"});
    const QByteArray przed = d.bajty(pliki.baza);
    auto p = parametry();
    p.plikRoboczy = "\\BRAK\\spis.bak"; // no such directory: the scratch file cannot be written
    EXPECT_FALSE(silnik::usun(p, d.korzen(), pliki, 0).ok);
    EXPECT_EQ(d.bajty(pliki.baza), przed);
}

TEST(SilnikListy, SearchGoesForwardWithoutWrapping)
{
    const auto p = parametry();
    const QStringList linie{silnik::liniaListy(p, "Nowak", 1), silnik::liniaListy(p, "Kowal", 2),
                            silnik::liniaListy(p, "Nowak Jan", 3)};
    EXPECT_EQ(silnik::szukaj(linie, -1, "Nowak"), 0);
    EXPECT_EQ(silnik::szukaj(linie, 0, "Nowak"), 2);
    EXPECT_EQ(silnik::szukaj(linie, 2, "Nowak"), -1);
    EXPECT_EQ(silnik::szukaj(linie, -1, "nowak"), -1); // with case
    EXPECT_EQ(silnik::szukaj(linie, -1, "2"), 1);      // the position field is searched too
    EXPECT_EQ(silnik::szukaj(linie, 0, " "), 1);
    EXPECT_EQ(silnik::szukaj(linie, -1, ""), -1);
}
