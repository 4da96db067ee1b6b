// Two desks, each a real process, book the same apartment for the same night at the same moment, round
// after round, and each books an apartment of its own too. Exactly one of the two same-night bookings is
// written each round; none of the own bookings is lost. Then both check one reservation in at once.
#include "kalendor/rezerwacje.h"
#include "pomoc_kalendora.h"
#include "support/drugie_stanowisko.h"

#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

using namespace kalendor;

namespace {
const char *const ZmiennaDrugiegoStanowiska = "KALENDOR_DRUGIE_STANOWISKO";
constexpr int Rundy = 100;

// Round nr of one desk: the shared night (apartment 1, night nr), then its own apartment (2 for the
// parent, 3 for the child) for the same night. Whether the shared one was written goes to wynik.<side>.
void runda(const QString &korzen, int nr, bool rodzic, QStringList &wyniki)
{
    spotkanie(korzen, QStringLiteral("r%1").arg(nr), rodzic);
    const QDate od = QDate(2027, 1, 1).addDays(nr);
    const PlikRezerwacji plik(korzen);
    Rezerwacja wspolna = pomoc::rez(QStringLiteral("1"), "2027-01-01", "2027-01-02", rodzic ? "Rodzic" : "Potomek");
    wspolna.przyjazd = od;
    wspolna.wyjazd = od.addDays(1);
    QString odmowa;
    const Wynik w = plik.dodaj(wspolna, odmowa);
    ASSERT_TRUE(w.ok) << w.powod.toStdString();
    wyniki.append(odmowa.isEmpty() ? QStringLiteral("tak") : QStringLiteral("nie"));
    Rezerwacja wlasna = wspolna;
    wlasna.apartament = rodzic ? QStringLiteral("2") : QStringLiteral("3");
    ASSERT_TRUE(plik.dodaj(wlasna, odmowa).ok);
    ASSERT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
}

void zapiszWyniki(const QString &korzen, bool rodzic, const QStringList &wyniki)
{
    QFile f(korzen + (rodzic ? QStringLiteral("/wyniki.r") : QStringLiteral("/wyniki.p")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wyniki.join(' ').toLatin1());
}
} // namespace

// The other desk. Skipped in a normal run.
TEST(DwaStanowiska, Potomek)
{
    const QString korzen = qEnvironmentVariable(ZmiennaDrugiegoStanowiska);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the other desk of JednaRezerwacjaNaNoc";
    StalyZegar zegar;
    QStringList wyniki;
    for (int r = 0; r < Rundy; ++r)
        runda(korzen, r, false, wyniki);
    zapiszWyniki(korzen, false, wyniki);
}

TEST(DwaStanowiska, JednaRezerwacjaNaNoc)
{
    pomoc::Kalendarz k({"1", "2", "3"});
    DrugieStanowisko drugie("DwaStanowiska.Potomek", ZmiennaDrugiegoStanowiska, k.korzen());
    QStringList wyniki;
    for (int r = 0; r < Rundy; ++r)
        runda(k.korzen(), r, true, wyniki);
    zapiszWyniki(k.korzen(), true, wyniki);
    ASSERT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();

    const QByteArray b = k.plikRezerwacji();
    ASSERT_EQ(b.size() % 640, 0);
    QMap<QPair<QString, QDate>, int> noce;
    QSet<qint32> numery;
    for (qsizetype i = 0; i < b.size(); i += 640) {
        const Rezerwacja r = zRekordu(QByteArrayView(b).sliced(i, 640));
        ++noce[{r.apartament, r.przyjazd}];
        numery.insert(r.numer);
    }
    int podwojne = 0, zgubione = 0;
    for (int r = 0; r < Rundy; ++r) {
        const QDate od = QDate(2027, 1, 1).addDays(r);
        podwojne += qMax(0, noce.value({"1", od}) - 1);
        zgubione += int(noce.value({"1", od}) == 0) + int(noce.value({"2", od}) != 1) + int(noce.value({"3", od}) != 1);
    }
    QFile fr(k.korzen() + "/wyniki.r"), fp(k.korzen() + "/wyniki.p");
    ASSERT_TRUE(fr.open(QIODevice::ReadOnly) && fp.open(QIODevice::ReadOnly));
    const QStringList wr = QString::fromLatin1(fr.readAll()).split(' '), wp = QString::fromLatin1(fp.readAll()).split(' ');
    int jednaNaRunde = 0;
    for (int r = 0; r < Rundy; ++r)
        jednaNaRunde += int((wr.value(r) == "tak") != (wp.value(r) == "tak"));
    std::cout << "[ wynik    ] " << Rundy << " rund, dwa stanowiska naraz: podwójnych rezerwacji " << podwojne
              << ", zgubionych " << zgubione << ", rund z jedną przyjętą " << jednaNaRunde << std::endl;
    EXPECT_EQ(podwojne, 0);
    EXPECT_EQ(zgubione, 0);
    EXPECT_EQ(jednaNaRunde, Rundy);
    EXPECT_EQ(numery.size(), b.size() / 640); // no number handed out twice
    EXPECT_EQ(b.size() / 640, 3 * Rundy);
}

// Two desks check the same reservation in at the same moment, round after round: each read it not yet
// checked in, exactly one writes the stay, and the other is told in Polish that it was checked in
// meanwhile. The base then holds one stay for each reservation and every reservation names its stay.
namespace {
const char *const ZmiennaMeldunku = "KALENDOR_DRUGIE_STANOWISKO_MELDUNKU";
constexpr int RundyMeldunku = 20;

void rundaMeldunku(const QString &korzen, int nr, bool rodzic, QStringList &wyniki)
{
    const PlikRezerwacji plik(korzen);
    if (rodzic) {
        Rezerwacja r = pomoc::rez(QStringLiteral("1"), "2027-02-01", "2027-02-02", QStringLiteral("Gość%1").arg(nr));
        r.przyjazd = QDate(2027, 2, 1).addDays(2 * nr);
        r.wyjazd = r.przyjazd.addDays(1);
        QString odmowa;
        ASSERT_TRUE(plik.dodaj(r, odmowa).ok);
        ASSERT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
    }
    spotkanie(korzen, QStringLiteral("m%1").arg(nr), rodzic);
    // Both desks read the reservation as their windows would, then check it in at once.
    QFile f(korzen + QStringLiteral("/Kalendor/rezerwacje.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GE(b.size(), (nr + 1) * 640);
    const Rezerwacja przeczytana = zRekordu(QByteArrayView(b).sliced(nr * 640, 640));
    ASSERT_EQ(przeczytana.status, Status::Potwierdzona);
    spotkanie(korzen, QStringLiteral("z%1").arg(nr), rodzic);
    Rezerwacja po;
    QString odmowa;
    const Wynik w = plik.zamelduj(przeczytana, po, odmowa);
    ASSERT_TRUE(w.ok) << w.powod.toStdString();
    wyniki.append(odmowa.isEmpty() ? QStringLiteral("tak") : odmowa);
}

void zapiszWynikiMeldunku(const QString &korzen, bool rodzic, const QStringList &wyniki)
{
    QFile f(korzen + (rodzic ? QStringLiteral("/meldunki.r") : QStringLiteral("/meldunki.p")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wyniki.join('\n').toUtf8());
}

QStringList wynikiMeldunku(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n') : QStringList();
}
} // namespace

// The other desk of JedenPobytNaRezerwacje. Skipped in a normal run.
TEST(DwaStanowiska, PotomekMeldunku)
{
    const QString korzen = qEnvironmentVariable(ZmiennaMeldunku);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the other desk of JedenPobytNaRezerwacje";
    StalyZegar zegar;
    QStringList wyniki;
    for (int r = 0; r < RundyMeldunku; ++r)
        rundaMeldunku(korzen, r, false, wyniki);
    zapiszWynikiMeldunku(korzen, false, wyniki);
}

TEST(DwaStanowiska, JedenPobytNaRezerwacje)
{
    pomoc::Kalendarz k({"1"});
    DrugieStanowisko drugie("DwaStanowiska.PotomekMeldunku", ZmiennaMeldunku, k.korzen());
    QStringList wyniki;
    for (int r = 0; r < RundyMeldunku; ++r)
        rundaMeldunku(k.korzen(), r, true, wyniki);
    zapiszWynikiMeldunku(k.korzen(), true, wyniki);
    ASSERT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();

    const QStringList wr = wynikiMeldunku(k.korzen() + "/meldunki.r"), wp = wynikiMeldunku(k.korzen() + "/meldunki.p");
    ASSERT_EQ(wr.size(), RundyMeldunku);
    ASSERT_EQ(wp.size(), RundyMeldunku);
    int jedenNaRunde = 0;
    for (int r = 0; r < RundyMeldunku; ++r) {
        jedenNaRunde += int((wr[r] == "tak") != (wp[r] == "tak"));
        const QString odmowa = wr[r] == "tak" ? wp[r] : wr[r];
        EXPECT_TRUE(odmowa.contains(QStringLiteral("została w międzyczasie zameldowana na innym stanowisku")))
            << odmowa.toStdString();
    }
    EXPECT_EQ(jedenNaRunde, RundyMeldunku);

    // One stay for each reservation, under the identifier its reservation names.
    const QByteArray baza = k.drzewo.bajty("\\DANE\\umowy_n.dat");
    ASSERT_EQ(baza.size() % RekordPobytu::Rozmiar, 0);
    QMap<QString, QString> goscPobytu; // stay ID -> surname
    for (qsizetype i = 0; i < baza.size(); i += RekordPobytu::Rozmiar) {
        const RekordPobytu p(baza.mid(i, RekordPobytu::Rozmiar));
        if (p.tekst(RekordPobytu::Nazwisko).isEmpty())
            continue; // the first record a new base is made with
        EXPECT_FALSE(goscPobytu.contains(p.tekst(RekordPobytu::Id)));
        goscPobytu.insert(p.tekst(RekordPobytu::Id), p.tekst(RekordPobytu::Nazwisko));
    }
    EXPECT_EQ(goscPobytu.size(), RundyMeldunku);
    const QByteArray b = k.plikRezerwacji();
    ASSERT_EQ(b.size(), RundyMeldunku * 640);
    for (int r = 0; r < RundyMeldunku; ++r) {
        const Rezerwacja z = zRekordu(QByteArrayView(b).sliced(r * 640, 640));
        EXPECT_EQ(z.status, Status::Zameldowana);
        EXPECT_EQ(goscPobytu.value(z.idPobytu), z.nazwisko) << r;
    }
}
