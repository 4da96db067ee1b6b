#include "browser/silnik_listy.h"
#include "browser/porzadek_sortowania.h"
#include "common/cp1250.h"
#include "common/plik.h"
#include "common/pole.h"
#include "srodowisko.h"

#include <QRandomGenerator>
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

QList<QByteArray> rekordyBazy(const DrzewoDanych &d)
{
    plik::Rekordy r;
    EXPECT_TRUE(plik::czytajWszystkie(d.sciezka(pliki.baza), Rozmiar, r).ok);
    return r.lista();
}

QStringList pole(const QList<QByteArray> &rekordy, PoleListy p)
{
    QStringList n;
    for (const QByteArray &r : rekordy)
        n.append(czytajPole(r, p.offset, p.pojemnosc));
    return n;
}

void zapiszBaze(const DrzewoDanych &d, const QList<QByteArray> &rekordy)
{
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), rekordy).ok);
}

void zapiszNazwy(const DrzewoDanych &d, const QStringList &nazwy)
{
    QList<QByteArray> rekordy;
    for (const QString &n : nazwy)
        rekordy.append(rekord(n));
    zapiszBaze(d, rekordy);
}
} // namespace

TEST(SilnikListy, LineCarriesViewTextAndPosition)
{
    LinieListy l(120, 100);
    l.dodaj("12", 7);
    l.dodaj(QByteArray(150, 'x'), 1234);
    EXPECT_EQ(l.linia(0), QString("12") + QString(98, ' ') + "7" + QString(19, ' '));
    EXPECT_EQ(l.pozycja(0), 7);
    EXPECT_EQ(l.linia(1), QString(100, 'x') + "1234" + QString(16, ' ')); // the text is cut to T

    // The view joins its fields with single spaces; an empty field keeps its space.
    DrzewoDanych d;
    zapiszBaze(d, {rekord("", "Gdańsk"), rekord("Nowak", "")});
    LinieListy linie;
    ASSERT_TRUE(silnik::budujListe(parametry(), d.korzen(), pliki, 2, nullptr, linie).ok);
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie.linia(0).left(8), " Gdańsk ");
    EXPECT_EQ(linie.linia(1).left(7), "Nowak  ");
}

TEST(SilnikListy, BuildWritesListFileAndFilterKeepsPositions)
{
    DrzewoDanych d;
    QList<QByteArray> rekordy{rekord("Nowak", "Gdańsk"), rekord("NOWAK", "Gdańsk"), rekord("Kowalski", "Gdynia"),
                              rekord("Nowakowska", "Sopot")};
    zapiszBaze(d, rekordy);
    SilnikListy s(parametry());
    s.otworz(d.korzen(), pliki);

    LinieListy linie;
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    EXPECT_EQ(linie.size(), 4);
    EXPECT_EQ(d.bajty(pliki.lista), d.bajty(pliki.baza));

    const QStringList wzorce{"owak", ""};
    ASSERT_TRUE(s.budujListe(1, &wzorce, linie).ok);
    ASSERT_EQ(linie.size(), 2); // case counts: NOWAK is dropped
    EXPECT_EQ(linie.pozycja(1), 4);
    EXPECT_EQ(d.bajty(pliki.lista), rekordy[0] + rekordy[3]);

    const QStringList spacja{"", " "}; // a single space matches only fields holding a space
    ASSERT_TRUE(s.budujListe(1, &spacja, linie).ok);
    EXPECT_TRUE(linie.isEmpty());
    EXPECT_TRUE(d.bajty(pliki.lista).isEmpty());

    const QStringList obce{"Nowak€", ""}; // a character of the code page that no field holds
    ASSERT_TRUE(s.budujListe(1, &obce, linie).ok);
    EXPECT_TRUE(linie.isEmpty());
    const QStringList pozaStrona{"N\u4e00", ""}; // a character outside the code page is in no field
    ASSERT_TRUE(s.budujListe(1, &pozaStrona, linie).ok);
    EXPECT_TRUE(linie.isEmpty());
}

// The engine keeps what it read, and still every build shows the file as it is now: changed in place a
// moment after the last build, replaced, cut short, or the list file changed by someone else.
TEST(SilnikListy, EveryBuildShowsTheFileAsItIsNow)
{
    DrzewoDanych d;
    zapiszNazwy(d, {"a", "b", "c"});
    SilnikListy s(parametry());
    s.otworz(d.korzen(), pliki);
    LinieListy linie;
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);

    ASSERT_TRUE(plik::zapisz(d.sciezka(pliki.baza), Rozmiar, 1, rekord("B")).ok); // same size, same tick
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    EXPECT_EQ(linie.linia(1).left(2), "B ");
    EXPECT_EQ(d.bajty(pliki.lista), d.bajty(pliki.baza));

    d.zapisz(pliki.lista, "obce");
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    EXPECT_EQ(d.bajty(pliki.lista), d.bajty(pliki.baza));

    zapiszNazwy(d, {"x", "y"}); // replaced
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    EXPECT_EQ(linie.size(), 2);
    EXPECT_EQ(linie.linia(0).left(2), "x ");

    d.zapisz(pliki.baza, rekord("z") + "ab"); // cut short in place: the partial record does not count
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    ASSERT_EQ(linie.size(), 1);
    EXPECT_EQ(linie.linia(0).left(2), "z ");
    EXPECT_EQ(d.bajty(pliki.lista), rekord("z"));

    QFile::remove(d.sciezka(pliki.baza));
    EXPECT_FALSE(s.budujListe(1, nullptr, linie).ok);
    EXPECT_TRUE(linie.isEmpty());
    EXPECT_TRUE(d.bajty(pliki.lista).isEmpty());
}

// A list built ahead on its own thread gives what a build gives then, but for the list file, written
// when asked; it is not what a build shows once the base was replaced meanwhile, or when another view
// or a filter is asked for; a sort or a delete waits for it. An engine dropped while it works waits
// for it too.
TEST(SilnikListy, ListBuiltAheadIsTheBuildOfTheBaseAsItIsNow)
{
    DrzewoDanych d;
    zapiszNazwy(d, {"c", "a", "b"});
    auto budujZawczasu = [&](SilnikListy &s, int widok) {
        s.przyjmij(std::make_unique<ListaZawczasu>(parametry(), d.korzen(), pliki, widok));
        s.otworz(d.korzen(), pliki);
    };
    auto tekstyLinii = [](const LinieListy &l) {
        QStringList t;
        for (int i = 0; i < l.size(); ++i)
            t.append(l.linia(i).left(3) + QString::number(l.pozycja(i)));
        return t;
    };
    LinieListy linie;
    {
        SilnikListy s(parametry());
        budujZawczasu(s, 1);
        ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
        EXPECT_EQ(tekstyLinii(linie), QStringList({"c  1", "a  2", "b  3"}));
        EXPECT_FALSE(d.istnieje(pliki.lista)); // owed until the program has time for it
        ASSERT_TRUE(s.zapiszZaleglaListe().ok);
        EXPECT_EQ(d.bajty(pliki.lista), d.bajty(pliki.baza));
        QFile::remove(d.sciezka(pliki.lista));
        ASSERT_TRUE(s.zapiszZaleglaListe().ok); // once
        EXPECT_FALSE(d.istnieje(pliki.lista));
    }
    {
        SilnikListy s(parametry());
        budujZawczasu(s, 1);
        zapiszNazwy(d, {"x", "y"});
        ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
        EXPECT_EQ(tekstyLinii(linie), QStringList({"x  1", "y  2"}));
        // Built here, or ahead when the work began after the base was replaced: the file is owed then.
        ASSERT_TRUE(s.zapiszZaleglaListe().ok);
        EXPECT_EQ(d.bajty(pliki.lista), d.bajty(pliki.baza));
    }
    {
        zapiszBaze(d, {rekord("Nowak", "Gdańsk"), rekord("Kowal", "Gdynia")});
        SilnikListy s(parametry());
        budujZawczasu(s, 1);
        ASSERT_TRUE(s.budujListe(2, nullptr, linie).ok);
        EXPECT_EQ(linie.linia(0).left(13), "Nowak Gdańsk ");
        budujZawczasu(s, 2);
        const QStringList wzorce{"", "Gdy"};
        ASSERT_TRUE(s.budujListe(2, &wzorce, linie).ok);
        EXPECT_EQ(tekstyLinii(linie), QStringList({"Kow2"}));
        EXPECT_EQ(d.bajty(pliki.lista), rekord("Kowal", "Gdynia"));
        ASSERT_TRUE(s.zapiszZaleglaListe().ok); // the filtered build wrote its own list file
        EXPECT_EQ(d.bajty(pliki.lista), rekord("Kowal", "Gdynia"));
    }
    {
        SilnikListy s(parametry());
        budujZawczasu(s, 1);
        ASSERT_TRUE(s.sortuj(1, false).ok);
        EXPECT_EQ(pole(rekordyBazy(d), Nazwa), QStringList({"Kowal", "Nowak"}));
        budujZawczasu(s, 1);
        qint64 gdzie = 0;
        ASSERT_TRUE(s.usun(0, rekord("Kowal", "Gdynia"), gdzie).ok);
        EXPECT_EQ(pole(rekordyBazy(d), Nazwa), QStringList({"Nowak"}));
        budujZawczasu(s, 1);
    }
}

TEST(SilnikListy, SortIsPolishCaseInsensitiveWithTiesByPositionText)
{
    DrzewoDanych d;
    // The two Nowak records sit at positions 9 and 10.
    zapiszNazwy(d, {"", "żaba", "Zebra", "łódź", "Lublin", "apple", "Śląsk", "Apple", "Nowak", "Nowak"});
    auto p = parametry();
    ASSERT_TRUE(silnik::sortuj(p, d.korzen(), pliki, 1, false).ok);
    EXPECT_EQ(pole(rekordyBazy(d), Nazwa),
              (QStringList{"", "apple", "Apple", "Lublin", "łódź", "Nowak", "Nowak", "Śląsk", "Zebra", "żaba"}));
    EXPECT_EQ(d.bajty(p.plikRoboczy), d.bajty(pliki.baza));

    // Ties: position 10 comes before position 9 (text order of the positions); mark them apart first.
    QList<QByteArray> rekordy;
    for (int i = 0; i < 10; ++i)
        rekordy.append(rekord("Nowak", QString::number(i + 1)));
    zapiszBaze(d, rekordy);
    ASSERT_TRUE(silnik::sortuj(p, d.korzen(), pliki, 1, false).ok);
    const QList<QByteArray> po = rekordyBazy(d);
    EXPECT_EQ(pole(po, Miasto).mid(0, 3), (QStringList{"1", "10", "2"}));

    // Descending on the same file is the exact reverse of ascending, ties included.
    zapiszBaze(d, rekordy);
    ASSERT_TRUE(silnik::sortuj(p, d.korzen(), pliki, 1, true).ok);
    QList<QByteArray> malejaco = rekordyBazy(d);
    std::reverse(malejaco.begin(), malejaco.end());
    EXPECT_EQ(malejaco, po);
}

// The order is taken from each distinct field text once; it must be the order of the whole keys, also
// for texts that differ only in case or accents, that hold characters the collation ignores or spells
// as two letters (ß), control characters, spaces and digits, and for records at positions 9, 10, 99.
TEST(SilnikListy, SortOrderEqualsTheOrderOfWholeKeys)
{
    const QStringList teksty{"",      "Nowak", "NOWAK", "nowak",    "Nowák", "Nowakowski", "Strauss", "Strauß",
                             "STRAUSS", "ab\x01", "ab",  "ab\t",    "a b",   "2007-06-19", "2007-6-19", "12",
                             "12 ",   "1",     "żaba",  "Żaba",     "zaba",  "Łódź",      "lodz",    "Ab  9",
                             "Ab",    "ab\x7f", "€",    "\u00a0x",  "x"};
    const QString znaki = QStringLiteral(" aAąĄbcćdeęEłŁnńoóśŚzźżŻ0189\t-.'ßé");
    QRandomGenerator los(14);
    for (int proba = 0; proba < 4; ++proba) {
        QByteArray bajty;
        const int n = proba == 0 ? 120 : 2500;
        for (int i = 0; i < n; ++i) {
            // Mostly shared texts, now and then one made of random characters of the code page.
            QString t = teksty[los.bounded(int(teksty.size()))];
            if (los.bounded(10) == 0) {
                t.clear();
                for (int k = los.bounded(1, 8); k > 0; --k)
                    t += znaki[los.bounded(int(znaki.size()))];
            }
            bajty += rekord(t);
        }
        const plik::Rekordy r(bajty, Rozmiar);
        EXPECT_EQ(silnik::porzadekRosnacy(r, Nazwa), silnik::porzadekKluczami(r, Nazwa)) << "proba " << proba;
    }
}

// From a million on, a position's six characters repeat a lower position's (1000000 to 1000009 read as
// 100000): records of one text there keep their file order, and texts that differ only in case or
// accents meet at one position text.
TEST(SilnikListy, SortOrderOfAMillionRecordsEqualsTheOrderOfWholeKeys)
{
    constexpr int Maly = 8;
    const PoleListy tekst{0, 7};
    const QStringList teksty{"nowak", "Nowak", "NOWAK", "Kowal", "kowal", "Zając"};
    QList<QByteArray> zapisane;
    for (const QString &t : teksty) {
        zapisane.append(QByteArray(Maly, '\0'));
        wpiszPole(zapisane.last(), tekst.offset, tekst.pojemnosc, t);
    }
    QByteArray bajty;
    QRandomGenerator los(27);
    for (qsizetype i = 0; i < 1000012; ++i) {
        // Around the positions whose texts repeat, every text in turn.
        const bool blisko = (i >= 99990 && i < 100010) || i >= 999990;
        bajty += zapisane[blisko ? int(i % teksty.size()) : los.bounded(int(teksty.size()))];
    }
    const plik::Rekordy r(bajty, Maly);
    EXPECT_EQ(silnik::porzadekRosnacy(r, tekst), silnik::porzadekKluczami(r, tekst));
}

TEST(SilnikListy, DeleteRewritesWithoutTheRecordAndKeepsOrder)
{
    DrzewoDanych d;
    zapiszNazwy(d, {"e", "d", "c", "b", "a"});
    SilnikListy s(parametry());
    s.otworz(d.korzen(), pliki);
    LinieListy linie;
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    ASSERT_TRUE(s.sortuj(1, false).ok); // the scratch file and the list file hold five records now
    qint64 gdzie = -1;
    ASSERT_TRUE(s.usun(2, rekord("c"), gdzie).ok);
    EXPECT_EQ(gdzie, 2);
    EXPECT_EQ(pole(rekordyBazy(d), Nazwa), (QStringList{"a", "b", "d", "e"}));
    EXPECT_EQ(d.bajty(parametry().plikRoboczy), d.bajty(pliki.baza));
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    EXPECT_EQ(d.bajty(pliki.lista), d.bajty(pliki.baza));
}

// The record deleted is the one that was read, wherever another desk moved it; none or several
// candidates delete nothing. With an identifier field the record is named by it, not by its bytes.
TEST(SilnikListy, DeleteFindsTheRecordReadOrDeletesNothing)
{
    DrzewoDanych d;
    qint64 gdzie = 0;
    zapiszNazwy(d, {"a", "b", "c"}); // "c" was read at position 0; another desk sorted since
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, rekord("c"), gdzie).ok);
    EXPECT_EQ(gdzie, 2);
    EXPECT_EQ(pole(rekordyBazy(d), Nazwa), (QStringList{"a", "b"}));

    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, rekord("c"), gdzie).ok); // deleted meanwhile
    EXPECT_EQ(gdzie, plik::Nieodnaleziony);
    zapiszNazwy(d, {"x", "b", "b"});
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, rekord("b"), gdzie).ok);
    EXPECT_EQ(gdzie, plik::Niejednoznaczny);
    EXPECT_EQ(pole(rekordyBazy(d), Nazwa), (QStringList{"x", "b", "b"}));
    ASSERT_TRUE(silnik::usun(parametry(), d.korzen(), pliki, 0, QByteArray(), gdzie).ok); // nothing read
    EXPECT_EQ(gdzie, plik::Nieodnaleziony);
    EXPECT_EQ(pole(rekordyBazy(d), Nazwa), (QStringList{"x", "b", "b"}));

    auto p = parametry();
    p.identyfikator = Miasto; // the town names a record here
    ASSERT_TRUE(plik::zastapRekordami(d.sciezka(pliki.baza), {rekord("a", "1"), rekord("b zmieniony", "2")}).ok);
    ASSERT_TRUE(silnik::usun(p, d.korzen(), pliki, 0, rekord("b", "2"), gdzie).ok);
    EXPECT_EQ(gdzie, 1);
    EXPECT_EQ(pole(rekordyBazy(d), Nazwa), QStringList{"a"});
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
    LinieListy linie;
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
    zapiszNazwy(d, imiona);
    for (int operacja = 0; operacja < 3; ++operacja) {
        QList<std::pair<qint64, qint64>> kroki;
        const Postep postep = [&](qint64 z, qint64 c) { kroki.append({z, c}); };
        LinieListy linie;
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
    zapiszNazwy(d, {"a", "b", "c"});
    const QByteArray przed = d.bajty(pliki.baza);
    auto p = parametry();
    p.plikRoboczy = "\\BRAK\\spis.bak"; // no such directory: the scratch file cannot be written
    qint64 gdzie = 0;
    EXPECT_FALSE(silnik::usun(p, d.korzen(), pliki, 0, rekord("a"), gdzie).ok);
    EXPECT_FALSE(silnik::sortuj(p, d.korzen(), pliki, 1, true).ok);
    EXPECT_EQ(d.bajty(pliki.baza), przed);
}

TEST(SilnikListy, SearchGoesForwardWithoutWrapping)
{
    LinieListy l(120, 100);
    l.dodaj("Nowak", 1);
    l.dodaj("Kowal", 2);
    l.dodaj("Nowak Jan", 3);
    l.dodaj(doCp1250("Łukasz"), 40);
    EXPECT_EQ(l.szukaj(-1, "Nowak"), 0);
    EXPECT_EQ(l.szukaj(0, "Nowak"), 2);
    EXPECT_EQ(l.szukaj(2, "Nowak"), -1);
    EXPECT_EQ(l.szukaj(-1, "nowak"), -1); // with case
    EXPECT_EQ(l.szukaj(-1, "2"), 1);      // the position field is searched too
    EXPECT_EQ(l.szukaj(-1, "40   "), 3);  // and the spaces after it
    EXPECT_EQ(l.szukaj(-1, "k  "), 0);    // and the padding of the view text
    EXPECT_EQ(l.szukaj(0, " "), 1);
    EXPECT_EQ(l.szukaj(-1, "Łuk"), 3);
    EXPECT_EQ(l.szukaj(-1, "kKo"), -1); // the end of one text and the start of the next are no line
    l.dodaj("AkKoB", 5);
    EXPECT_EQ(l.szukaj(-1, "kKo"), 4);
    EXPECT_EQ(l.szukaj(3, "Ł"), -1);
    EXPECT_EQ(l.szukaj(-1, "\u4e00"), -1); // outside the code page
    EXPECT_EQ(l.szukaj(-1, QString(121, ' ')), -1);
    EXPECT_EQ(l.szukaj(-1, ""), -1);

    // Against the lines as they are shown, on short texts of few letters, where texts meet often.
    QRandomGenerator los(14);
    LinieListy krotkie(12, 6);
    for (int i = 0; i < 300; ++i) {
        QByteArray t;
        for (int n = los.bounded(7); n > 0; --n)
            t += "ab1 "[los.bounded(4)];
        krotkie.dodaj(t, i + 1);
    }
    const QStringList linie = krotkie.wszystkie();
    for (int proba = 0; proba < 500; ++proba) {
        QString wzor;
        for (int n = 1 + los.bounded(4); n > 0; --n)
            wzor += QChar("ab1 "[los.bounded(proba % 2 ? 2 : 4)]);
        const int po = los.bounded(-1, 300);
        int oczekiwana = -1;
        for (int i = po + 1; i < linie.size() && oczekiwana < 0; ++i)
            if (linie[i].contains(wzor))
                oczekiwana = i;
        ASSERT_EQ(krotkie.szukaj(po, wzor), oczekiwana) << qPrintable(wzor) << " po " << po;
    }
}
