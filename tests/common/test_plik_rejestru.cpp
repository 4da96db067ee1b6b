// The ledger store: locked line operations on the file as it is on disk, and the save that writes only
// over what the window loaded.
#include "common/plik_rejestru.h"
#include "support/srodowisko.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace koszty;

namespace {
RejestrKosztow rejestr(const QList<LiniaKosztu> &linie)
{
    RejestrKosztow r;
    for (qsizetype i = 0; i < linie.size(); ++i)
        r.linie[i] = linie[i];
    return r;
}

struct Magazyn : ::testing::Test {
    DrzewoDanych drzewo;
    PlikRejestru plik{drzewo.korzen(), "1027", Konsumpcja};
    const QString wzgledna = "\\KOSZTY\\1027_konsumpcja_vat.dat";

    void zapisz(const RejestrKosztow &r) { ASSERT_TRUE(plik.zastap(r)); }
    RejestrKosztow naDysku() const { return rejestrZBajtow(drzewo.bajty(wzgledna)); }
};

const LiniaKosztu Kawa2{"Kawa (X 2)", "   13.00", " 8.00"};
const LiniaKosztu Obiad45{"Obiad", "   45.00", "23.00"};
const LiniaKosztu Woda4{"Woda", "    4.00", " 8.00"};
} // namespace

TEST_F(Magazyn, CreatesAnEmptyLedgerOnceAndReadsIt)
{
    EXPECT_EQ(plik.sciezka(), sciezkaRejestru(drzewo.korzen(), "1027", Konsumpcja));
    ASSERT_TRUE(plik.utworzGdyBrak());
    EXPECT_EQ(drzewo.bajty(wzgledna), QByteArray(RozmiarRejestru, '\0'));
    zapisz(rejestr({Kawa2}));
    ASSERT_TRUE(plik.utworzGdyBrak()); // an existing ledger is never reset
    RejestrKosztow r;
    ASSERT_TRUE(plik.czytaj(r));
    EXPECT_EQ(r.linie[0], Kawa2);
    EXPECT_FALSE(QFile::exists(drzewo.sciezka(wzgledna + ".lck"))) << "the lock is given back";
}

TEST_F(Magazyn, BookingTakesTheFirstFreeRowOfTheFileAsItIsNow)
{
    // Another program wrote rows 1 and 3; row 2 is free.
    zapisz(rejestr({Obiad45, {}, Woda4}));
    int numer = 0;
    RejestrKosztow teraz;
    ASSERT_TRUE(plik.zaksieguj(Kawa2, numer, teraz));
    EXPECT_EQ(numer, 2);
    EXPECT_EQ(naDysku(), rejestr({Obiad45, Kawa2, Woda4}));
    EXPECT_EQ(teraz, naDysku());

    ASSERT_TRUE(plik.zaksieguj(Kawa2, numer, teraz));
    EXPECT_EQ(numer, 4);
}

TEST_F(Magazyn, BookingIntoAFullLedgerWritesNothing)
{
    RejestrKosztow pelny;
    for (LiniaKosztu &l : pelny.linie)
        l = Woda4;
    zapisz(pelny);
    const QByteArray przed = drzewo.bajty(wzgledna);
    int numer = -1;
    RejestrKosztow teraz;
    ASSERT_TRUE(plik.zaksieguj(Kawa2, numer, teraz));
    EXPECT_EQ(numer, 0);
    EXPECT_EQ(teraz, pelny);
    EXPECT_EQ(drzewo.bajty(wzgledna), przed);
}

TEST_F(Magazyn, WithdrawingClosesEveryGapAndRatesMoveWithTheirLines)
{
    // Rows 1 to 3 at 8, 23 and 8 %, a free row, then row 5.
    const LiniaKosztu Sok{"Sok", "    6.00", " 5.00"};
    zapisz(rejestr({Kawa2, Obiad45, Woda4, {}, Sok}));
    bool wycofana = false;
    RejestrKosztow teraz;
    ASSERT_TRUE(plik.wycofaj(2, {"Obiad", "45", "23"}, wycofana, teraz)); // amount and rate as numbers
    EXPECT_TRUE(wycofana);
    EXPECT_EQ(naDysku(), rejestr({Kawa2, Woda4, Sok}));
    EXPECT_EQ(teraz, naDysku());
}

TEST_F(Magazyn, WithdrawingFindsTheLineWhereAnotherProgramMovedIt)
{
    // The window saw Woda4 at row 3; meanwhile another desk withdrew row 1.
    zapisz(rejestr({Obiad45, Woda4, Kawa2}));
    bool wycofana = false;
    RejestrKosztow teraz;
    ASSERT_TRUE(plik.wycofaj(3, Woda4, wycofana, teraz));
    EXPECT_TRUE(wycofana);
    EXPECT_EQ(naDysku(), rejestr({Obiad45, Kawa2}));
}

TEST_F(Magazyn, WithdrawingALineNoLongerThereWritesNothing)
{
    zapisz(rejestr({Obiad45, Kawa2}));
    const QByteArray przed = drzewo.bajty(wzgledna);
    for (const LiniaKosztu &widziana : {LiniaKosztu{"Woda", "    4.00", " 8.00"}, LiniaKosztu{"Obiad", "   45.00", " 8.00"},
                                        LiniaKosztu{"Obiad", "   46.00", "23.00"}, LiniaKosztu{}}) {
        bool wycofana = true;
        RejestrKosztow teraz;
        ASSERT_TRUE(plik.wycofaj(1, widziana, wycofana, teraz));
        EXPECT_FALSE(wycofana) << widziana.opis.toStdString();
        EXPECT_EQ(teraz, rejestr({Obiad45, Kawa2}));
    }
    EXPECT_EQ(drzewo.bajty(wzgledna), przed);
}

TEST_F(Magazyn, WholeSaveWritesOnlyOverWhatTheWindowLoaded)
{
    const RejestrKosztow wczytany = rejestr({Obiad45});
    zapisz(wczytany);
    bool zapisany = false;
    RejestrKosztow teraz;
    ASSERT_TRUE(plik.zastapJesliBezZmian(wczytany, rejestr({Obiad45, Woda4}), zapisany, teraz));
    EXPECT_TRUE(zapisany);
    EXPECT_EQ(naDysku(), rejestr({Obiad45, Woda4}));

    // The file moved on (a line booked elsewhere): the stale grid is not written.
    ASSERT_TRUE(plik.zastapJesliBezZmian(wczytany, rejestr({Obiad45, Kawa2}), zapisany, teraz));
    EXPECT_FALSE(zapisany);
    EXPECT_EQ(teraz, rejestr({Obiad45, Woda4}));
    EXPECT_EQ(naDysku(), rejestr({Obiad45, Woda4}));
}

TEST_F(Magazyn, BadFilesGiveAnErrorAndStayAsTheyAre)
{
    const QByteArray krotki(RozmiarRejestru - 1, 'x');
    drzewo.zapisz(wzgledna, krotki);
    int numer = 0;
    bool flaga = false;
    RejestrKosztow teraz = rejestr({Kawa2});
    EXPECT_FALSE(plik.zaksieguj(Kawa2, numer, teraz));
    EXPECT_FALSE(plik.wycofaj(1, Kawa2, flaga, teraz));
    EXPECT_FALSE(plik.zastapJesliBezZmian({}, rejestr({Kawa2}), flaga, teraz));
    EXPECT_FALSE(plik.czytaj(teraz));
    EXPECT_EQ(teraz, rejestr({Kawa2})) << "nothing handed back after a failure";
    EXPECT_EQ(drzewo.bajty(wzgledna), krotki);

    // No \KOSZTY\ directory: the lock cannot be made, nothing is created.
    DrzewoDanych bezKatalogow(false);
    const PlikRejestru bez(bezKatalogow.korzen(), "1a", Konsumpcja);
    const Wynik w = bez.utworzGdyBrak();
    EXPECT_FALSE(w);
    EXPECT_EQ(w.plik, bez.sciezka());
    EXPECT_FALSE(bez.zaksieguj(Kawa2, numer, teraz));

    // No ledger chosen at all.
    EXPECT_FALSE(PlikRejestru().zaksieguj(Kawa2, numer, teraz));
    EXPECT_FALSE(PlikRejestru().utworzGdyBrak());
}
