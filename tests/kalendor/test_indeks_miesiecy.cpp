// The start on a month: the reservations of the days shown are found through the month index of the
// reservations file and only they are read; an index that does not fit the file, or is damaged, is not
// believed; one is written only for a file unchanged for longer than its time stamps can tell apart.
#include "kalendor/indeks_miesiecy.h"
#include "kalendor/terminarz.h"
#include "pomoc_kalendora.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kalendor;
using pomoc::rez;

namespace {
qint64 dzien(const char *t) { return pomoc::d(t).toJulianDay(); }

// Reservation numbers of the bars over [od, do) (reservations only, cancelled ones too).
QList<qint32> numery(const Terminarz &t, const char *od, const char *doDnia)
{
    QList<qint32> n;
    for (const Pasek &p : t.paski(dzien(od), dzien(doDnia), true))
        if (p.rodzaj == Pasek::Rodzaj::Rezerwacja)
            n.append(p.numer);
    std::sort(n.begin(), n.end());
    return n;
}

// A tree whose reservations lie around the turn of the year, their index written by a first reading of
// the file (last changed an hour ago).
struct Rok : pomoc::Kalendarz {
    Rok() : Kalendarz({"1", "2", "12"})
    {
        dodaj(rez("1", "2026-11-25", "2026-12-02", "Listopadowy"));   // 1: into December
        dodaj(rez("2", "2026-11-20", "2026-12-01", "Doprzedwczoraj")); // 2: leaves on the 1st, no night of it
        dodaj(rez("2", "2026-12-10", "2026-12-12", "Grudniowy"));      // 3
        dodaj(rez("12", "2026-12-30", "2027-01-03", "Sylwestrowy"));   // 4: into January
        dodaj(rez("1", "2027-02-01", "2027-02-05", "Lutowy"));         // 5
        Rezerwacja r = dodaj(rez("1", "2026-12-20", "2026-12-22", "Odwolany")); // 6: cancelled
        Rezerwacja po;
        QString odmowa;
        EXPECT_TRUE(rezerwacje().anuluj(r, po, odmowa).ok);
        postarz();
        Terminarz t(korzen());
        bool zmiana = false;
        EXPECT_TRUE(t.odswiez(zmiana).ok);
        EXPECT_FALSE(t.czesciowy());
    }
    void postarz() const
    {
        QFile f(sciezka(korzen(), QString::fromLatin1(SciezkaRezerwacji)));
        EXPECT_TRUE(f.open(QIODevice::ReadWrite) &&
                    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QString indeks() const { return sciezka(korzen(), QString::fromLatin1(SciezkaIndeksu)); }
    plik::Znacznik znacznikRezerwacji() const
    {
        plik::Znacznik z;
        EXPECT_TRUE(plik::znacznik(sciezka(korzen(), QString::fromLatin1(SciezkaRezerwacji)), z));
        return z;
    }
};
} // namespace

TEST(IndeksMiesiecy, StartNaMiesiacuWidziToCoCalyPlik)
{
    Rok k;
    ASSERT_TRUE(QFile::exists(k.indeks()));
    Terminarz caly(k.korzen());
    bool zmiana = false;
    ASSERT_TRUE(caly.odswiez(zmiana).ok);
    struct Okres {
        const char *od, *doDnia;
        QList<qint32> numery;
    } okresy[] = {
        {"2026-12-01", "2027-01-01", {1, 3, 4, 6}},
        {"2026-11-01", "2026-12-01", {1, 2}},
        {"2026-12-15", "2027-01-15", {4, 6}}, // across two months
        {"2027-01-01", "2027-02-01", {4}},
        {"2027-02-01", "2027-03-04", {5}},
        {"2027-06-01", "2027-07-01", {}}, // beyond every reservation
    };
    for (const Okres &o : okresy) {
        Terminarz t(k.korzen());
        ASSERT_TRUE(t.odswiezOkres(dzien(o.od), dzien(o.doDnia), zmiana).ok);
        EXPECT_TRUE(zmiana);
        EXPECT_TRUE(t.czesciowy()) << o.od;
        EXPECT_EQ(numery(t, o.od, o.doDnia), o.numery) << o.od;
        EXPECT_EQ(numery(t, o.od, o.doDnia), numery(caly, o.od, o.doDnia)) << o.od;
        for (const Pasek &p : t.paski(dzien(o.od), dzien(o.doDnia), true))
            EXPECT_EQ(t.rezerwacja(p), caly.rezerwacja(p.numer)) << o.od; // the whole record read
    }
    // The next look reads the whole file, though nothing changed on disk.
    Terminarz t(k.korzen());
    ASSERT_TRUE(t.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok);
    ASSERT_TRUE(t.czesciowy());
    EXPECT_EQ(t.liczbaRezerwacji(), 4);
    ASSERT_TRUE(t.odswiez(zmiana).ok);
    EXPECT_TRUE(zmiana);
    EXPECT_FALSE(t.czesciowy());
    EXPECT_EQ(numery(t, "2026-11-01", "2027-03-01"), QList<qint32>({1, 2, 3, 4, 5, 6}));
}

TEST(IndeksMiesiecy, StartCzytaTylkoToCoIndeksWskazuje)
{
    // An index of the file as it is, that lists only reservation 5 (February): December shows nothing,
    // so the start read nothing the index did not name; the rest read afterwards shows the truth.
    Rok k;
    ASSERT_TRUE(plik::zapiszWprost(k.indeks(), indeksMiesiecy(k.znacznikRezerwacji(), {{dzien("2026-12-05"), dzien("2026-12-06"), 4}})));
    Terminarz t(k.korzen());
    bool zmiana = false;
    ASSERT_TRUE(t.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok);
    ASSERT_TRUE(t.czesciowy());
    EXPECT_EQ(numery(t, "2026-12-01", "2027-01-01"), QList<qint32>()); // record 4 is February's, read whole
    ASSERT_TRUE(t.odswiez(zmiana).ok);
    EXPECT_EQ(numery(t, "2026-12-01", "2027-01-01"), QList<qint32>({1, 3, 4, 6}));
}

TEST(IndeksMiesiecy, IndeksNiepasujacyLubUszkodzonyNieJestBrany)
{
    Rok k;
    const QByteArray dobry = [&] {
        QFile f(k.indeks());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_GT(dobry.size(), 64 + 12);
    // Where December's places lie: the month table begins at 64 with November (12 bytes a month), the
    // places after it.
    const qint32 miesiace = qFromLittleEndian<qint32>(dobry.constData() + 52);
    const qsizetype grudzien = 64 + 12 * qsizetype(miesiace) + 4 * qFromLittleEndian<qint32>(dobry.constData() + 64 + 12);
    auto zmieniony = [&dobry](qsizetype bajt, char wartosc) {
        QByteArray b = dobry;
        b[bajt] = wartosc;
        return b;
    };
    struct Przypadek {
        const char *co;
        QByteArray indeks;
    } przypadki[] = {
        {"pusty", QByteArray()},
        {"ucięty", dobry.left(dobry.size() - 4)},
        {"inny znak", zmieniony(0, 'X')},
        {"inny rozmiar pliku", zmieniony(8, char(dobry[8] ^ 1))},
        {"miesiące ponad stulecie", zmieniony(55, char(0x7f))},
        {"zmieniony katalog miesięcy", zmieniony(64 + 4, char(dobry[64 + 4] + 1))},
        {"zmienione miejsce rekordu", zmieniony(grudzien, char(dobry[grudzien] ^ 2))},
        {"śmieci", QByteArray(dobry.size(), '\xff')},
    };
    for (const Przypadek &p : przypadki) {
        ASSERT_TRUE(plik::zapiszWprost(k.indeks(), p.indeks).ok);
        Terminarz t(k.korzen());
        bool zmiana = false;
        ASSERT_TRUE(t.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok) << p.co;
        EXPECT_FALSE(t.czesciowy()) << p.co; // the whole file read
        EXPECT_EQ(numery(t, "2026-12-01", "2027-01-01"), QList<qint32>({1, 3, 4, 6})) << p.co;
        EXPECT_EQ(k.drzewo.bajty(SciezkaIndeksu), dobry) << p.co; // and the index made again
    }

    // The index of another data root with the same reservations (a copy brought over): not this file's.
    {
        Rok inny;
        ASSERT_TRUE(plik::zapiszWprost(k.indeks(), inny.drzewo.bajty(SciezkaIndeksu)).ok);
        Terminarz t(k.korzen());
        bool zmiana = false;
        ASSERT_TRUE(t.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok);
        EXPECT_FALSE(t.czesciowy());
        EXPECT_EQ(k.drzewo.bajty(SciezkaIndeksu), dobry);
    }

    // The reservations changed after the index was written (another program, a desk without kalendor
    // open): the whole file is read. A file changed just now gets no index (a second change within its
    // time stamp's grain would not show); once it is older, the whole reading writes one that fits.
    k.dodaj(rez("2", "2026-12-24", "2026-12-26", "Wigilijny"));
    Terminarz t(k.korzen());
    bool zmiana = false;
    ASSERT_TRUE(t.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok);
    EXPECT_FALSE(t.czesciowy());
    EXPECT_EQ(numery(t, "2026-12-01", "2027-01-01"), QList<qint32>({1, 3, 4, 6, 7}));
    Terminarz zaraz(k.korzen());
    ASSERT_TRUE(zaraz.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok);
    EXPECT_FALSE(zaraz.czesciowy()); // still no index that fits
    k.postarz();
    Terminarz kolejny(k.korzen());
    ASSERT_TRUE(kolejny.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok);
    EXPECT_FALSE(kolejny.czesciowy());
    Terminarz nastepny(k.korzen());
    ASSERT_TRUE(nastepny.odswiezOkres(dzien("2026-12-01"), dzien("2027-01-01"), zmiana).ok);
    EXPECT_TRUE(nastepny.czesciowy());
    EXPECT_EQ(numery(nastepny, "2026-12-01", "2027-01-01"), QList<qint32>({1, 3, 4, 6, 7}));
}

TEST(DatyKalendarza, MiesiacDniaJakZQDate)
{
    for (QDate d(PierwszyRok, 1, 1); d.year() <= OstatniRok; d = d.addDays(1))
        ASSERT_EQ(miesiacDnia(d.toJulianDay()), d.year() * 12 + d.month() - 1) << d.toString().toStdString();
}
