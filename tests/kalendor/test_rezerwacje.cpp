// The reservation record, the overlap rule and the reservations store on a real data tree.
#include "common/pole.h"
#include "kalendor/rezerwacje.h"
#include "pomoc_kalendora.h"

#include <gtest/gtest.h>

using namespace kalendor;
using pomoc::d;
using pomoc::rez;

// Each field is read back from a fixed offset of the 640-byte record, and every text sits behind a
// length byte. The two-character apartment "12" appears at 12 as \x02 followed by "12", and each
// ten-character date appears as \x0a followed by its text.
TEST(RekordRezerwacji, PolaLezaNaSwoichMiejscachIWracajaBezZmian)
{
    Rezerwacja r = rez(QStringLiteral("12"), "2026-12-20", "2026-12-23", QStringLiteral("Żółkiewski"));
    r.numer = 258;
    r.osoby = 3;
    r.zadatekGrosze = 30000;
    r.dataZadatku = d("2026-12-01");
    r.uwagi = QStringLiteral("łóżeczko dla dziecka");
    const QByteArray b = doRekordu(r);
    ASSERT_EQ(b.size(), 640);
    EXPECT_EQ(b.left(4), QByteArray("\x02\x01\0\0", 4)); // 258, little-endian
    EXPECT_EQ(quint8(b[4]), 2);                          // potwierdzona
    EXPECT_EQ(quint8(b[5]), 1);                          // typed
    EXPECT_EQ(czytajInt(b, 8), 3);
    EXPECT_EQ(b.mid(12, 3), QByteArray("\x02" "12"));
    EXPECT_EQ(b.mid(23, 11), QByteArray("\x0a" "2026-12-20"));
    EXPECT_EQ(b.mid(34, 11), QByteArray("\x0a" "2026-12-23"));
    // The price, left to rez, is stored as length 8 and an amount right-aligned in eight
    // characters. The deposit of 30000 grosze appears at 61 in the same form as 300.00.
    EXPECT_EQ(b.mid(45, 9), QByteArray("\x08  150.00"));
    EXPECT_EQ(b.mid(61, 9), QByteArray("\x08  300.00"));
    EXPECT_EQ(b.mid(119, 11), QByteArray("\x0a\xAF\xF3\xB3kiewski")); // Windows-1250
    EXPECT_TRUE(usterkaRekordu(b).isEmpty());

    // The round trip ignores the raw bytes kept in bajty, so both sides clear them before all
    // other fields are compared.
    Rezerwacja z = zRekordu(b);
    z.bajty.clear();
    r.bajty.clear();
    EXPECT_EQ(z, r);
    // 20 to 23 December is 3 nights; at 150.00 each that gives 3 × 15000 = 45000 grosze.
    EXPECT_EQ(z.noce(), 3);
    EXPECT_EQ(z.razemGrosze(), 45000);
}

// Each case spoils one byte of a valid record, and the description from usterkaRekordu must name
// the fault. For example, byte 0 is the low byte of the little-endian number 1, so writing 0 there
// makes the number 0.
TEST(RekordRezerwacji, UszkodzenieJestNazwane)
{
    Rezerwacja r = rez(QStringLiteral("12"), "2026-12-20", "2026-12-23");
    r.numer = 1;
    const QByteArray dobry = doRekordu(r);
    struct Przypadek {
        int bajt;
        char wartosc;
        const char *usterka;
    } przypadki[] = {
        {119, char(51), "długość tekstu"}, // a length byte beyond its field
        {4, char(9), "nieznany status"},
        {5, char(0), "nieznane źródło"},
        {0, char(0), "numer rezerwacji"},
        {24, '1', "data przyjazdu"},         // 1026-12-20
        {29, '3', "data przyjazdu"},          // 2026-32-20
        {43, '1', "wyjazd nie jest po"},      // departure 2026-12-13
    };
    for (const Przypadek &p : przypadki) {
        QByteArray b = dobry;
        b[p.bajt] = p.wartosc;
        EXPECT_TRUE(usterkaRekordu(b).contains(QString::fromUtf8(p.usterka))) << p.bajt << " " << usterkaRekordu(b).toStdString();
    }
}

// A reservation holds the nights from its arrival up to the night before its departure. So 20–23
// December holds the nights of the 20th, 21st and 22nd.
TEST(ZasadaNakladania, DzienWyjazduJestWolnyAAnulowanePomijane)
{
    pomoc::Kalendarz k({"12", "A1", "2"});
    const Rezerwacja pierwsza = k.dodaj(rez(QStringLiteral("12"), "2026-12-20", "2026-12-23", QStringLiteral("Nowak")));
    Rezerwacja anulowana = k.dodaj(rez(QStringLiteral("2"), "2026-12-20", "2026-12-23"));
    Rezerwacja po;
    QString odmowa;
    // The apartment 2 reservation is cancelled before A1's is added. Cancelled records stay in the
    // file, so A1's reservation is number 3.
    ASSERT_TRUE(k.rezerwacje().anuluj(anulowana, po, odmowa).ok);
    k.dodaj(rez(QStringLiteral("A1"), "2026-12-20", "2026-12-23"));
    // Stay 8 spans the whole of December on apartment 2 but has no surname, and the case below for
    // 20–23 December on apartment 2 is still accepted.
    k.pobyty({pomoc::pobyt("7", "12", "Kowalski", "2026-12-10", "2026-12-15"),
              pomoc::pobyt("8", "2", "", "2026-12-01", "2026-12-31"), // a free entry holds nothing
              pomoc::pobyt("9", "2", "Zięba", "2026.12.24", "2026.12.26")}); // typed with points on lokatio's form

    struct Przypadek {
        const char *apartament, *od, *doDnia;
        const char *kto; // empty: accepted
    } przypadki[] = {
        {"12", "2026-12-23", "2026-12-25", ""},                     // arrives on the departure day
        {"12", "2026-12-15", "2026-12-20", ""},                     // leaves on the arrival day, after the stay
        {"12", "2026-12-22", "2026-12-24", "rezerwacja nr 1"},      // shares the night of the 22nd
        {"12", "2026-12-18", "2026-12-28", "rezerwacja nr 1"},      // around it
        {" 12 ", "2026-12-21", "2026-12-22", "rezerwacja nr 1"},    // blanks do not make another apartment
        {"a1", "2026-12-19", "2026-12-21", "rezerwacja nr 3"},      // nor letter case
        {"12", "2026-12-14", "2026-12-16", "pobyt ID 7"},           // a stay of the current base
        {"2", "2026-12-20", "2026-12-23", ""},                      // the cancelled one holds nothing
        {"2", "2026-12-25", "2026-12-27", "pobyt ID 9"},
    };
    for (const Przypadek &p : przypadki) {
        Rezerwacja r = rez(QString::fromLatin1(p.apartament), p.od, p.doDnia);
        QString odmowa;
        // The file is taken before each attempt, so a refusal can be shown to leave its bytes
        // unchanged.
        const QByteArray przed = k.plikRezerwacji();
        // A refusal still returns ok; the reason comes back in odmowa, while ok stays for faults
        // of the file itself.
        ASSERT_TRUE(k.rezerwacje().dodaj(r, odmowa).ok);
        const QString kto = QString::fromUtf8(p.kto);
        if (kto.isEmpty()) {
            EXPECT_TRUE(odmowa.isEmpty()) << p.apartament << p.od << odmowa.toStdString();
            // Taken back, so that the next case sees only the fixture.
            Rezerwacja po;
            ASSERT_TRUE(k.rezerwacje().anuluj(r, po, odmowa).ok);
        } else {
            EXPECT_TRUE(odmowa.contains(kto)) << p.apartament << p.od << odmowa.toStdString();
            EXPECT_TRUE(odmowa.contains(QStringLiteral("Nic nie zapisano")));
            EXPECT_EQ(k.plikRezerwacji(), przed);
        }
    }
    // The first reservation added to an empty file gets number 1.
    EXPECT_EQ(pierwsza.numer, 1);
}

// Records are numbered in order of adding, are rewritten in place on change, and stay in the file
// after cancelling.
TEST(PlikRezerwacji, NumeryZmianyIAnulowanieNaDysku)
{
    pomoc::Kalendarz k;
    Rezerwacja a = k.dodaj(rez(QStringLiteral("1"), "2026-12-20", "2026-12-23"));
    Rezerwacja b = k.dodaj(rez(QStringLiteral("2"), "2026-12-20", "2026-12-23"));
    EXPECT_EQ(a.numer, 1);
    EXPECT_EQ(b.numer, 2);
    EXPECT_EQ(a.zapisano, QStringLiteral("2026-12-17 09:30:00"));
    EXPECT_EQ(k.plikRezerwacji().size(), 2 * 640);

    // Lengthened by a night: written in place.
    Rezerwacja dluzsza = a;
    dluzsza.wyjazd = d("2026-12-24");
    QString odmowa;
    // zmien takes the version read before and the new one, and it writes only while the disk still
    // holds the version read before.
    ASSERT_TRUE(k.rezerwacje().zmien(a, dluzsza, odmowa).ok);
    EXPECT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
    EXPECT_EQ(zRekordu(QByteArrayView(k.plikRezerwacji()).sliced(0, 640)).wyjazd, d("2026-12-24"));

    // Another change from what the window read before: refused, the file as it is.
    Rezerwacja stara = a;
    stara.uwagi = QStringLiteral("spóźniona zmiana");
    const QByteArray przed = k.plikRezerwacji();
    // The disk now holds dluzsza, so a, read before that change, no longer matches and the change
    // is refused.
    ASSERT_TRUE(k.rezerwacje().zmien(a, stara, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("w międzyczasie zmieniona"))) << odmowa.toStdString();
    EXPECT_EQ(k.plikRezerwacji(), przed);

    // Moved onto apartment 2's nights: refused, naming the other.
    Rezerwacja przeniesiona = dluzsza;
    przeniesiona.apartament = QStringLiteral("2");
    // Apartment 2 is held by reservation 2 on 20–23 December, which shares nights with dluzsza's
    // 20–24.
    ASSERT_TRUE(k.rezerwacje().zmien(dluzsza, przeniesiona, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("rezerwacja nr 2"))) << odmowa.toStdString();

    // Cancelled: kept, with its status; then apartment 2's nights are free for a new one.
    Rezerwacja po;
    ASSERT_TRUE(k.rezerwacje().anuluj(b, po, odmowa).ok);
    EXPECT_EQ(k.plikRezerwacji().size(), 2 * 640);
    // Byte 4 of the second record is its status, and it reads 5 once the reservation is cancelled.
    EXPECT_EQ(quint8(k.plikRezerwacji()[640 + 4]), 5);
    // The new reservation takes number 3, after the two records kept. The cancelled record no
    // longer holds the night of the 21st.
    EXPECT_EQ(k.dodaj(rez(QStringLiteral("2"), "2026-12-21", "2026-12-22")).numer, 3);
    // Restoring the cancelled one would book the nights twice.
    Rezerwacja przywrocona = po;
    przywrocona.status = Status::Potwierdzona;
    // Number 3 now holds the night of the 21st, so bringing back cancelled reservation 2 over
    // 20–23 December would overlap it.
    ASSERT_TRUE(k.rezerwacje().zmien(po, przywrocona, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("rezerwacja nr 3"))) << odmowa.toStdString();
}

// Each bad entry is refused with a reason, and a damaged file stops every write.
TEST(PlikRezerwacji, ZleDaneIUszkodzonyPlikNicNieZapisuja)
{
    pomoc::Kalendarz k;
    struct Przypadek {
        QString apartament;
        const char *od, *doDnia;
        const char *powod;
    } przypadki[] = {
        {QStringLiteral("1"), "2026-12-20", "2026-12-20", "Data wyjazdu musi być późniejsza"},
        {QStringLiteral("1"), "2026-12-20", "2026-12-19", "Data wyjazdu musi być późniejsza"},
        {QStringLiteral("1"), "1999-12-30", "2000-01-02", "z lat 2000–2099"},
        {QStringLiteral("1"), "2099-12-30", "2100-01-02", "z lat 2000–2099"},
        {QStringLiteral("7"), "2026-12-20", "2026-12-22", "nie ma na liście apartamentów"},
        {QString(), "2026-12-20", "2026-12-22", "Wybierz apartament"},
    };
    for (const Przypadek &p : przypadki) {
        Rezerwacja r = rez(p.apartament, p.od, p.doDnia);
        // Of these ranges, the first is refused although only its arrival lies before 2000, and
        // the second although only its departure lies after 2099.
        if (!QString::fromLatin1(p.od).startsWith(QLatin1String("2026")))
            r.przyjazd = QDate::fromString(QString::fromLatin1(p.od), Qt::ISODate),
            r.wyjazd = QDate::fromString(QString::fromLatin1(p.doDnia), Qt::ISODate);
        QString odmowa;
        ASSERT_TRUE(k.rezerwacje().dodaj(r, odmowa).ok);
        EXPECT_TRUE(odmowa.contains(QString::fromUtf8(p.powod))) << p.od << " " << odmowa.toStdString();
    }
    // None of the refused entries reached the disk.
    EXPECT_TRUE(k.plikRezerwacji().isEmpty());

    // A record whose surname length byte runs past its field: every change refused, the bytes kept.
    const Rezerwacja a = k.dodaj(rez(QStringLiteral("1"), "2026-12-20", "2026-12-23"));
    QByteArray zepsuty = k.plikRezerwacji();
    // Byte 119 is the surname's length byte, and 200 runs past that field.
    zepsuty[119] = char(200);
    k.drzewo.zapisz(SciezkaRezerwacji, zepsuty);
    Rezerwacja nowa = rez(QStringLiteral("2"), "2026-12-20", "2026-12-23");
    QString odmowa;
    // A damaged file gives ok false, a reason naming the record and its fault, and the path of the
    // file.
    const Wynik w = k.rezerwacje().dodaj(nowa, odmowa);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains(QStringLiteral("rekord 1: długość tekstu"))) << w.powod.toStdString();
    EXPECT_TRUE(w.plik.endsWith(QStringLiteral("rezerwacje.dat"), Qt::CaseInsensitive));
    Rezerwacja po;
    // Cancelling reservation a is refused as well, and the damaged bytes stay as they were.
    EXPECT_FALSE(k.rezerwacje().anuluj(a, po, odmowa).ok);
    EXPECT_EQ(k.plikRezerwacji(), zepsuty);

    // A last record cut short: the same.
    k.drzewo.zapisz(SciezkaRezerwacji, zepsuty.left(600));
    EXPECT_FALSE(k.rezerwacje().dodaj(nowa, odmowa).ok);
    EXPECT_EQ(k.plikRezerwacji().size(), 600);
}
