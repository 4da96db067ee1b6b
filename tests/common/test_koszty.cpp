/*
 * Tests the cost ledgers of one stay. Each ledger is a fixed 76500-byte record of 500 lines, and
 * each line has three 51-byte fields (a length byte, then up to 50 characters) stored column by
 * column: all descriptions first, all amounts from 25500, all rates from 51000. doBajtow and
 * rejestrZBajtow convert between that record and RejestrKosztow, PlikRejestru reads or replaces
 * one file, and utworzRejestryPobytu makes the six per-category files of a stay. Grid lines are
 * normalised before saving, then podsumujRejestr, wierszePodsumowania and rozbicieVat turn the
 * ledgers into per-rate gross and VAT figures. The consumption definitions file uses the same
 * field layout for 1001 entries.
 */
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/kwoty.h"
#include "common/podsumowanie.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>

using namespace koszty;

namespace {

// Reads one length-prefixed field: the byte at offset gives the length and the text follows it,
// decoded as Latin-1, which suits the plain ASCII fields it is used on here.
QString tekst(const QByteArray &rekord, int offset) { return QString::fromLatin1(rekord.mid(offset + 1, rekord[offset])); }

// Places the given lines at the start of the ledger in order; every later line stays empty.
RejestrKosztow rejestr(const QList<LiniaKosztu> &linie)
{
    RejestrKosztow r;
    for (qsizetype i = 0; i < linie.size(); ++i)
        r.linie[i] = linie[i];
    return r;
}

// Every ledger in these tests belongs to stay "1027".
QString plikRejestru(const DrzewoDanych &d, int kod) { return sciezkaRejestru(d.korzen(), "1027", kod); }

} // namespace

TEST(RejestrKosztow, RecordByteForByte)
{
    RejestrKosztow r;
    r.linie[0] = {"Kawa (X2)", "   13.00", " 8.00"};
    // Ż is stored as the single byte 0xAF, so the field's length byte is 5.
    r.linie[2] = {QStringLiteral("Żurek"), "1234567.89", "23.00"}; // line 3; line 2 stays free
    // A 60-character description is stored cut to 50, at 499 × 51 = 25449, the last field of the
    // description column.
    r.linie[499] = {QString(60, 'x'), "    1.00", "23.00"};
    const QByteArray b = doBajtow(r);
    // 500 lines × 3 fields × 51 bytes = 76500.
    ASSERT_EQ(b.size(), 76500);
    QByteArray oczekiwane(76500, '\0');
    auto pole = [&](int offset, const QByteArray &t) {
        oczekiwane[offset] = char(t.size());
        oczekiwane.replace(offset + 1, t.size(), t);
    };
    pole(0, "Kawa (X2)");
    pole(25500, "   13.00");
    pole(51000, " 8.00");
    pole(102, "\xAFurek");
    pole(25500 + 102, "1234567.89");
    pole(51000 + 102, "23.00");
    pole(499 * 51, QByteArray(50, 'x'));
    pole(25500 + 499 * 51, "    1.00");
    pole(51000 + 499 * 51, "23.00");
    EXPECT_EQ(b, oczekiwane);

    const RejestrKosztow z = rejestrZBajtow(b);
    EXPECT_EQ(z.linie[0], r.linie[0]);
    // An untouched line reads back as an empty LiniaKosztu.
    EXPECT_EQ(z.linie[1], LiniaKosztu{});
    EXPECT_EQ(z.linie[2], r.linie[2]);
    EXPECT_EQ(z.linie[499].opis, QString(50, 'x'));
    EXPECT_EQ(doBajtow(RejestrKosztow{}), QByteArray(76500, '\0'));
}

TEST(RejestrKosztow, BytesAfterTextAndOverlongLengthAreNotRead)
{
    QByteArray b(76500, '\0');
    // Length 3 before six bytes: only "Obi" is read and the rest of the field is ignored.
    b[0] = 3;
    b.replace(1, 6, "Obiadx");
    b[25500 + 51] = char(200); // line 2 amount: length byte beyond the field, clamped to 50
    b.replace(25500 + 52, 50, QByteArray(50, '7'));
    const RejestrKosztow r = rejestrZBajtow(b);
    EXPECT_EQ(r.linie[0].opis, QStringLiteral("Obi"));
    EXPECT_EQ(r.linie[1].kwota, QString(50, '7'));
    EXPECT_EQ(rejestrZBajtow(b.left(100)).linie[1].opis, QString()); // short input never reads past its end
}

TEST(RejestrKosztow, CategoriesAndLedgerPaths)
{
    // Codes run 1 to 6 in the order of the lists below, while the button numbers do not follow
    // that order.
    ASSERT_EQ(kategorie().size(), 6);
    const QStringList przyciski{"SpeedButton12", "SpeedButton11", "SpeedButton14", "SpeedButton10", "SpeedButton15",
                                "SpeedButton16"};
    const QStringList tytuly{"Konsumpcja", "Transport", "Konferencje", "Internet", "Serwis kawowy", "Inne koszty"};
    const QStringList naglowki{"Co podano", QStringLiteral("Środek transportu"), QStringLiteral("Szczegóły"),
                               QStringLiteral("Szczegóły"), QStringLiteral("Szczegóły"), QStringLiteral("Opis kosztów")};
    const QStringList przyrostki{"_konsumpcja_vat.dat", "_transport_vat.dat", "_konferencja_vat.dat",
                                 "_internet_vat.dat", "_kawa_vat.dat", "_inne_vat.dat"};
    for (int i = 0; i < 6; ++i) {
        const Kategoria &k = kategoria(i + 1);
        EXPECT_EQ(k.kod, i + 1);
        EXPECT_EQ(k.przycisk, przyciski[i]);
        EXPECT_EQ(k.tytul, tytuly[i]);
        EXPECT_EQ(k.naglowekOpisu, naglowki[i]);
        EXPECT_EQ(k.przyrostek, przyrostki[i]);
    }
    EXPECT_EQ(kategoria(Inne).napis, QStringLiteral("Inne"));

    DrzewoDanych d; // the directory on disk is "Koszty": found whatever the case
    EXPECT_EQ(sciezkaRejestru(d.korzen(), "1027", Kawa), d.korzen() + "/Koszty/1027_kawa_vat.dat");
    EXPECT_EQ(sciezkaRejestru(d.korzen(), "3a", Konsumpcja), d.korzen() + "/Koszty/3a_konsumpcja_vat.dat");
    // An empty stay code still yields a file name, one that starts with the underscore.
    EXPECT_EQ(sciezkaRejestru(d.korzen(), "", Konsumpcja), d.korzen() + "/Koszty/_konsumpcja_vat.dat");
    // The definitions file carries no stay code, so one file serves every stay.
    EXPECT_EQ(sciezkaDefinicji(d.korzen()), d.korzen() + "/Koszty/def_konsumpcja.dat");
}

TEST(RejestrKosztow, SixLedgersCreatedOnceAndNeverReset)
{
    DrzewoDanych d;
    // Creates all six files, each zero-filled to a full record.
    ASSERT_TRUE(utworzRejestryPobytu(d.korzen(), "1027"));
    for (int kod = 1; kod <= 6; ++kod)
        EXPECT_EQ(d.bajty("KOSZTY/1027" + kategoria(kod).przyrostek), QByteArray(76500, '\0')) << kod;
    const RejestrKosztow r = rejestr({{"Taxi", "   40.00", "23.00"}});
    ASSERT_TRUE(PlikRejestru(plikRejestru(d, Transport)).zastap(r));
    d.zapisz("KOSZTY/1027_inne_vat.dat", "krotki"); // even a damaged file is left as it is
    // A second call overwrites nothing: the saved transport ledger and the short damaged file both
    // keep their bytes.
    ASSERT_TRUE(utworzRejestryPobytu(d.korzen(), "1027"));
    EXPECT_EQ(d.bajty("KOSZTY/1027_transport_vat.dat"), doBajtow(r));
    EXPECT_EQ(d.bajty("KOSZTY/1027_inne_vat.dat"), QByteArray("krotki"));
    ASSERT_TRUE(utworzRejestryPobytu(d.korzen(), "")); // the archive's empty first entry
    EXPECT_EQ(d.bajty("KOSZTY/_inne_vat.dat"), QByteArray(76500, '\0'));

    DrzewoDanych bezKatalogow(false); // the programs never create directories
    const Wynik w = utworzRejestryPobytu(bezKatalogow.korzen(), "5");
    EXPECT_FALSE(w);
    // The failure names the first file tried, the consumption ledger of category 1.
    EXPECT_TRUE(w.plik.endsWith("5_konsumpcja_vat.dat"));
}

TEST(RejestrKosztow, ReadWriteAndDamagedFiles)
{
    DrzewoDanych d;
    const QString s = plikRejestru(d, Konsumpcja);
    const RejestrKosztow r = rejestr({{"Obiad", "   45.00", " 8.00"}, {}, {"Wino", "   60.00", "23.00"}});
    ASSERT_TRUE(PlikRejestru(s).zastap(r));
    EXPECT_EQ(d.bajty("KOSZTY/1027_konsumpcja_vat.dat").size(), 76500);
    RejestrKosztow z;
    ASSERT_TRUE(PlikRejestru(s).czytaj(z));
    EXPECT_EQ(z.linie, r.linie);

    // A longer file: the first record counts, a rewrite leaves exactly one record.
    d.zapisz("KOSZTY/1027_konsumpcja_vat.dat", doBajtow(r) + QByteArray("smieci"));
    // A file of 76500 + 6 bytes reads as its first record, and the extra bytes are ignored.
    ASSERT_TRUE(PlikRejestru(s).czytaj(z));
    EXPECT_EQ(z.linie, r.linie);

    // A truncated file is an error; the ledger in memory and the file stay as they were.
    const QByteArray uciety = doBajtow(r).left(76499);
    d.zapisz("KOSZTY/1027_konsumpcja_vat.dat", uciety);
    RejestrKosztow nietkniety = rejestr({{"bez zmian", "1", "8"}});
    // A file one byte short fails with a reason, and the target ledger keeps its previous first
    // line.
    const Wynik w = PlikRejestru(s).czytaj(nietkniety);
    EXPECT_FALSE(w);
    EXPECT_FALSE(w.powod.isEmpty());
    EXPECT_EQ(nietkniety.linie[0].opis, QStringLiteral("bez zmian"));
    EXPECT_EQ(d.bajty("KOSZTY/1027_konsumpcja_vat.dat"), uciety);

    EXPECT_FALSE(PlikRejestru(plikRejestru(d, Internet)).czytaj(z)); // missing
    // Replacing with an empty ledger writes a full zero record, not an empty file.
    ASSERT_TRUE(PlikRejestru(s).zastap({}));
    EXPECT_EQ(d.bajty("KOSZTY/1027_konsumpcja_vat.dat"), QByteArray(76500, '\0'));
}

TEST(RejestrKosztow, SaveNormalisesGridLines)
{
    struct Przypadek {
        LiniaKosztu komorki, zapisana;
    };
    const QString opis60 = QString(50, 'a') + QString(10, 'b');
    // Each case pairs grid cells as typed with the line as saved. The amount is padded to width 8
    // and the rate to width 5, both with two decimals and never cut, so 1234567.89 keeps 10
    // characters. An empty description blanks the whole line whatever the numbers, and a
    // description over 50 characters is cut.
    const Przypadek przypadki[] = {
        {{"Obiad", "", ""}, {"Obiad", "    0.00", " 0.00"}},
        {{"", "   45.00", "23"}, {"", "", ""}},
        {{"Kawa", "12.5", "8"}, {"Kawa", "   12.50", " 8.00"}},
        {{"Sala", "1234567.891", "23"}, {"Sala", "1234567.89", "23.00"}},
        {{"Taxi", "  40", " 23.000"}, {"Taxi", "   40.00", "23.00"}},
        {{"Zwrot", "-15", "8"}, {"Zwrot", "  -15.00", " 8.00"}},
        {{"Zupa", "12,50", "abc"}, {"Zupa", "   12.00", " 0.00"}}, // the leading numeric part counts
        {{opis60, "1", "5"}, {QString(50, 'a'), "    1.00", " 5.00"}},
        {{" ", "", ""}, {" ", "    0.00", " 0.00"}}, // a blank is a description
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(normalizujLinie(p.komorki), p.zapisana) << p.komorki.opis.toStdString();

    // The kitchen passes its rate as a whole number, written out as " 8.00".
    EXPECT_EQ(normalizujLinieKuchni("Kawa (X 2)", "13", 8), (LiniaKosztu{"Kawa (X 2)", "   13.00", " 8.00"}));
    // Unlike normalizujLinie, an empty description keeps a rate of " 0.00" with a blank amount;
    // this is the kitchen's free line.
    EXPECT_EQ(normalizujLinieKuchni("", "13", 0), (LiniaKosztu{"", "", " 0.00"}));
}

TEST(RejestrKosztow, CategorySumCountsEveryLineAndKitchenFreeLinesReadAlike)
{
    RejestrKosztow lokatio = rejestr({{"a", "   10.00", " 8.00"}, {"b", "    5.50", " 5.00"}, {"c", "    2.25", ""},
                                      {"d", "   -1.00", "23.00"}});
    RejestrKosztow kuchnia = lokatio;
    // Turns every unused line into a kitchen free line.
    for (LiniaKosztu &l : kuchnia.linie)
        if (!l.uzywana())
            l = normalizujLinieKuchni("", "", 0);
    // 10 + 5.50 + 2.25 − 1.00 = 16.75, so a negative amount and a line without a rate both count.
    EXPECT_DOUBLE_EQ(sumaKategorii(lokatio), 16.75);
    EXPECT_EQ(kwotaTekst(sumaKategorii(kuchnia), 12), QStringLiteral("       16.75"));
    const RejestrKosztow zKuchni = rejestrZBajtow(doBajtow(kuchnia));
    // A free line survives the byte round trip with rate " 0.00", is read as 0 %, and adds nothing
    // to the sum or the summary.
    EXPECT_EQ(zKuchni.linie[10].stawka, QStringLiteral(" 0.00"));
    EXPECT_EQ(zKuchni.linie[10].vatProcent(), 0);
    EXPECT_DOUBLE_EQ(sumaKategorii(zKuchni), sumaKategorii(lokatio));
    EXPECT_EQ(podsumujRejestr(zKuchni).suma(), podsumujRejestr(lokatio).suma());
    // Blank and non-numeric amounts count as 0, so the total is 13 + 2.5 = 15.5.
    EXPECT_DOUBLE_EQ(sumaKwot({"   13.00", "", "x", " 2.5"}), 15.5);
}

TEST(DefinicjeKonsumpcji, RecordFileAndPickList)
{
    DefinicjeKonsumpcji d;
    d.pozycje[0] = {"Kawa", "6.50", "8"};
    d.pozycje[1000] = {QStringLiteral("Łosoś"), "35,00", "23"}; // entry 1001, never shown by the editor
    const QByteArray b = doBajtow(d);
    // 1001 entries × 51 bytes × 3 columns = 153153, with the price column at 51051 and the rate
    // column at 102102.
    ASSERT_EQ(b.size(), 153153);
    EXPECT_EQ(tekst(b, 0), "Kawa");
    EXPECT_EQ(tekst(b, 51051), "6.50");
    EXPECT_EQ(tekst(b, 102102), "8");
    // Entry 1001 sits at 1000 × 51 = 51000: a length of 5, then one byte per letter.
    EXPECT_EQ(b.mid(1000 * 51, 6), QByteArray("\x05\xA3oso\x9C"));
    EXPECT_EQ(tekst(b, 51051 + 1000 * 51), "35,00");
    EXPECT_EQ(tekst(b, 102102 + 1000 * 51), "23");
    // The nonzero bytes are 5 + 5 + 2 for "Kawa", "6.50" and "8", plus 6 + 6 + 3 for entry 1001,
    // 27 in all.
    EXPECT_EQ(b.count('\0'), 153153 - 27);

    DrzewoDanych drzewo;
    const QString s = sciezkaDefinicji(drzewo.korzen());
    // Creates a zero-filled file only while none exists; the later call after zapiszDefinicje
    // keeps the saved entries, as the read-back shows.
    ASSERT_TRUE(utworzDefinicjeGdyBrak(s));
    EXPECT_EQ(drzewo.bajty("KOSZTY/def_konsumpcja.dat"), QByteArray(153153, '\0'));
    ASSERT_TRUE(zapiszDefinicje(s, d));
    ASSERT_TRUE(utworzDefinicjeGdyBrak(s));
    DefinicjeKonsumpcji z;
    ASSERT_TRUE(czytajDefinicje(s, z));
    EXPECT_EQ(z.pozycje, d.pozycje);

    drzewo.zapisz("KOSZTY/def_konsumpcja.dat", b.left(153000));
    // A short file fails and leaves z as it was.
    EXPECT_FALSE(czytajDefinicje(s, z));
    EXPECT_EQ(z.pozycje, d.pozycje);

    EXPECT_EQ(tekstNaLiscie(d.pozycje[0]), QStringLiteral("Kawa 6.50"));
    // An empty entry gives its description and price joined by one space, so just the space.
    EXPECT_EQ(tekstNaLiscie(d.pozycje[5]), QStringLiteral(" "));
    // Quantity 2 appends " (X2)" and turns 6.50 into 13.00, while rate 8 becomes " 8.00".
    EXPECT_EQ(liniaZDefinicji(d.pozycje[0], "2"), (LiniaKosztu{"Kawa (X2)", "   13.00", " 8.00"}));
    // The price "35,00" reads as 35, its leading numeric part, so 35 × 1.5 = 52.50.
    EXPECT_EQ(liniaZDefinicji(d.pozycje[1000], "1.5"), (LiniaKosztu{QStringLiteral("Łosoś (X1.5)"), "   52.50", "23.00"}));
}

TEST(Podsumowanie, ByRateFiguresOfOneLedger)
{
    struct Przypadek {
        QList<LiniaKosztu> linie;
        const char *suma, *vat; // as the summary row shows them
    };
    // VAT is taken out of gross: 100 at 8 % is 100 × 8 / 108 ≈ 7.407, shown as 7.41. Three 1.00
    // lines at 23 % give 0.56, not the 0.57 of three separately rounded 0.19s. In the mixed case,
    // 50 at 5 % gives 2.38 and 10 at 8.01 % gives 0.74, 3.12 together. A negative total at a rate
    // yields 0.00 VAT.
    const Przypadek przypadki[] = {
        {{{"a", "  108.00", " 8.00"}}, "  108.00", "   8.00"},
        {{{"a", "  123.00", "23.00"}}, "  123.00", "  23.00"},
        {{{"a", "  100.00", " 8.00"}}, "  100.00", "   7.41"},
        {{{"a", "  100.00", "23.00"}}, "  100.00", "  18.70"},
        {{{"a", "    1.00", "23.00"}, {"b", "    1.00", "23.00"}, {"c", "    1.00", "23.00"}}, "    3.00", "   0.56"},
        // Every rate counts, a line without a rate at 0 %.
        {{{"a", "   50.00", " 5.00"}, {"b", "   20.00", ""}, {"c", "   10.00", " 8.01"}}, "   80.00", "   3.12"},
        {{{"a", "  100.00", " 8.00"}, {"b", "  100.00", "23.00"}, {"c", "   50.00", " 5.00"}}, "  250.00", "  28.49"},
        {{{"a", "  -30.00", " 8.00"}, {"b", "   10.00", " 8.00"}}, "  -20.00", "   0.00"},
        {{{"a", "1234567.89", "23.00"}}, "1234567.89", "230854.16"},
    };
    for (const Przypadek &p : przypadki) {
        Podsumowanie ps;
        ps.kategorie[0] = podsumujRejestr(rejestr(p.linie));
        // One ledger was read, so exactly one summary row is produced.
        ps.przeczytane = 1;
        const QList<WierszPodsumowania> w = wierszePodsumowania(ps);
        ASSERT_EQ(w.size(), 1);
        EXPECT_EQ(w[0].suma, QString::fromLatin1(p.suma)) << p.suma;
        EXPECT_EQ(w[0].vat, QString::fromLatin1(p.vat)) << p.suma;
    }
}

TEST(Podsumowanie, SixLedgersRowsAndTotals)
{
    DrzewoDanych d;
    ASSERT_TRUE(utworzRejestryPobytu(d.korzen(), "1027"));
    ASSERT_TRUE(PlikRejestru(plikRejestru(d, Konsumpcja)).zastap(rejestr({{"Obiad", "  100.00", "23.00"},
                                                                     {"Piwo", "   10.00", " 5.00"}})));
    ASSERT_TRUE(PlikRejestru(plikRejestru(d, Transport)).zastap(rejestr({{"Taxi", "   50.00", " 8.00"}})));
    ASSERT_TRUE(PlikRejestru(plikRejestru(d, Inne)).zastap(rejestr({{"Pranie", "   20.00", " 8.00"}})));

    Podsumowanie p;
    // Reads all six ledgers; the three not written are the zero files just created.
    ASSERT_TRUE(podsumuj(d.korzen(), "1027", p));
    EXPECT_EQ(p.przeczytane, 6);
    // Gross by rate, keyed by the rate in hundredths of a percent: 500 holds 10, 800 holds 50 +
    // 20, and 2300 holds 100.
    EXPECT_EQ(p.razem, (BruttoWgStawek{{500, 10}, {800, 70}, {2300, 100}}));
    EXPECT_EQ(naglowkiPodsumowania(), (QList<QString>{QStringLiteral("Grupa kosztów"), "Suma", "Vat [PLN]"}));
    const QList<WierszPodsumowania> w = wierszePodsumowania(p);
    // Row names are the summary's own, such as "Sala konferencyjna" and "Inne", not the category
    // titles.
    const QStringList nazwy{"Konsumpcja", "Transport", "Sala konferencyjna", "Internet", "Serwis kawowy", "Inne"};
    const QStringList sumy{"  110.00", "   50.00", "    0.00", "    0.00", "    0.00", "   20.00"};
    // Konsumpcja's VAT is 18.70 at 23 % plus 0.48 from 10 at 5 %, shown as 19.18.
    const QStringList vaty{"  19.18", "   3.70", "   0.00", "   0.00", "   0.00", "   1.48"};
    ASSERT_EQ(w.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w[i].nazwa, nazwy[i]);
        EXPECT_EQ(w[i].suma, sumy[i]);
        EXPECT_EQ(w[i].vat, vaty[i]);
    }
    EXPECT_EQ(tekstSumy(p), QStringLiteral("      180.00"));
    // 24.36 equals the sum of the rows' VAT, 19.18 + 3.70 + 1.48.
    EXPECT_EQ(tekstSumyVat(p), QStringLiteral("  24.36"));

    // A missing ledger stops the summary at its category.
    QFile::remove(plikRejestru(d, Internet));
    const Wynik blad = podsumuj(d.korzen(), "1027", p);
    EXPECT_FALSE(blad);
    EXPECT_TRUE(blad.plik.endsWith("1027_internet_vat.dat"));
    // Internet is category 4, so only the three categories before it were read.
    EXPECT_EQ(p.przeczytane, 3);
    EXPECT_EQ(wierszePodsumowania(p).size(), 3);
    EXPECT_FALSE(QFile::exists(plikRejestru(d, Internet))); // the summary creates nothing
}

TEST(Podsumowanie, SettlementVatBreakdown)
{
    Podsumowanie p;
    p.dodaj(1, podsumujRejestr(rejestr({{"Obiad", "  100.00", "23.00"}})));
    auto t = [](double v) { return kwotaTekst(v, 10); };
    auto wiersz = [&](const WierszStawki &w) { return etykietaStawki(w.stawka) + t(w.netto) + t(w.vat) + t(w.brutto); };

    // Lodging of 300 gross at 8 % gives VAT 22.22 and net 277.78, which makes up the whole 8 % row
    // here.
    const RozbicieVat r = rozbicieVat(p, 300, 8);
    EXPECT_EQ(t(r.noclegBrutto) + t(r.noclegVat) + t(r.noclegNetto), "    300.00     22.22    277.78");
    ASSERT_EQ(r.stawki.size(), 2);
    EXPECT_EQ(wiersz(r.stawki[0]), "8%    277.78     22.22    300.00");
    // The 100 of food at 23 % gives 18.70 VAT.
    EXPECT_EQ(wiersz(r.stawki[1]), "23%     81.30     18.70    100.00");
    EXPECT_EQ(t(r.brutto()) + t(r.vat()) + t(r.netto()), "    400.00     40.92    359.08");

    // Lodging at another rate has its own line and a row of its rate, counted in every total.
    const RozbicieVat inna = rozbicieVat(p, 300, 22);
    EXPECT_EQ(t(inna.noclegVat), "     54.10");
    ASSERT_EQ(inna.stawki.size(), 3);
    // The 8 % row stays, at zero, even with nothing at that rate.
    EXPECT_EQ(wiersz(inna.stawki[0]), "8%      0.00      0.00      0.00");
    EXPECT_EQ(wiersz(inna.stawki[2]), "22%    245.90     54.10    300.00");
    // The total VAT is 54.10 + 18.70 = 72.80.
    EXPECT_EQ(t(inna.brutto()) + t(inna.vat()) + t(inna.netto()), "    400.00     72.80    327.20");

    // Cost lines at other rates: a row each, ascending, after 8 % and 23 %; a free kitchen line (" 0.00")
    // adds no row.
    Podsumowanie q = p;
    RejestrKosztow inne = rejestr({{"Piwo", "    9.99", " 5.00"}, {"Woda", "    2.00", ""}, {"Sok", "    3.00", " 7.50"}});
    inne.linie[10] = normalizujLinieKuchni("", "", 0);
    q.dodaj(2, podsumujRejestr(inne));
    const RozbicieVat k = rozbicieVat(q, 300, 22);
    QStringList etykiety;
    for (const WierszStawki &w : k.stawki)
        etykiety.append(etykietaStawki(w.stawka));
    // Woda, without a rate, makes the 0 % row, the free kitchen line at index 10 adds none, and
    // 7.5 % is shown with its decimal.
    EXPECT_EQ(etykiety, (QStringList{"8%", "23%", "0%", "5%", "7.5%", "22%"}));
    // 9.99 at 5 % is 0.4757 exact; less the thousandth it is 0.4747, shown as 0.47, leaving 9.52
    // net. The row is looked up by its rate in hundredths.
    EXPECT_EQ(wiersz(k.wiersz(500)), "5%      9.52      0.47      9.99");
    // 400 + 9.99 + 2.00 + 3.00 = 414.99.
    EXPECT_EQ(t(k.brutto()), "    414.99");

    // Lodging at 23 % joins the 23 % row; an empty lodging adds no row and keeps no "-0.00".
    EXPECT_EQ(t(rozbicieVat(p, 23, 23).wiersz(2300).brutto), "    123.00");
    EXPECT_EQ(t(rozbicieVat(p, 0, 8).noclegVat), "      0.00");
    // Lodging of 0 at 22 % adds no third row.
    EXPECT_EQ(rozbicieVat(p, 0, 22).stawki.size(), 2);
}
