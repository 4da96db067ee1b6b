// The plan's model: bars of a month from the three files, read again only when one changed.
#include "kalendor/daty.h"
#include "kalendor/terminarz.h"
#include "pomoc_kalendora.h"

#include <gtest/gtest.h>

using namespace kalendor;

// December's bars are taken from the reservations file and the current stays, one row per
// apartment on the list.
TEST(Terminarz, PaskiMiesiacaZRezerwacjiIPobytow)
{
    pomoc::Kalendarz k({"1", "2", "12"});
    k.dodaj(pomoc::rez(QStringLiteral("1"), "2026-11-25", "2026-12-02", QStringLiteral("Listopadowy")));
    k.dodaj(pomoc::rez(QStringLiteral("2"), "2026-12-30", "2027-01-03", QStringLiteral("Sylwestrowy")));
    k.dodaj(pomoc::rez(QStringLiteral("12"), "2027-01-03", "2027-01-05"));
    Rezerwacja anulowana = k.dodaj(pomoc::rez(QStringLiteral("12"), "2026-12-10", "2026-12-12"));
    Rezerwacja po;
    QString odmowa;
    ASSERT_TRUE(k.rezerwacje().anuluj(anulowana, po, odmowa).ok);
    // Stay 41's apartment is not on the list, so it gives no bar.
    k.pobyty({pomoc::pobyt("40", "12", "Kowalski", "2026-12-14", "2026-12-18"),
              pomoc::pobyt("41", "Strych", "Obcy", "2026-12-14", "2026-12-18")}); // not on the list

    Terminarz t(k.korzen());
    bool zmiana = false;
    ASSERT_TRUE(t.odswiez(zmiana).ok);
    EXPECT_TRUE(zmiana);
    EXPECT_EQ(t.apartamenty().size(), 3);
    const qint64 grudzien = QDate(2026, 12, 1).toJulianDay(), styczen = QDate(2027, 1, 1).toJulianDay();
    // The range is given in Julian days. The result has three bars: the November reservation
    // running into December, which keeps its own start; the New Year's one running into January;
    // and stay 40. The reservation from 3 January falls outside the range.
    std::vector<Pasek> p = t.paski(grudzien, styczen, false);
    ASSERT_EQ(p.size(), 3u);
    // The description joins the surname and the first name that rez gives.
    EXPECT_EQ(t.opis(p[0]), QStringLiteral("Listopadowy Jan"));
    EXPECT_EQ(p[0].wiersz, 0);
    EXPECT_EQ(p[0].od, QDate(2026, 11, 25).toJulianDay());
    EXPECT_EQ(t.opis(p[1]), QStringLiteral("Sylwestrowy Jan"));
    EXPECT_EQ(p[2].rodzaj, Pasek::Rodzaj::Pobyt);
    EXPECT_EQ(t.opis(p[2]), QStringLiteral("Kowalski"));
    // wiersz is the apartment's place on the list, so "12", the third apartment, is row 2.
    EXPECT_EQ(p[2].wiersz, 2);
    EXPECT_EQ(t.paski(grudzien, styczen, true).size(), 4u); // the cancelled one when asked
    EXPECT_EQ(t.rezerwacja(p[1]).numer, 2);

    // odswiez sets zmiana only when a file changed on disk since the last read.
    ASSERT_TRUE(t.odswiez(zmiana).ok);
    EXPECT_FALSE(zmiana); // nothing changed on disk
    k.dodaj(pomoc::rez(QStringLiteral("1"), "2026-12-05", "2026-12-06"));
    ASSERT_TRUE(t.odswiez(zmiana).ok);
    EXPECT_TRUE(zmiana);
    EXPECT_EQ(t.paski(grudzien, styczen, false).size(), 4u);

    // A reservation checked in as stay 40 shows that stay: one bar, the reservation's.
    Rezerwacja zameldowana = pomoc::rez(QStringLiteral("12"), "2026-12-14", "2026-12-18", QStringLiteral("Kowalski"));
    zameldowana.status = Status::Zameldowana;
    zameldowana.idPobytu = QStringLiteral("40");
    zameldowana.numer = 6;
    // The checked-in reservation names stay 40, so it takes that stay's place. The count stays at
    // 4, with no stay bar among them.
    k.drzewo.zapisz(SciezkaRezerwacji, k.plikRezerwacji() + doRekordu(zameldowana)); // as check-in leaves it
    ASSERT_TRUE(t.odswiez(zmiana).ok);
    p = t.paski(grudzien, styczen, false);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_TRUE(t.pobytRezerwacji(0));
    EXPECT_FALSE(t.pobytRezerwacji(1));
    EXPECT_TRUE(std::none_of(p.begin(), p.end(), [](const Pasek &b) { return b.rodzaj == Pasek::Rodzaj::Pobyt; }));
}

TEST(Terminarz, UszkodzonyPlikNazwanyRazAPozostalePokazane)
{
    pomoc::Kalendarz k;
    k.dodaj(pomoc::rez(QStringLiteral("1"), "2026-12-20", "2026-12-23"));
    k.dodaj(pomoc::rez(QStringLiteral("2"), "2026-12-20", "2026-12-23"));
    QByteArray b = k.plikRezerwacji();
    // The status byte of the second record is set to 77.
    b[640 + 4] = char(77);
    k.drzewo.zapisz(SciezkaRezerwacji, b);
    Terminarz t(k.korzen());
    bool zmiana = false;
    const Wynik w = t.odswiez(zmiana);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains(QStringLiteral("rekord 2: nieznany status 77"))) << w.powod.toStdString();
    EXPECT_TRUE(t.tylkoDoOdczytu());
    // Even with cancelled reservations asked for, only the first, intact record is shown.
    EXPECT_EQ(t.paski(QDate(2026, 12, 1).toJulianDay(), QDate(2027, 1, 1).toJulianDay(), true).size(), 1u);
    // A second refresh with no new change reports no fault.
    EXPECT_TRUE(t.odswiez(zmiana).ok); // told once, until the file changes again
}

TEST(DatyKalendarza, DzienZBajtowJakZQDate)
{
    // Every day of the supported years is parsed from its text and checked against QDate's Julian
    // day.
    for (QDate d(PierwszyRok, 1, 1); d.year() <= OstatniRok; d = d.addDays(1)) {
        const QByteArray t = d.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        ASSERT_EQ(dzienZBajtow(t), d.toJulianDay()) << t.constData();
    }
    for (const char *zly : {"2026-02-29", "2100-02-29", "1999-12-31", "2100-01-01", "2026-13-01", "2026-00-10",
                            "2026-12-00", "2026-12-32", "2026-04-31", "2026/12/01", "2026-12-1 ", "20261201"})
        EXPECT_EQ(dzienZBajtow(zly), 0) << zly;
    // 2024 is a leap year, so its 29 February is accepted, unlike 2026's.
    EXPECT_EQ(dzienZBajtow("2024-02-29"), QDate(2024, 2, 29).toJulianDay());
}
