// The file follower: one signal soon after another program changes the file, whether it replaces it
// or writes it in place, none for the program's own writes.
#include "common/obserwator_pliku.h"
#include "common/plik.h"
#include "support/srodowisko.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
const QString Plik = "\\KOSZTY\\1a_konsumpcja_vat.dat";

// The signals seen within ms.
int sygnaly(QSignalSpy &spy, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        spy.wait(ms - int(t.elapsed()) + 1);
    return int(spy.count());
}

struct Obserwator : ::testing::TestWithParam<ObserwatorPliku::Tryb> {
    DrzewoDanych drzewo;
    QString sciezka = drzewo.sciezka(Plik);
    void SetUp() override { drzewo.zapisz(Plik, QByteArray(100, 'a')); }
};
} // namespace

TEST_P(Obserwator, AChangeElsewhereGivesOneSignalWithinASecond)
{
    ObserwatorPliku o(nullptr, GetParam());
    o.obserwuj(sciezka);
    QSignalSpy spy(&o, &ObserwatorPliku::zmieniony);

    // Replaced by a rename, as the stores write, three times in a row: one signal.
    for (char c : {'b', 'c', 'd'})
        ASSERT_TRUE(plik::zastap(sciezka, QByteArray(100, c)));
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(sygnaly(spy, 900), 1);

    // Written in place, as a record of the base is.
    spy.clear();
    ASSERT_TRUE(plik::zapisz(sciezka, 10, 3, QByteArray(10, 'x')));
    EXPECT_EQ(sygnaly(spy, 1200), 1) << "in place";

    // Removed, and made again.
    spy.clear();
    ASSERT_TRUE(QFile::remove(sciezka));
    EXPECT_EQ(sygnaly(spy, 1200), 1) << "removed";
    spy.clear();
    drzewo.zapisz(Plik, QByteArray(100, 'e'));
    EXPECT_EQ(sygnaly(spy, 1200), 1) << "made again";
}

TEST_P(Obserwator, TheProgramsOwnWritesGiveNoSignal)
{
    ObserwatorPliku o(nullptr, GetParam());
    plik::Znacznik z;
    ASSERT_TRUE(plik::znacznik(sciezka, z));
    o.obserwuj(sciezka, z);
    QSignalSpy spy(&o, &ObserwatorPliku::zmieniony);

    ASSERT_TRUE(plik::zastap(sciezka, QByteArray(100, 'b')));
    ASSERT_TRUE(plik::znacznik(sciezka, z));
    o.znany(z); // the store handed back the stamp of its write
    ASSERT_TRUE(plik::zapisz(sciezka, 10, 0, QByteArray(10, 'y')));
    o.wlasnyZapis();
    EXPECT_EQ(sygnaly(spy, 1200), 0);

    // Stopped: nothing more.
    o.przestan();
    ASSERT_TRUE(plik::zastap(sciezka, QByteArray(100, 'c')));
    EXPECT_EQ(sygnaly(spy, 1000), 0);
}

TEST_P(Obserwator, AStaleKnownStampGivesTheSignalAtOnce)
{
    // The window read the file before another program changed it and only then began to follow it.
    plik::Znacznik przeczytany;
    ASSERT_TRUE(plik::znacznik(sciezka, przeczytany));
    ASSERT_TRUE(plik::zastap(sciezka, QByteArray(100, 'z')));
    ObserwatorPliku o(nullptr, GetParam());
    QSignalSpy spy(&o, &ObserwatorPliku::zmieniony);
    o.obserwuj(sciezka, przeczytany);
    EXPECT_EQ(sygnaly(spy, 1200), 1);
}

INSTANTIATE_TEST_SUITE_P(Tryby, Obserwator,
                         ::testing::Values(ObserwatorPliku::Tryb::ZPowiadomieniami,
                                           ObserwatorPliku::Tryb::TylkoOkresowo),
                         [](const auto &i) {
                             return std::string(i.param == ObserwatorPliku::Tryb::ZPowiadomieniami ? "ZPowiadomieniami"
                                                                                                  : "TylkoOkresowo");
                         });
