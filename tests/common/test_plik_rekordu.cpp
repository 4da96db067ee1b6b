// The one store of one-record files: read, read-or-default, create-when-missing, replace, and the change
// under the lock that every desk gets its own turn of.
#include "common/plik_rekordu.h"
#include "common/rekord_pobytu.h"
#include "common/ustawienia_druku.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>
#include <future>

TEST(PlikRekordu, ReadsCreatesReplacesAndRefusesShortFiles)
{
    DrzewoDanych drzewo;
    const PlikRekordu<UstawienieTekstowe> p(drzewo.sciezka("\\Admini\\wiersze.dat"));

    // A missing file reads as a failure with no value. czytajLub treats it as no error: it hands
    // back the given default and does not create the file.
    const WynikZ<UstawienieTekstowe> brak = p.czytaj();
    EXPECT_FALSE(brak.ok);
    EXPECT_FALSE(brak.maWartosc());
    EXPECT_EQ(p.czytajLub({"40"})->tekst, "40"); // no file is no error here
    EXPECT_FALSE(drzewo.istnieje("\\Admini\\wiersze.dat"));

    // utworzGdyBrak writes its default only when the file is absent, so the second call leaves 35
    // in place. The file holds the whole fixed-size record, however short the text.
    ASSERT_TRUE(p.utworzGdyBrak({"35"}));
    ASSERT_TRUE(p.utworzGdyBrak({"99"})); // never reset
    const WynikZ<UstawienieTekstowe> w = p.czytaj();
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w->tekst, "35");
    EXPECT_EQ(drzewo.bajty("\\Admini\\wiersze.dat").size(), 61);

    ASSERT_TRUE(p.zapisz({"50"}));
    EXPECT_EQ(p.czytajLub({"40"})->tekst, "50");

    // A file shorter than the record is refused with the zaKrotki reason, and wartoscLub then
    // gives the fallback.
    drzewo.zapisz("\\Admini\\wiersze.dat", QByteArray("\x02" "50", 3));
    const WynikZ<UstawienieTekstowe> krotki = p.czytaj();
    EXPECT_FALSE(krotki.ok);
    EXPECT_EQ(krotki.powod, przyczyny::zaKrotki());
    EXPECT_EQ(krotki.wartoscLub({"?"}).tekst, "?");
}

TEST(PlikRekordu, ChangeUnderLockGivesEachDeskItsOwnValueAndAFailedChangeWritesNothing)
{
    DrzewoDanych drzewo;
    const ZestawBazy zestaw = ZestawBazy::biezaca();
    const PlikRekordu<LicznikIdentyfikatorow> p = plikLicznika(drzewo.korzen(), zestaw);
    ASSERT_TRUE(p.utworzGdyBrak({}));
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), QByteArray("\x02\0\0\0", 4));

    // Each caller takes 50 identifiers and keeps only the takes that succeeded.
    const auto wez = [&] {
        QList<qint32> wziete;
        for (int i = 0; i < 50; ++i) {
            qint32 c = 0;
            if (wezIdentyfikator(drzewo.korzen(), zestaw, c))
                wziete.append(c);
        }
        return wziete;
    };
    // Two threads take at once. The 100 values, sorted, must be exactly 2 to 101 with no repeat or
    // gap, and the counter then holds 102.
    std::future<QList<qint32>> drugi = std::async(std::launch::async, wez);
    QList<qint32> wszystkie = wez() + drugi.get();
    std::sort(wszystkie.begin(), wszystkie.end());
    ASSERT_EQ(wszystkie.size(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(wszystkie[i], i + 2);
    EXPECT_EQ(p.czytaj()->wartosc, 102);

    // The callback sets its copy to 7 but returns an error, so zmien reports that error's reason
    // and the file still holds 102.
    const WynikZ<LicznikIdentyfikatorow> odmowa =
        p.zmien([&](LicznikIdentyfikatorow &l) {
            l.wartosc = 7;
            return Wynik::blad(p.sciezka(), QStringLiteral("nie"));
        });
    EXPECT_FALSE(odmowa.ok);
    EXPECT_EQ(odmowa.powod, "nie");
    EXPECT_EQ(p.czytaj()->wartosc, 102);
}
