// The 337-byte guest record and the guest base file operations.
#include "common/plik.h"
#include "common/rekord_goscia.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>

using R = RekordGoscia;

TEST(RekordGoscia, UkladPolICiecieDoPojemnosci)
{
    const struct {
        R::Pole pole;
        int offset, pojemnosc;
        const char *nazwa;
    } uklad[] = {{R::Nazwisko, 0, 50, "nazwisko"},       {R::Imie, 51, 30, "imie"},
                 {R::Adres, 82, 50, "adres"},            {R::Miejscowosc, 133, 50, "miejscowosc"},
                 {R::Wojewodztwo, 184, 50, "wojewodztwo"}, {R::Poczta, 235, 50, "poczta"},
                 {R::Telefon, 286, 50, "telefon"}};
    for (const auto &u : uklad) {
        EXPECT_EQ(R::pole(u.pole).offset, u.offset) << u.nazwa;
        EXPECT_EQ(R::pole(u.pole).pojemnosc, u.pojemnosc) << u.nazwa;
        EXPECT_STREQ(R::nazwa(u.pole), u.nazwa);
    }
    // Each field is a length byte followed by its capacity in text bytes, so Telefon at 286 plus 1
    // plus 50 ends the record at exactly 337 bytes.
    EXPECT_EQ(R::pole(R::Telefon).offset + 51, R::Rozmiar);

    R r;
    r.ustawWszystkie({QString(60, 'N'), QString(40, 'I'), "Łąkowa 5"});
    EXPECT_EQ(r.tekst(R::Nazwisko), QString(50, 'N'));
    EXPECT_EQ(r.tekst(R::Imie), QString(30, 'I'));
    // Reading starts at 83, one past Adres's length byte at 82; the 8-character street takes 8
    // bytes, one byte per letter.
    EXPECT_EQ(r.bajty().mid(83, 8), QByteArray("\xA3\xB9kowa 5"));
    EXPECT_EQ(r.bajty().size(), R::Rozmiar);
    // Input shorter than a record is padded to the full 337 bytes rather than read beyond its 10
    // bytes.
    EXPECT_EQ(R(QByteArray(10, '\x05')).bajty().size(), R::Rozmiar); // short input never reads past its end
}

TEST(GoscieBaza, DopisanieTworzyBrakujacaBazeIDopisujeNaKoncu)
{
    DrzewoDanych drzewo;
    R r;
    r.ustaw(R::Nazwisko, "Kowalski");
    ASSERT_TRUE(goscie::dopisz(drzewo.korzen(), r.bajty()).ok);
    ASSERT_TRUE(goscie::dopisz(drzewo.korzen(), r.bajty()).ok);
    // A newly created base begins with one all-zero record, and each append goes after it, so two
    // appends give three records.
    EXPECT_EQ(drzewo.bajty(goscie::Baza), QByteArray(R::Rozmiar, '\0') + r.bajty() + r.bajty());
    // Appending takes a lock file beside the base and must leave none behind once it is done.
    EXPECT_FALSE(drzewo.istnieje("\\DANE\\persona.dat.lck"));
}

TEST(GoscieBaza, ZapisWMiejscuZostawiaBajtyZaKrotszymTekstem)
{
    DrzewoDanych drzewo;
    R stary;
    stary.ustaw(R::Nazwisko, "Kowalczyk");
    drzewo.zapisz(goscie::Baza, QByteArray(R::Rozmiar, '\0') + stary.bajty());
    R nowy(stary.bajty());
    nowy.ustaw(R::Nazwisko, "Lis");
    qint64 gdzie = -1;
    // Index 1, because record 0 is the leading empty slot the base always starts with.
    ASSERT_TRUE(goscie::zapiszWMiejscu(drzewo.korzen(), 1, stary.bajty(), nowy.bajty(), gdzie).ok);
    EXPECT_EQ(gdzie, 1);
    const QByteArray b = drzewo.bajty(goscie::Baza);
    EXPECT_EQ(b.size(), 2 * R::Rozmiar);
    // Only the length byte and the new letters change: "Kowalczyk" becomes length 3 followed by
    // "Lis" over "Kow", and "alczyk" is left as it was.
    EXPECT_EQ(b.mid(R::Rozmiar, 10), QByteArray("\x03Lisalczyk"));
}

// Another desk sorted or deleted since the guest was read: the change follows the identical record,
// and without exactly one such record nothing is written.
TEST(GoscieBaza, ZapisWMiejscuIdzieZaPrzeczytanymRekordem)
{
    DrzewoDanych drzewo;
    const auto gosc = [](const QString &n) {
        R r;
        r.ustaw(R::Nazwisko, n);
        return r.bajty();
    };
    R zmieniony(gosc("Nowak"));
    zmieniony.ustaw(R::Imie, "Jan");
    qint64 gdzie = 0;

    drzewo.zapisz(goscie::Baza, gosc("Adamski") + gosc("Nowak") + gosc("Zając")); // Nowak read at 0, now at 1
    ASSERT_TRUE(goscie::zapiszWMiejscu(drzewo.korzen(), 0, gosc("Nowak"), zmieniony.bajty(), gdzie).ok);
    // The record was read at 0 but matched by its bytes at 1, so the write lands at 1.
    EXPECT_EQ(gdzie, 1);
    EXPECT_EQ(drzewo.bajty(goscie::Baza), gosc("Adamski") + zmieniony.bajty() + gosc("Zając"));

    const QByteArray bezNowaka = gosc("Adamski") + gosc("Zając");
    drzewo.zapisz(goscie::Baza, bezNowaka);
    ASSERT_TRUE(goscie::zapiszWMiejscu(drzewo.korzen(), 0, gosc("Nowak"), zmieniony.bajty(), gdzie).ok);
    // With no matching record the call still reports ok; only gdzie tells that nothing was
    // written.
    EXPECT_EQ(gdzie, plik::Nieodnaleziony);
    EXPECT_EQ(drzewo.bajty(goscie::Baza), bezNowaka);

    const QByteArray dwaj = gosc("Adamski") + gosc("Nowak") + gosc("Nowak");
    drzewo.zapisz(goscie::Baza, dwaj);
    ASSERT_TRUE(goscie::zapiszWMiejscu(drzewo.korzen(), 0, gosc("Nowak"), zmieniony.bajty(), gdzie).ok);
    // Two identical records give Niejednoznaczny, and neither of them is touched.
    EXPECT_EQ(gdzie, plik::Niejednoznaczny);
    EXPECT_EQ(drzewo.bajty(goscie::Baza), dwaj);
}

TEST(GoscieBaza, UszkodzonePlikiDajaBladNieAwarie)
{
    // false builds the tree without \DANE, so creating, appending and reading the remembered entry
    // must each fail rather than crash.
    DrzewoDanych drzewo(false); // no \DANE
    EXPECT_FALSE(goscie::utworzBazeGdyBrak(drzewo.korzen()).ok);
    EXPECT_FALSE(goscie::dopisz(drzewo.korzen(), R().bajty()).ok);
    QByteArray r;
    EXPECT_FALSE(goscie::czytajZapamietany(drzewo.korzen(), r).ok);

    DrzewoDanych pelne;
    pelne.zapisz(goscie::Wpis, QByteArray(100, 'x')); // truncated remembered entry
    EXPECT_FALSE(goscie::czytajZapamietany(pelne.korzen(), r).ok);
    // 337 + 20 bytes: one whole record is counted and the 20 trailing bytes are ignored.
    pelne.zapisz(goscie::Baza, QByteArray(R::Rozmiar + 20, '\0')); // a torn tail does not count
    QList<QByteArray> wszystkie;
    ASSERT_TRUE(goscie::czytajWszystkie(pelne.korzen(), wszystkie).ok);
    EXPECT_EQ(wszystkie.size(), 1);
}
