// The ledger lines model: the window's edits over the loaded ledger, and where they go on a newer
// version of the file.
#include "common/model_rejestru.h"
#include "common/plik_rejestru.h"

#include <gtest/gtest.h>

using namespace koszty;

namespace {
// Index i of the list becomes row i + 1 in the model's numbering, as the tests show: ustaw(1, …)
// edits the first line. Rows past the list keep their default, empty value.
RejestrKosztow rejestr(const QList<LiniaKosztu> &linie)
{
    RejestrKosztow r;
    for (qsizetype i = 0; i < linie.size(); ++i)
        r.linie[i] = linie[i];
    return r;
}

// The amounts are padded text. Ciasto's bare "12" and empty rate come back from normalizujLinie as
// "   12.00" and " 0.00", as checked at the end of this file.
const LiniaKosztu Kawa2{"Kawa (X 2)", "   13.00", " 8.00"};
const LiniaKosztu Obiad{"Obiad", "   45.00", "23.00"};
const LiniaKosztu Woda{"Woda", "    4.00", " 8.00"};
const LiniaKosztu Sok{"Sok", "    5.00", "23.00"};
const LiniaKosztu Ciasto{"Ciasto", "12", ""};
} // namespace

TEST(ModelRejestru, EditsOverTheLoadedLinesAndBackAgain)
{
    ModelRejestru m;
    plik::Znacznik z;
    // The stamp handed to wczytaj is what znacznik() gives back, compared whole.
    z.rozmiar = RozmiarRejestru;
    z.wezel = 7;
    m.wczytaj(rejestr({Kawa2, Obiad}), z);
    EXPECT_EQ(m.znacznik(), z);
    EXPECT_FALSE(m.zmieniony());

    // Row 3 was empty when loaded, so this edit counts as an added line.
    m.ustaw(3, Ciasto);                       // added on a free row
    m.ustaw(1, {"Kawa (X 2)", "15", " 8.00"}); // changed
    // Setting a row to exactly its loaded line records nothing, which is why edycje() holds two
    // entries and not three.
    m.ustaw(2, Obiad);                        // as loaded: no edit
    EXPECT_TRUE(m.zmieniony());
    EXPECT_EQ(m.edycje().size(), 2);
    // Row 3 was set first, yet row 1 comes first, so the list is ordered by row and not by the
    // order of the calls.
    EXPECT_EQ(m.edycje()[0].wiersz, 1) << "in row order";
    EXPECT_TRUE(m.edycje()[1].dodana());
    EXPECT_EQ(m.linia(3), Ciasto);
    EXPECT_EQ(m.linia(2), Obiad);
    EXPECT_EQ(m.widoczny(), rejestr({{"Kawa (X 2)", "15", " 8.00"}, Obiad, Ciasto}));
    EXPECT_EQ(m.wczytany(), rejestr({Kawa2, Obiad})) << "the loaded ledger stays as it was read";

    // Setting a row back to its loaded line removes its edit, so zmienionyWiersz turns false.
    m.ustaw(1, Kawa2); // typed back: the edit goes
    EXPECT_FALSE(m.zmienionyWiersz(1));
    EXPECT_TRUE(m.zmienionyWiersz(3));
    // Rows 0 and 501 are outside the rows the model takes. Neither call adds an edit and row 501
    // reads as an empty line.
    m.ustaw(0, Woda);
    m.ustaw(501, Woda);
    EXPECT_EQ(m.edycje().size(), 1);
    EXPECT_EQ(m.linia(501), LiniaKosztu{});

    // Loading without a stamp still drops every pending edit.
    m.wczytaj(rejestr({Obiad}));
    EXPECT_FALSE(m.zmieniony()) << "a load drops the edits";
}

// Where the edits go when the file moved on under the window, case by case.
TEST(ModelRejestru, EditsFollowTheFileAsItIsNow)
{
    // Each case is a loaded ledger, the edits typed over it, the ledger found on disk at reload,
    // the expected window, and the rows of the edits not kept.
    struct Przypadek {
        const char *co;
        RejestrKosztow wczytany;
        QList<std::pair<int, LiniaKosztu>> edycje;
        RejestrKosztow naDysku;
        RejestrKosztow widoczny;    // the window after the reload
        QList<int> konflikty;       // rows of the edits not kept
    };
    // Kawa2 with its amount raised to 15.00. Comparing it with "13" and "8" on disk checks that
    // lines are matched by value and not by padding.
    const LiniaKosztu Kawa15{"Kawa (X 2)", "   15.00", " 8.00"};
    const QList<Przypadek> przypadki{
        {"an added line keeps its row while it is free", rejestr({Kawa2}), {{3, Ciasto}}, rejestr({Kawa2, Obiad}),
         rejestr({Kawa2, Obiad, Ciasto}), {}},
        {"an added line whose row was taken goes to the first free row", rejestr({Kawa2}), {{2, Ciasto}},
         rejestr({Kawa2, Obiad}), rejestr({Kawa2, Obiad, Ciasto}), {}},
        {"a changed line follows its original moved up by a withdrawal", rejestr({Kawa2, Obiad, Woda}), {{3, Sok}},
         rejestr({Obiad, Woda}), rejestr({Obiad, Sok}), {}},
        {"the same line as numbers is the same line", rejestr({Kawa2}), {{1, Kawa15}},
         rejestr({{"Kawa (X 2)", "13", "8"}}), rejestr({Kawa15}), {}},
        {"a line changed on disk too is a conflict", rejestr({Kawa2, Obiad}), {{1, Kawa15}, {3, Ciasto}},
         rejestr({{"Kawa (X 3)", "   19.50", " 8.00"}, Obiad}),
         rejestr({{"Kawa (X 3)", "   19.50", " 8.00"}, Obiad, Ciasto}), {1}},
        {"a line withdrawn on disk and changed here is a conflict", rejestr({Kawa2, Obiad}), {{2, Sok}},
         rejestr({Kawa2}), rejestr({Kawa2}), {2}},
        {"the same change made on disk is no conflict", rejestr({Kawa2}), {{1, Kawa15}}, rejestr({Kawa15}),
         rejestr({Kawa15}), {}},
        {"a line emptied here and gone on disk is no conflict", rejestr({Kawa2, Obiad}), {{1, {}}}, rejestr({Obiad}),
         rejestr({Obiad}), {}},
        {"a line emptied here still on disk stays emptied", rejestr({Kawa2, Obiad}), {{1, {}}},
         rejestr({Kawa2, Obiad, Woda}), rejestr({{}, Obiad, Woda}), {}},
    };
    // A fresh model per case, so no edit leaks from one case into the next.
    for (const Przypadek &p : przypadki) {
        ModelRejestru m;
        m.wczytaj(p.wczytany);
        for (const auto &[n, l] : p.edycje)
            m.ustaw(n, l);
        // przeladuj returns the edits it could not keep. Afterwards the loaded ledger is the disk
        // one, which is checked at the following line.
        const QList<KonfliktLinii> konflikty = m.przeladuj(p.naDysku);
        EXPECT_EQ(m.widoczny(), p.widoczny) << p.co;
        EXPECT_EQ(m.wczytany(), p.naDysku) << p.co;
        QList<int> wiersze;
        for (const KonfliktLinii &k : konflikty)
            wiersze.append(k.wiersz);
        EXPECT_EQ(wiersze, p.konflikty) << p.co;
    }
}

TEST(ModelRejestru, AnAddedLineWithNoFreeRowIsAConflictAndTheMessageNamesIt)
{
    // Every row holds Woda, with Kawa2 in row 1, so no row on disk is free.
    RejestrKosztow pelny;
    for (LiniaKosztu &l : pelny.linie)
        l = Woda;
    pelny.linie[0] = Kawa2;
    ModelRejestru m;
    RejestrKosztow prawiePelny = pelny;
    // When loaded, the last row is free, so row 500 takes the added line. The disk version fills
    // that row, leaving the added line nowhere to go.
    prawiePelny.linie[499] = {};
    m.wczytaj(prawiePelny);
    m.ustaw(500, Ciasto);
    // Row 1 is also changed on disk, just below, so this edit is a conflict as well.
    m.ustaw(1, {"Kawa", "5", "8"});
    pelny.linie[0] = {"Kawa (X 3)", "   19.50", " 8.00"};
    const QList<KonfliktLinii> k = m.przeladuj(pelny);
    ASSERT_EQ(k.size(), 2);
    // A conflict carries the row, the line as it was loaded (Kawa2, not the disk's line) and the
    // user's line.
    EXPECT_EQ(k[0], (KonfliktLinii{1, Kawa2, {"Kawa", "5", "8"}}));
    EXPECT_EQ(k[1].uzytkownika, Ciasto);
    // Both edits are conflicts, so nothing remains edited after the reload.
    EXPECT_FALSE(m.zmieniony());
    // The message is the common header, then one line per conflict giving the row and the user's
    // name and amount.
    EXPECT_EQ(trescKonfliktow(k), trescZmianyRejestru() + QStringLiteral("\n– wiersz 1: Kawa 5\n– wiersz 500: Ciasto 12"));
    // An empty user's line reads as the removal of the loaded line, named in quotes.
    EXPECT_EQ(trescKonfliktow({{3, Obiad, {}}}), trescZmianyRejestru() + QStringLiteral("\n– wiersz 3: usunięcie „Obiad”"));
}

TEST(ModelRejestru, NaniesStoresTheEditedLinesThroughTheProgramsNormalisation)
{
    ModelRejestru m;
    m.wczytaj(rejestr({Kawa2}));
    m.ustaw(2, Ciasto);
    QList<KonfliktLinii> k;
    // nanies lays the edits over the given ledger through the normaliser and reports conflicts in
    // k. Ciasto's row 2 is taken by Obiad there, so it lands in row 3, normalised.
    const RejestrKosztow r = m.nanies(rejestr({Kawa2, Obiad}), normalizujLinie, k);
    EXPECT_TRUE(k.isEmpty());
    EXPECT_EQ(r, rejestr({Kawa2, Obiad, {"Ciasto", "   12.00", " 0.00"}}));
    // nanies only returns a ledger; the model's own view keeps row 2 as typed.
    EXPECT_EQ(m.widoczny(), rejestr({Kawa2, Ciasto})) << "the model is not changed";
}
