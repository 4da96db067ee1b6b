// The kitchen register's core: the guest list and its keys, the keypad, the booked line, the save.
#include "common/koszty.h"
#include "common/plik.h"
#include "kuchnia/lista_gosci.h"
#include "kuchnia/rejestr_kuchni.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>

using namespace kuchnia;

namespace {
// Builds a stay record with only the id, apartment, surname and first name set; every other field
// keeps the default-constructed value.
RekordPobytu pobyt(const QString &id, const QString &apartament, const QString &nazwisko, const QString &imie)
{
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, id);
    r.ustaw(RekordPobytu::Apartament, apartament);
    r.ustaw(RekordPobytu::Nazwisko, nazwisko);
    r.ustaw(RekordPobytu::Imie, imie);
    return r;
}
} // namespace

TEST(ListaGosci, StayLinesCarryThePositionFromCharacter101ThenTheTenOutsideGuests)
{
    // The middle record is default-constructed and stands for a free apartment; the third has a
    // 10-character apartment and 30-character names, to fill the visible part.
    const QStringList l = listaGosci({pobyt("1027", "12", "Kowalski", "Jan"), RekordPobytu(),
                                      pobyt("7", "A123456789", QString(30, 'N'), QString(30, 'I'))});
    ASSERT_EQ(l.size(), 13);
    // A stay line is the visible text padded to 100 characters, followed by the 1-based position
    // of the record in the base padded to 20, which gives 120 characters in all.
    EXPECT_EQ(l[0], QStringLiteral("12 Kowalski Jan").leftJustified(100) + QStringLiteral("1").leftJustified(20));
    EXPECT_EQ(l[1], QStringLiteral("  ").leftJustified(100) + QStringLiteral("2").leftJustified(20)); // a free apartment
    // The widest case adds up as 10 + 1 + 30 + 1 + 30 = 72 characters, so 28 spaces remain before
    // the position starts at character 101.
    EXPECT_EQ(l[2].left(72), "A123456789 " + QString(30, 'N') + ' ' + QString(30, 'I')); // the fields fill 72
    EXPECT_EQ(l[2].mid(72, 28), QString(28, ' '));
    for (const QString &linia : l.first(3)) {
        EXPECT_EQ(linia.size(), 120);
        EXPECT_FALSE(goscZZewnatrz(linia));
        EXPECT_TRUE(kluczGosciaZZewnatrz(linia).isEmpty());
    }
    EXPECT_EQ(pozycjaPobytu(l[0]), 1);
    EXPECT_EQ(pozycjaPobytu(l[2]), 3);
    EXPECT_EQ(widocznaCzesc(l[0]), "12 Kowalski Jan");

    // After the three stays come the ten outside guests, shown with two-digit numbers. Their key
    // drops the leading zero and adds "a" (the third one, l[5], is "3a"), and their position is 0.
    EXPECT_EQ(l[3], QStringLiteral("01 gość z zewnątrz"));
    EXPECT_EQ(l[12], QStringLiteral("10 gość z zewnątrz"));
    EXPECT_EQ(kluczGosciaZZewnatrz(l[3]), "1a");
    EXPECT_EQ(kluczGosciaZZewnatrz(l[5]), "3a");
    EXPECT_EQ(kluczGosciaZZewnatrz(l[12]), "10a");
    EXPECT_TRUE(goscZZewnatrz(l[12]));
    EXPECT_EQ(pozycjaPobytu(l[3]), 0);
}

TEST(ListaGosci, AStayNamedGoscIsStillAStay)
{
    // A stay whose names read like an outside guest's text is still a stay and keeps its position
    // of 1.
    const QString linia = liniaPobytu(pobyt("55", "4", QStringLiteral("gość"), QStringLiteral("z zewnątrz")), 1);
    EXPECT_FALSE(goscZZewnatrz(linia));
    EXPECT_EQ(pozycjaPobytu(linia), 1);
}

TEST(ListaGosci, TheCurrentBaseIsCreatedWhenMissingAndAPartialRecordIsAnError)
{
    DrzewoDanych d;
    QList<RekordPobytu> pobyty;
    // With no base file, reading creates one, and the new file yields exactly one record, with id
    // "1".
    ASSERT_TRUE(czytajBiezacaBaze(d.korzen(), pobyty));
    const QByteArray baza = d.bajty("\\DANE\\umowy_n.dat");
    ASSERT_EQ(baza.size(), 819);
    EXPECT_EQ(baza.left(2), QByteArray("\x01" "1", 2));
    EXPECT_EQ(baza.mid(2), QByteArray(817, '\0'));
    ASSERT_EQ(pobyty.size(), 1);
    EXPECT_EQ(pobyty[0].tekst(RekordPobytu::Id), "1");

    // Adding 100 bytes gives a 919-byte file. Reading it fails, leaves the caller's list as it
    // was, and does not rewrite the file.
    const QByteArray zla = baza + QByteArray(100, 'x');
    d.zapisz("\\DANE\\umowy_n.dat", zla);
    EXPECT_FALSE(czytajBiezacaBaze(d.korzen(), pobyty));
    EXPECT_EQ(pobyty.size(), 1) << "left as it was";
    EXPECT_EQ(d.bajty("\\DANE\\umowy_n.dat"), zla);
}

TEST(KlawiaturaIlosci, KeysCKasujIloscBackspaceAndSevenDigits)
{
    struct Przypadek {
        const char *klawisze; // digits, '.', 'C', 'K' (Kasuj ilość), '<' (Backspace)
        const char *ile;
        bool gotowa; // "Ok" books it
    };
    // After zacznij the amount starts at "1", and the first digit replaces it. Only one '.' is
    // kept, 'K' clears the amount and '<' removes the last character. Only seven digits are taken,
    // so "12345.678" stops at "12345.67". An amount that is empty, a bare '.', or only zeros is
    // never ready.
    const Przypadek przypadki[] = {
        {"", "1", true},         {"2", "2", true},          {"2C5", "25", true},  {"2K5", "5", true},
        {"0.5", "0.5", true},    {"12C", "", false},        {"K", "", false},     {"3C", "", false},
        {"1.2.5", "1.25", true}, {"1.C.5", "1.5", true},    {"3<4", "4", true},   {"34<", "3", true},
        {"<", "", false},        {"12.<<", "1", true},      {"0", "0", false},    {"...", ".", false},
        {"000", "000", false},   {"0.", "0.", false},       {"0.0", "0.0", false}, {"0.05", "0.05", true},
        {"123456789", "1234567", true}, {"99999999", "9999999", true}, {"12345.678", "12345.67", true},
    };
    for (const Przypadek &p : przypadki) {
        KlawiaturaIlosci k;
        k.zacznij();
        for (const char *c = p.klawisze; *c; ++c) {
            if (*c == 'C')
                k.C();
            else if (*c == 'K')
                k.kasuj();
            else if (*c == '<')
                k.cofnij();
            else
                k.znak(QChar::fromLatin1(*c));
        }
        EXPECT_EQ(k.ile(), QString::fromLatin1(p.ile)) << p.klawisze;
        EXPECT_EQ(k.gotowa(), p.gotowa) << p.klawisze;
    }
}

TEST(RejestrKuchni, TheBookedLine)
{
    // The amount is price times quantity, right-aligned to 8 characters with two decimals (6.50 ×
    // 2 gives "   13.00"). The VAT rate is written to 5 characters.
    EXPECT_EQ(liniaKonsumpcji("Kawa", "6.50", "2", 8), (koszty::LiniaKosztu{"Kawa (X 2)", "   13.00", " 8.00"}));
    EXPECT_EQ(liniaKonsumpcji("Kawa", "6.50", "1", 8).opis, "Kawa (X 1)");
    EXPECT_EQ(liniaKonsumpcji("Zupa", "12", "0.5", 23).kwota, "    6.00");
    // The price is read up to the comma, so "12,50" counts as 12.
    EXPECT_EQ(liniaKonsumpcji("Zupa", "12,50", "1", 0).kwota, "   12.00"); // a comma ends the number
    const koszty::LiniaKosztu dluga = liniaKonsumpcji(QString(48, 'a'), "1", "3", 8);
    // The description is cut at 50 characters, so a 48-character name keeps only " (" of its
    // quantity suffix.
    EXPECT_EQ(dluga.opis, QString(48, 'a') + " (");
    EXPECT_EQ(dluga.opis.size(), 50);
}

TEST(RejestrKuchni, LinesAreStoredTheKitchensWayAndLargeOnesAsked)
{
    using koszty::LiniaKosztu;
    // Stored lines are normalised: the amount is reformatted, an empty amount becomes 0.00, and a
    // line with no description loses its amount.
    EXPECT_EQ(liniaKuchni({"Kawa (X 2)", "13", " 8.00"}), (LiniaKosztu{"Kawa (X 2)", "   13.00", " 8.00"}));
    EXPECT_EQ(liniaKuchni({"Obiad", "", "23"}), (LiniaKosztu{"Obiad", "    0.00", "23.00"}));
    EXPECT_EQ(liniaKuchni({"", "99.00", " 8.00"}), (LiniaKosztu{"", "", " 8.00"})) << "no description, no amount";
    EXPECT_EQ(liniaKuchni({}), (LiniaKosztu{"", "", " 0.00"})) << "a free line";
    // The sum skips empty and non-numeric amounts: 13.00 + 0.50 = 13.50.
    EXPECT_EQ(tekstSumy({"   13.00", "", "    0.50", "abc"}), "   13.50");

    // Confirmation is asked only above 10 000.00. 100 × 100 equals the limit and is not asked,
    // while 100 × 100.01 = 10001.00 is asked.
    EXPECT_FALSE(wymagaPotwierdzenia(liniaKonsumpcji("Wino", "100", "100", 23))); // 10 000.00 exactly
    const LiniaKosztu duza = liniaKonsumpcji("Wino", "100", "100.01", 23);
    EXPECT_TRUE(wymagaPotwierdzenia(duza));
    EXPECT_EQ(pytanieOKwote(duza), QStringLiteral("Czy na pewno wstawić „Wino (X 100.01)” na kwotę 10001.00 zł ?"));
}

TEST(RejestrKuchni, DefinitionsAreCreatedWhenMissingAndListedEntryByEntry)
{
    DrzewoDanych d;
    koszty::DefinicjeKonsumpcji defs;
    ASSERT_TRUE(czytajDefinicjeKuchni(d.korzen(), defs));
    // A missing definitions file is created as 153153 zero bytes.
    EXPECT_EQ(d.bajty("\\KOSZTY\\def_konsumpcja.dat"), QByteArray(153153, '\0'));
    defs.pozycje[0] = {"Kawa", "6.50", "8"};
    defs.pozycje[2] = {"Obiad", "45", "23"};
    ASSERT_TRUE(koszty::zapiszDefinicje(koszty::sciezkaDefinicji(d.korzen()), defs));
    koszty::DefinicjeKonsumpcji z;
    ASSERT_TRUE(czytajDefinicjeKuchni(d.korzen(), z));
    const QStringList lista = listaProduktow(z);
    // Every entry is listed, empty ones too, so the list keeps 1001 lines. An empty entry shows as
    // a single space, which keeps list rows lined up with entry indexes.
    ASSERT_EQ(lista.size(), 1001);
    EXPECT_EQ(lista[0], "Kawa 6.50");
    EXPECT_EQ(lista[1], " ");
    EXPECT_EQ(lista[2], "Obiad 45");

    // A definitions file of the wrong size fails to read and is left at its 1000 bytes.
    d.zapisz("\\KOSZTY\\def_konsumpcja.dat", QByteArray(1000, '\0'));
    EXPECT_FALSE(czytajDefinicjeKuchni(d.korzen(), z));
    EXPECT_EQ(d.bajty("\\KOSZTY\\def_konsumpcja.dat").size(), 1000);
}
