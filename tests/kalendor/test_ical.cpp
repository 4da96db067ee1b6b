// Calendar feeds: the export read back by libical, sample portal files imported (duplicates by UID,
// conflicts listed), and hostile files refused with nothing imported.
#include "kalendor/ical.h"
#include "pomoc_kalendora.h"

#include <gtest/gtest.h>

using namespace kalendor;
using pomoc::d;
using pomoc::rez;

namespace {
// As a portal writes its feed: CR LF, a folded line, date values, one booking already past.
const QByteArray PortalA = "BEGIN:VCALENDAR\r\nPRODID:-//Portal A//Hosting Calendar 1.0//EN\r\nCALSCALE:GREGORIAN\r\n"
                           "VERSION:2.0\r\nBEGIN:VEVENT\r\nDTEND;VALUE=DATE:20261224\r\nDTSTART;VALUE=DATE:20261221\r\n"
                           "UID:1418fb94e984-a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6@portal-a.example\r\nSUMMARY:Reserved\r\n"
                           "DESCRIPTION:Reservation URL: https://portal-a.example/h/abc\\nPhone Number (La\r\n st 4 Digits): 1234\r\n"
                           "END:VEVENT\r\nBEGIN:VEVENT\r\nDTEND;VALUE=DATE:20270105\r\nDTSTART;VALUE=DATE:20270102\r\n"
                           "UID:77aa@portal-a.example\r\nSUMMARY:Portal A (Not available)\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nDTEND;VALUE=DATE:20261105\r\nDTSTART;VALUE=DATE:20261101\r\n"
                           "UID:old@portal-a.example\r\nSUMMARY:Reserved\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
// Another portal: times instead of dates, a cancelled booking, one that overlaps a reservation here.
const QByteArray PortalB = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Portal B//EN\nBEGIN:VEVENT\n"
                           "UID:B-1\nDTSTAMP:20261201T100000Z\nDTSTART:20261228T140000Z\nDTEND:20261230T100000Z\n"
                           "SUMMARY:CLOSED - Not available\nEND:VEVENT\nBEGIN:VEVENT\nUID:B-2\nDTSTAMP:20261201T100000Z\n"
                           "DTSTART;VALUE=DATE:20270110\nDTEND;VALUE=DATE:20270112\nSTATUS:CANCELLED\nSUMMARY:x\nEND:VEVENT\n"
                           "BEGIN:VEVENT\nUID:B-3\nDTSTAMP:20261201T100000Z\nDTSTART;VALUE=DATE:20261219\n"
                           "DTEND;VALUE=DATE:20261221\nSUMMARY:Booked\nEND:VEVENT\nEND:VCALENDAR\n";
} // namespace

TEST(Kanaly, EksportCzytanyPrzezLibicalPokazujeZajeteNoceBezDanychGosci)
{
    // The second name holds a Polish letter, a space and a slash. Its feed file comes out as
    // Pod_L_2.ics, as checked below.
    pomoc::Kalendarz k({"12", "Pod Ł/2"});
    k.dodaj(rez("12", "2026-12-20", "2026-12-23", "Nowak"));
    k.dodaj(rez("12", "2026-12-01", "2026-12-05", "Miniony")); // before today: not in the feed
    Rezerwacja anulowana = k.dodaj(rez("12", "2027-01-10", "2027-01-12", "Anulowany"));
    Rezerwacja po;
    QString odmowa;
    // A cancelled reservation is also left out of the feed.
    ASSERT_TRUE(k.rezerwacje().anuluj(anulowana, po, odmowa).ok);
    // A stay from the 15th to the 18th is still running on the export day, so it is exported too,
    // without the guest's name.
    k.pobyty({pomoc::pobyt("31", "12", "Kowalski", "2026-12-15", "2026-12-18")});
    Terminarz t(k.korzen());
    bool zmiana = false;
    // The export works from what Terminarz holds, so it must read the reservations and stays from
    // disk first.
    ASSERT_TRUE(t.odswiez(zmiana).ok);

    QStringList zapisane;
    // Writes one feed per apartment, and zapisane receives the path of each file written.
    ASSERT_TRUE(eksportujKanaly(t, d("2026-12-17"), zapisane).ok);
    ASSERT_EQ(zapisane.size(), 2);
    EXPECT_TRUE(zapisane[1].endsWith(QStringLiteral("/Pod_L_2.ics"))) << zapisane[1].toStdString();
    const QByteArray ics = k.drzewo.bajty("\\KALENDOR\\KANALY\\12.ics");
    // Nights are written as whole-day DATE values with CR LF line ends, and no surname reaches the
    // feed.
    EXPECT_TRUE(ics.contains("DTSTART;VALUE=DATE:20261220\r\n")) << ics.constData();
    EXPECT_FALSE(ics.contains("Nowak"));
    EXPECT_FALSE(ics.contains("Kowalski"));

    QList<Zdarzenie> z;
    // Reading the export back shows it parses, with the reservation first and the stay second.
    // Each UID carries the kind, the reservation or stay number and the apartment.
    const Wynik w = czytajKalendarz(ics, QStringLiteral("12.ics"), z);
    ASSERT_TRUE(w.ok) << w.powod.toStdString() << w.szczegoly.toStdString();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].od, d("2026-12-20"));
    EXPECT_EQ(z[0].doDnia, d("2026-12-23"));
    EXPECT_EQ(z[0].opis, QStringLiteral("Zajęte"));
    EXPECT_EQ(z[0].uid, QStringLiteral("kalendor-rezerwacja-1@12"));
    EXPECT_EQ(z[1].od, d("2026-12-15")); // the stay, still on
    EXPECT_EQ(z[1].uid, QStringLiteral("kalendor-pobyt-31@12"));
    // Another calendar made from the feed holds the same nights.
    pomoc::Kalendarz inny({"A"});
    // rezerwacjeZImportu counts the events lying before the given day into miniete and leaves them
    // out of the result.
    int miniete = 0;
    RaportImportu raport;
    // Importing the feed into a fresh calendar with apartment A takes both events.
    ASSERT_TRUE(inny.rezerwacje().importuj(rezerwacjeZImportu(z, "A", "12.ics", d("2026-12-17"), miniete), raport).ok);
    EXPECT_EQ(raport.zaimportowane, 2);
}

TEST(Kanaly, ImportPlikowPortaliPowtorzeniaIKolizje)
{
    pomoc::Kalendarz k({"7"});
    k.dodaj(rez("7", "2026-12-18", "2026-12-20", "Tutejszy"));
    QList<Zdarzenie> z;
    // Three events come out, and the folded DESCRIPTION line does not disturb the parse.
    ASSERT_TRUE(czytajKalendarz(PortalA, "portal_a.ics", z).ok);
    ASSERT_EQ(z.size(), 3);
    int miniete = 0;
    // The November booking ends before 2026-12-17, so it is counted as past, leaving the two
    // future bookings.
    QList<Rezerwacja> nowe = rezerwacjeZImportu(z, "7", "portal_a.ics", d("2026-12-17"), miniete);
    EXPECT_EQ(miniete, 1);
    ASSERT_EQ(nowe.size(), 2);
    RaportImportu raport;
    // The local booking leaves on the 20th and the first import arrives on the 21st, so nothing
    // collides. Imports are appended after the existing record.
    ASSERT_TRUE(k.rezerwacje().importuj(nowe, raport).ok);
    EXPECT_EQ(raport.zaimportowane, 2);
    EXPECT_TRUE(raport.kolizje.isEmpty());

    const QByteArray b = k.plikRezerwacji();
    ASSERT_EQ(b.size(), 3 * 640);
    // The local reservation fills the first 640-byte slot, so offset 640 holds the first import.
    // It is stored as preliminary, from import, with SUMMARY as the surname and the portal's UID
    // kept for duplicate checks.
    const Rezerwacja pierwsza = zRekordu(QByteArrayView(b).sliced(640, 640));
    EXPECT_EQ(pierwsza.status, Status::Wstepna);
    EXPECT_EQ(pierwsza.zrodlo, Zrodlo::Import);
    EXPECT_EQ(pierwsza.przyjazd, d("2026-12-21"));
    EXPECT_EQ(pierwsza.wyjazd, d("2026-12-24"));
    EXPECT_EQ(pierwsza.nazwisko, QStringLiteral("Reserved"));
    EXPECT_EQ(pierwsza.uid, QStringLiteral("1418fb94e984-a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6@portal-a.example"));
    EXPECT_EQ(pierwsza.uwagi, QStringLiteral("Import z pliku portal_a.ics"));

    // The same file again: every booking is there already.
    ASSERT_TRUE(k.rezerwacje().importuj(nowe, raport).ok);
    EXPECT_EQ(raport.zaimportowane, 0);
    EXPECT_EQ(raport.powtorzone.size(), 2);
    EXPECT_EQ(k.plikRezerwacji(), b);

    // The other portal: its booking over "Tutejszy" is listed and left out, the cancelled one ignored.
    ASSERT_TRUE(czytajKalendarz(PortalB, "portal_b.ics", z).ok);
    // The cancelled B-2 is dropped while reading, leaving B-1 and B-3.
    ASSERT_EQ(z.size(), 2);
    nowe = rezerwacjeZImportu(z, "7", "portal_b.ics", d("2026-12-17"), miniete);
    // B-3 covers the nights of the 19th and 20th, and the local booking (18th to 20th) holds the
    // 19th. B-3 is therefore listed as a collision naming the local reservation and is not
    // written, while B-1 is imported.
    ASSERT_TRUE(k.rezerwacje().importuj(nowe, raport).ok);
    EXPECT_EQ(raport.zaimportowane, 1);
    ASSERT_EQ(raport.kolizje.size(), 1);
    EXPECT_TRUE(raport.kolizje[0].contains(QStringLiteral("rezerwacja nr 1: Tutejszy Jan"))) << raport.kolizje[0].toStdString();
    const Rezerwacja closed = zRekordu(QByteArrayView(k.plikRezerwacji()).sliced(3 * 640, 640));
    EXPECT_EQ(closed.przyjazd, d("2026-12-28")); // times: the days they fall on
    EXPECT_EQ(closed.wyjazd, d("2026-12-30"));
}

TEST(Kanaly, WrogiPlikOdrzuconyZPolskimKomunikatem)
{
    const QByteArray naglowek = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n";
    const QByteArray stopka = "END:VCALENDAR\r\n";
    // Wraps extra lines into an event with UID u for the single night of 2027-01-01.
    auto wydarzenie = [](const QByteArray &reszta) {
        return "BEGIN:VEVENT\r\nUID:u\r\nDTSTART;VALUE=DATE:20270101\r\nDTEND;VALUE=DATE:20270102\r\n" + reszta +
               "END:VEVENT\r\n";
    };
    // The 50 MB case is an event followed by 50 MiB of filler, which the size check refuses.
    QByteArray duzy = naglowek + wydarzenie("");
    duzy += QByteArray(50 * 1024 * 1024, 'X');
    QByteArray glebokie = naglowek;
    // Opens 100000 events with no END lines, to reach the nesting limit.
    for (int i = 0; i < 100000; ++i)
        glebokie += "BEGIN:VEVENT\r\n";
    QByteArray wiele = naglowek;
    // Adds one event past NajwiecejZdarzen, and the expected reason quotes the limit of 5000.
    for (int i = 0; i < NajwiecejZdarzen + 1; ++i)
        wiele += wydarzenie("");
    wiele += stopka;
    struct Przypadek {
        const char *nazwa;
        QByteArray tekst;
        const char *powod;
    } przypadki[] = {
        {"50 MB", duzy, "za duży"},
        {"nie kalendarz", "<html><body>Not found</body></html>", "To nie jest plik kalendarza"},
        {"pusty", "", "To nie jest plik kalendarza"},
        {"urwany", naglowek + "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:2027-13-45\r\nDTEND:zle\r\n", "uszkodzony"},
        {"zła data", naglowek + "BEGIN:VEVENT\r\nUID:u\r\nDTSTART;VALUE=DATE:zzzz\r\nEND:VEVENT\r\n" + stopka, "uszkodzony"},
        {"wiersz bez dwukropka", naglowek + wydarzenie("LINE WITHOUT COLON\r\n") + stopka, "uszkodzony"},
        {"zagnieżdżony", glebokie, "zagnieżdżone"},
        {"bez końca", naglowek + wydarzenie("RRULE:FREQ=DAILY\r\n") + stopka, "bez końca"},
        {"co sekundę", naglowek + wydarzenie("RRULE:FREQ=SECONDLY;COUNT=100000000\r\n") + stopka, "ponad 1000"},
        {"do końca wieku", naglowek + wydarzenie("RRULE:FREQ=DAILY;UNTIL=20991231\r\n") + stopka, "ponad 1000"},
        {"wiele", wiele, "ponad 5000 wydarzeń"},
    };
    // Each case must fail with its own reason, end by saying nothing was imported and leave the
    // event list empty, so a refused file yields no events at all.
    for (const Przypadek &p : przypadki) {
        QList<Zdarzenie> z;
        const Wynik w = czytajKalendarz(p.tekst, QStringLiteral("portal.ics"), z);
        EXPECT_FALSE(w.ok) << p.nazwa;
        EXPECT_TRUE(w.powod.contains(QString::fromUtf8(p.powod))) << p.nazwa << ": " << w.powod.toStdString();
        EXPECT_TRUE(w.powod.endsWith(QStringLiteral("Nic nie zaimportowano."))) << p.nazwa;
        EXPECT_TRUE(z.isEmpty()) << p.nazwa;
    }
    // A short recurrence is taken, each occurrence its own booking.
    QList<Zdarzenie> z;
    // A weekly event three times from 2027-01-01 falls on the 1st, 8th and 15th. Each occurrence's
    // UID adds a slash and its start date, so the occurrences stay apart in duplicate checks.
    ASSERT_TRUE(czytajKalendarz(naglowek + wydarzenie("RRULE:FREQ=WEEKLY;COUNT=3\r\n") + stopka, "p.ics", z).ok);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[2].od, d("2027-01-15"));
    EXPECT_EQ(z[2].uid, QStringLiteral("u/20270115"));
}
