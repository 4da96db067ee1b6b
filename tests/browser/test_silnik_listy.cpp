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
    qint64 gdzie = -1;
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 2, rekord("c"), gdzie).ok);
    EXPECT_EQ(gdzie, 2);
    EXPECT_EQ(nazwy(d), (QStringList{"a", "b", "d", "e"}));
}

// The record deleted is the one that was read, wherever another desk moved it; none or several
// candidates delete nothing. With an identifier field the record is named by it, not by its bytes.
TEST(SilnikListy, DeleteFindsTheRecordReadOrDeletesNothing)
{
    DrzewoDanych d;
    qint64 gdzie = 0;
    zapiszBaze(d, {"a", "b", "c"}); // "c" was read at position 0; another desk sorted since
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, rekord("c"), gdzie).ok);
    EXPECT_EQ(gdzie, 2);
    EXPECT_EQ(nazwy(d), (QStringList{"a", "b"}));

    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, rekord("c"), gdzie).ok); // deleted meanwhile
    EXPECT_EQ(gdzie, plik::Nieodnaleziony);
    zapiszBaze(d, {"x", "b", "b"});
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, rekord("b"), gdzie).ok);
    EXPECT_EQ(gdzie, plik::Niejednoznaczny);
    EXPECT_EQ(nazwy(d), (QStringList{"x", "b", "b"}));
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, QByteArray(), gdzie).ok); // nothing read
    EXPECT_EQ(gdzie, plik::Nieodnaleziony);
    EXPECT_EQ(nazwy(d), (QStringList{"x", "b", "b"}));

    auto p = parametry();
    p.identyfikator = Miasto; // the town names a record here
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), {rekord("a", "1"), rekord("b zmieniony", "2")}).ok);
    ASSERT_TRUE(silnik::usun(p, d.korzen(), pliki, 0, rekord("b", "2"), gdzie).ok);
    EXPECT_EQ(gdzie, 1);
    EXPECT_EQ(nazwy(d), QStringList{"a"});
}

// A last record cut short is not a record, and rewriting never drops it: it stays at the end.
TEST(SilnikListy, CutTailSurvivesSortAndDelete)
{
    DrzewoDanych d;
    const QByteArray ogon("\x05Niedo", 6);
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), {rekord("b"), rekord("a"), rekord("c")}, ogon).ok);
    EXPECT_FALSE(plik::sprawdzCalosc(d.sciezka(pliki.baza), Rozmiar).ok);
    ASSERT_TRUE(silnik::sortuj(parametry(), d.korzen(), pliki, 1, false).ok);
    EXPECT_EQ(d.bajty(pliki.baza), rekord("a") + rekord("b") + rekord("c") + ogon);
    qint64 gdzie = 0;
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 1, rekord("b"), gdzie).ok);
    EXPECT_EQ(d.bajty(pliki.baza), rekord("a") + rekord("c") + ogon);
    ASSERT_TRUE(plik::dopisz(d.sciezka(pliki.baza), Rozmiar, rekord("d")).ok);
    EXPECT_EQ(d.bajty(pliki.baza), rekord("a") + rekord("c") + rekord("d") + ogon);
    QStringList linie;
    ASSERT_TRUE(silnik::budujListe(parametry(), d.korzen(), pliki, 1, nullptr, linie).ok);
    EXPECT_EQ(linie.size(), 3);
}

// Long work reports its progress: growing, and ending at the whole.
TEST(SilnikListy, ProgressGrowsToTheWhole)
{
    DrzewoDanych d;
    QStringList imiona;
    for (int i = 0; i < 200000; ++i) // about 10 MB: several blocks
        imiona.append(QString::number((i * 7919) % 200000));
    zapiszBaze(d, imiona);
    for (int operacja = 0; operacja < 3; ++operacja) {
        QList<std::pair<qint64, qint64>> kroki;
        const Postep postep = [&](qint64 z, qint64 c) { kroki.append({z, c}); };
        QStringList linie;
        qint64 gdzie = 0;
        const Wynik w = operacja == 0   ? silnik::budujListe(parametry(), d.korzen(), pliki, 1, nullptr, linie, postep)
                        : operacja == 1 ? silnik::sortuj(parametry(), d.korzen(), pliki, 1, false, postep)
                                        : silnik::usun(parametry(), d.korzen(), pliki, 0, rekord("0"), gdzie, postep);
        ASSERT_TRUE(w.ok) << operacja;
        ASSERT_GE(kroki.size(), 3) << operacja;
        for (qsizetype i = 1; i < kroki.size(); ++i) {
            EXPECT_GE(kroki[i].first, kroki[i - 1].first) << operacja;
            EXPECT_EQ(kroki[i].second, kroki[0].second) << operacja;
        }
        EXPECT_EQ(kroki.last().first, kroki.last().second) << operacja;
    }
}

TEST(SilnikListy, RewriteFailureLeavesBaseWhole)
{
    DrzewoDanych d;
    zapiszBaze(d, {"a", "b", "c"});
    const QByteArray przed = d.bajty(pliki.baza);
    auto p = parametry();
    p.plikRoboczy = "\\BRAK\\spis.bak"; // no such directory: the scratch file cannot be written
    qint64 gdzie = 0;
    EXPECT_FALSE(silnik::usun(p, d.korzen(), pliki, 0, rekord("a"), gdzie).ok);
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
