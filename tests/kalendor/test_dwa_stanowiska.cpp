// Two desks, each a real process, book the same apartment for the same night at the same moment, round
// after round, and each books an apartment of its own too. Exactly one of the two same-night bookings is
// written each round; none of the own bookings is lost.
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
