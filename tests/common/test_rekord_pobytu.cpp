/*
 * Checks the stay record's field layout and price text, and the creation and use of the base files
 * and the identifier counter under a data root.
 */
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "srodowisko.h"

#include <gtest/gtest.h>

TEST(RekordPobytu, FieldsCutToCapacityAndTileTheRecord)
{
    RekordPobytu r;
    int koniec = 0;
    // Each field must start where the previous one ended (its length byte plus its capacity), and
    // the last must end at Rozmiar, so the fields tile the record. 200 characters are cut to each
    // field's capacity.
    for (int p = 0; p < RekordPobytu::LiczbaPol; ++p) {
        const PolePobytu pole = RekordPobytu::pole(RekordPobytu::Pole(p));
        EXPECT_EQ(pole.offset, koniec) << RekordPobytu::nazwa(RekordPobytu::Pole(p));
        koniec = pole.offset + pole.pojemnosc + 1;
        r.ustaw(RekordPobytu::Pole(p), QString(200, QChar(u'ż')));
        EXPECT_EQ(r.tekst(RekordPobytu::Pole(p)).size(), pole.pojemnosc);
    }
    EXPECT_EQ(koniec, RekordPobytu::Rozmiar);
    EXPECT_EQ(r.bajty().size(), RekordPobytu::Rozmiar);

    RekordPobytu e;
    // Writing Nowak over Kowalski sets the length to 5 and leaves the old tail in the bytes, which
    // tekst does not read.
    e.ustaw(RekordPobytu::Nazwisko, "Kowalski");
    e.ustaw(RekordPobytu::Nazwisko, "Nowak");
    EXPECT_EQ(e.bajty().mid(53, 9), QByteArray("\x05Nowakski"));
    EXPECT_EQ(e.tekst(RekordPobytu::Nazwisko), "Nowak");
}

TEST(RekordPobytu, PriceNormalisation)
{
    // Prices come out right-aligned in eight characters with two decimals. Surrounding spaces are
    // accepted; a second dot, a comma or a letter gives 0.00; a wider value such as 1234567.89 is
    // not cut.
    const std::pair<const char *, const char *> przypadki[] = {
        {"150", "  150.00"}, {"12.5", "   12.50"}, {"abc", "    0.00"}, {"", "    0.00"}, {"  7", "    7.00"},
        {"1234567.891", "1234567.89"}, {"12..5", "    0.00"}, {"1.250.00", "    0.00"}, {"12,5", "    0.00"},
        {"12.5 ", "   12.50"}, {"12a", "    0.00"}, {"  150.00", "  150.00"}};
    for (auto [wejscie, wynik] : przypadki)
        EXPECT_EQ(normalizujCene(wejscie), QString(wynik)) << wejscie;
}

TEST(RekordPobytu, NewBasesAndCounter)
{
    DrzewoDanych d;
    const QString k = d.korzen();
    ASSERT_TRUE(utworzBazeGdyBrak(k, ZestawBazy::biezaca()).ok);
    ASSERT_TRUE(utworzBazeGdyBrak(k, ZestawBazy::archiwalna()).ok);
    ASSERT_TRUE(utworzLicznikGdyBrak(k, ZestawBazy::biezaca()).ok);
    // A new current base holds one 819-byte record with only its first two bytes set, the archive
    // base gets an all-zero record, and the counter starts at 2.
    QByteArray biezaca(819, '\0');
    biezaca[0] = 1;
    biezaca[1] = '1';
    EXPECT_EQ(d.bajty("\\DANE\\umowy_n.dat"), biezaca);
    EXPECT_EQ(d.bajty("\\DANE\\umowy_ar.dat"), QByteArray(819, '\0'));
    EXPECT_EQ(d.bajty("\\ADMINI\\id_n.dat"), QByteArray("\x02\0\0\0", 4));

    // czytajLicznik only reads, so the first take still returns 2. Each take stores the next
    // value, so two takes leave 4.
    qint32 c = 0;
    ASSERT_TRUE(czytajLicznik(k, ZestawBazy::biezaca(), c).ok);
    EXPECT_EQ(c, 2);
    ASSERT_TRUE(wezIdentyfikator(k, ZestawBazy::biezaca(), c).ok);
    EXPECT_EQ(c, 2);
    ASSERT_TRUE(wezIdentyfikator(k, ZestawBazy::biezaca(), c).ok);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d.bajty("\\ADMINI\\id_n.dat"), QByteArray("\x04\0\0\0", 4));

    // Existing files are never reset.
    d.zapisz("\\DANE\\umowy_n.dat", QByteArray(2 * 819, 'x'));
    ASSERT_TRUE(utworzBazeGdyBrak(k, ZestawBazy::biezaca()).ok);
    ASSERT_TRUE(utworzLicznikGdyBrak(k, ZestawBazy::biezaca()).ok);
    EXPECT_EQ(d.bajty("\\DANE\\umowy_n.dat"), QByteArray(2 * 819, 'x'));
    EXPECT_EQ(d.bajty("\\ADMINI\\id_n.dat"), QByteArray("\x04\0\0\0", 4));
}

TEST(RekordPobytu, TruncatedCounterIsAFileErrorAndNotConsumed)
{
    DrzewoDanych d;
    // A two-byte counter file is shorter than its int, so the take fails, leaves c at -1 and
    // writes nothing.
    d.zapisz("\\ADMINI\\id_n.dat", QByteArray("\x05\0", 2));
    qint32 c = -1;
    EXPECT_FALSE(wezIdentyfikator(d.korzen(), ZestawBazy::biezaca(), c).ok);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(d.bajty("\\ADMINI\\id_n.dat"), QByteArray("\x05\0", 2));
}
