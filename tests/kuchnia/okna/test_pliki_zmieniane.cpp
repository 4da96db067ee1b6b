// The kitchen's views follow their files: a ledger, the base and the definitions changed by lokatio
// or another kitchen desk show within about a second, keeping what the operator typed and chose.
#include "common/plik_rejestru.h"
#include "okno_kuchni.h"

using namespace koszty;

namespace {
const LiniaKosztu Kawa2{"Kawa (X 2)", "   13.00", " 8.00"};
const LiniaKosztu Sok{"Sok", "    5.00", "23.00"};

struct Zmiany : ::testing::Test, Kuchnia {
    void SetUp() override
    {
        zapiszBaze({pobyt("1021", "21", "Nowak", "Anna"), pobyt("1012", "12", "Kowalski", "Jan"),
                    pobyt("1030", "30", "Lis", "Ewa")});
        zapiszDefinicje({{"Kawa", "6.50", "8"}});
        zapiszRejestr("1a", {Kawa2});
        start();
    }
};
} // namespace

TEST_F(Zmiany, TheRegisterFollowsItsLedgerKeepingTheTypedLines)
{
    wybierzGoscia(3); // 1a
    tabelka()->item(1, 1)->setText("Zupa"); // typed on row 2, not saved
    tabelka()->setCurrentCell(0, 1);

    // Another desk books onto row 2, the row the typed line is on.
    int numer = 0;
    RejestrKosztow teraz;
    ASSERT_TRUE(PlikRejestru(plikRejestru("1a")).zaksieguj(Sok, numer, teraz));
    ASSERT_TRUE(czekajNa([&] { return komorka(1, 2) == "Sok"; }, 3000)) << "within about a second";
    EXPECT_EQ(komorka(1, 3), "Zupa") << "the typed line kept, on the next free row";
    EXPECT_EQ(tekst("sumakosztow"), "   18.00");
    EXPECT_EQ(rejestr("1a"), doBajtow(teraz)) << "a reload writes nothing";
    EXPECT_TRUE(dialogi.pokazane.isEmpty());

    // Changed here and there: named, the file's version shown.
    tabelka()->item(0, 2)->setText("20");
    zapiszRejestr("1a", {{"Kawa (X 3)", "   19.50", " 8.00"}, Sok});
    ASSERT_TRUE(czekajNa([&] { return komorka(1, 1) == "Kawa (X 3)"; }, 3000));
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_EQ(dialogi.pokazane[0], "informacja: " + trescKonfliktow({{1, Kawa2, {"Kawa (X 2)", "20", " 8.00"}}}));
    EXPECT_EQ(komorka(1, 3), "Zupa");

    // The kitchen's own save: no reload, no message.
    kliknij("BitBtn8");
    QTest::qWait(1200);
    EXPECT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_EQ(komorka(1, 3), "Zupa");
}

TEST_F(Zmiany, TheListsFollowTheBaseAndTheDefinitionsKeepingTheChoice)
{
    goscie()->setCurrentRow(1); // 12 Kowalski Jan
    zapiszBaze({pobyt("1044", "7", "Wiśniewska", "Ewa"), pobyt("1021", "21", "Nowak", "Anna"),
                pobyt("1012", "12", "Kowalski", "Jan")});
    ASSERT_TRUE(czekajNa([&] { return goscie()->item(0)->text().startsWith(QStringLiteral("7 Wiśniewska")); }, 3000))
        << "within about a second";
    EXPECT_TRUE(goscie()->currentItem()->text().startsWith("12 Kowalski Jan "));

    wybierzGoscia(2);
    EXPECT_EQ(tekst("Label2"), "1012");
    zapiszDefinicje({{"Herbata", "5", "23"}, {"Kawa", "6.50", "8"}});
    ASSERT_TRUE(czekajNa([&] { return produkty()->item(0)->text() == "Herbata 5"; }, 3000));
    EXPECT_EQ(produkty()->currentItem()->text(), "Kawa 6.50");
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();
}

// Issue 23, point 4: a stay removed in lokatio (the base now shorter than the line's position) gives the
// friendly message and a refreshed list, never a file error.
TEST_F(Zmiany, AGuestRemovedInLokatioGivesTheFriendlyMessageWhateverThePosition)
{
    goscie()->setCurrentRow(2); // 30 Lis Ewa, the third record
    zapiszBaze({pobyt("1021", "21", "Nowak", "Anna")});
    kliknij("BitBtn7"); // before the list followed the change
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith(QStringLiteral("informacja: Lista gości zmieniła się")));
    EXPECT_EQ(goscie()->count(), 11);
    EXPECT_TRUE(widoczny("Panel1"));
    EXPECT_TRUE(tekst("Label2").isEmpty());
    EXPECT_EQ(goscie()->currentRow(), -1) << "the guest is gone: nothing chosen in its place";
    EXPECT_FALSE(tekst("uwagaGosci").isEmpty());
}
