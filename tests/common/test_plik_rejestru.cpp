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

TEST_F(Magazyn, BadFilesGiveAnErrorAndStayAsTheyAre)
{
    const QByteArray krotki(RozmiarRejestru - 1, 'x');
    drzewo.zapisz(wzgledna, krotki);
    int numer = 0;
    bool flaga = false;
    RejestrKosztow teraz = rejestr({Kawa2});
    EXPECT_FALSE(plik.zaksieguj(Kawa2, numer, teraz));
    EXPECT_FALSE(plik.wycofaj(1, Kawa2, flaga, teraz));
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

// ---- With the window's model ----------------------------------------------------------------------

namespace {
const LiniaKosztu Ciasto{"Ciasto", "12", ""};
const LiniaKosztu Sok5{"Sok", "    5.00", "23.00"};

// The kitchen's way of storing a line: amounts "%8.2f", the rate "%5.2f" also on a free line.
LiniaKosztu jakKuchnia(const LiniaKosztu &l) { return normalizujLinieKuchni(l.opis, l.kwota, l.vatProcent()); }

plik::Znacznik znacznikPliku(const QString &s)
{
    plik::Znacznik z;
    EXPECT_TRUE(plik::znacznik(s, z));
    return z;
}
} // namespace

TEST_F(Magazyn, TheModelIsLoadedWithTheStampOfTheFile)
{
    zapisz(rejestr({Kawa2}));
    ModelRejestru m;
    ASSERT_TRUE(plik.wczytaj(m));
    EXPECT_EQ(m.wczytany(), rejestr({Kawa2}));
    EXPECT_EQ(m.znacznik(), znacznikPliku(plik.sciezka()));

    m.ustaw(2, Ciasto);
    zapisz(rejestr({Kawa2, Obiad45}));
    QList<KonfliktLinii> konflikty;
    ASSERT_TRUE(plik.przeladuj(m, konflikty));
    EXPECT_TRUE(konflikty.isEmpty());
    EXPECT_EQ(m.widoczny(), rejestr({Kawa2, Obiad45, Ciasto})) << "the unsaved line is kept, on a free row";
    EXPECT_EQ(m.znacznik(), znacznikPliku(plik.sciezka()));
}

// A save from a window whose ledger another desk changed meanwhile: what the user added is appended,
// a line changed only here is written, a line changed on both sides is named and not written.
TEST_F(Magazyn, SavingTheModelMergesItsEditsIntoTheFileAsItIsNow)
{
    zapisz(rejestr({Kawa2, Obiad45, Woda4}));
    ModelRejestru m;
    ASSERT_TRUE(plik.wczytaj(m));
    m.ustaw(4, Ciasto);                      // added
    m.ustaw(3, {"Woda", "6", " 8.00"});      // changed here only
    m.ustaw(2, {"Obiad", "50", "23.00"});    // changed here and on disk
    // Another desk changed Obiad and booked Sok onto row 4.
    zapisz(rejestr({Kawa2, {"Obiad", "   40.00", "23.00"}, Woda4, Sok5}));

    QList<KonfliktLinii> konflikty;
    ASSERT_TRUE(plik.zapisz(m, normalizujLinie, konflikty));
    const RejestrKosztow oczekiwany = rejestr({Kawa2, {"Obiad", "   40.00", "23.00"}, {"Woda", "    6.00", " 8.00"},
                                               Sok5, {"Ciasto", "   12.00", " 0.00"}});
    EXPECT_EQ(naDysku(), oczekiwany);
    ASSERT_EQ(konflikty.size(), 1);
    EXPECT_EQ(konflikty[0].wiersz, 2);
    EXPECT_EQ(konflikty[0].uzytkownika.kwota, "50");
    EXPECT_EQ(m.widoczny(), oczekiwany);
    EXPECT_FALSE(m.zmieniony());
    EXPECT_EQ(m.znacznik(), znacznikPliku(plik.sciezka())) << "the program's own write is known by its stamp";
    EXPECT_FALSE(QFile::exists(plik.sciezka() + ".lck"));

    // Nothing edited: nothing written, the file keeps its bytes and its stamp.
    const plik::Znacznik przed = znacznikPliku(plik.sciezka());
    ASSERT_TRUE(plik.zapisz(m, jakKuchnia, konflikty));
    EXPECT_EQ(znacznikPliku(plik.sciezka()), przed);
    EXPECT_EQ(naDysku(), oczekiwany) << "free lines are not rewritten for their rates alone";
}

TEST_F(Magazyn, LineOperationsWithTheModelWriteOrKeepTheUnsavedLines)
{
    zapisz(rejestr({Kawa2}));
    ModelRejestru m;
    ASSERT_TRUE(plik.wczytaj(m));
    m.ustaw(2, Ciasto);
    int numer = 0;
    QList<KonfliktLinii> konflikty;

    // Kept: the booking takes the first free row of the file, the typed line stays unsaved beside it.
    ASSERT_TRUE(plik.zaksieguj(Obiad45, m, PlikRejestru::Edycje::Zostaw, jakKuchnia, numer, konflikty));
    EXPECT_EQ(numer, 2);
    EXPECT_EQ(naDysku().linie[1], Obiad45);
    EXPECT_EQ(naDysku().linie[2], (LiniaKosztu{"", "", " 0.00"})) << "the kitchen's free lines";
    EXPECT_EQ(m.linia(3), Ciasto);
    EXPECT_TRUE(m.zmienionyWiersz(3));

    // Written with it: the typed line first, then the booking below it.
    ASSERT_TRUE(plik.zaksieguj(Woda4, m, PlikRejestru::Edycje::Zapisz, jakKuchnia, numer, konflikty));
    EXPECT_EQ(numer, 4);
    EXPECT_EQ(naDysku().linie[2], (LiniaKosztu{"Ciasto", "   12.00", " 0.00"}));
    EXPECT_EQ(naDysku().linie[3], Woda4);
    EXPECT_FALSE(m.zmieniony());

    // Withdrawal with an unsaved changed line kept: the line goes, the gap closes, the edit stays.
    m.ustaw(4, {"Woda", "8", " 8.00"});
    bool wycofana = false;
    ASSERT_TRUE(plik.wycofaj(1, m, PlikRejestru::Edycje::Zostaw, jakKuchnia, wycofana, konflikty));
    EXPECT_TRUE(wycofana);
    EXPECT_EQ(naDysku().linie[0], Obiad45);
    EXPECT_EQ(naDysku().linie[2], Woda4);
    EXPECT_EQ(m.linia(3), (LiniaKosztu{"Woda", "8", " 8.00"})) << "moved up with its line, still unsaved";
    EXPECT_TRUE(konflikty.isEmpty());

    // Withdrawing the row that shows an unsaved added line only drops it.
    m.ustaw(5, Sok5);
    const QByteArray bajty = drzewo.bajty(wzgledna);
    ASSERT_TRUE(plik.wycofaj(5, m, PlikRejestru::Edycje::Zostaw, jakKuchnia, wycofana, konflikty));
    EXPECT_TRUE(wycofana);
    EXPECT_EQ(drzewo.bajty(wzgledna), bajty);
    EXPECT_FALSE(m.zmienionyWiersz(5));

    // Written with it: the changed line is saved, then the withdrawn row closes.
    ASSERT_TRUE(plik.wycofaj(1, m, PlikRejestru::Edycje::Zapisz, jakKuchnia, wycofana, konflikty));
    EXPECT_EQ(naDysku().linie[0], (LiniaKosztu{"Ciasto", "   12.00", " 0.00"}));
    EXPECT_EQ(naDysku().linie[1], (LiniaKosztu{"Woda", "    8.00", " 8.00"}));
    EXPECT_FALSE(naDysku().linie[2].uzywana());
    EXPECT_EQ(m.widoczny(), naDysku());
}

TEST_F(Magazyn, SettlingRemovesExactlyTheBilledLines)
{
    zapisz(rejestr({Kawa2, Obiad45, Kawa2}));
    const QList<LiniaKosztu> rachunek{Kawa2, Obiad45, Kawa2};
    ModelRejestru m;
    ASSERT_TRUE(plik.wczytaj(m));
    // Another terminal booked Sok and withdrew one Kawa after the bill was drawn.
    zapisz(rejestr({Obiad45, Kawa2, Sok5}));
    int usuniete = 0;
    QList<KonfliktLinii> konflikty;
    ASSERT_TRUE(plik.usun(rachunek, m, usuniete, konflikty));
    EXPECT_EQ(usuniete, 2);
    EXPECT_EQ(naDysku(), rejestr({Sok5}));
    EXPECT_EQ(m.widoczny(), rejestr({Sok5}));

    ASSERT_TRUE(plik.usun({Sok5}, m, usuniete, konflikty));
    EXPECT_EQ(drzewo.bajty(wzgledna), QByteArray(RozmiarRejestru, '\0')) << "an empty ledger";
}
