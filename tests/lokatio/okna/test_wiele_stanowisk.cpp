// Two desks on one data root, each a real process: while this window shows an entry, the other desk
// sorts the base or deletes an entry; then this window saves, checks out or deletes the entry it shows.
// The change must reach that entry wherever it now stands, or nothing is written and the user is told.
#include "okno_bazy.h"

#include "browser/silnik_listy.h"
#include "common/sciezki.h"
#include "lokatio/parametry_rejestru.h"
#include "support/drugie_stanowisko.h"

#include <QRandomGenerator>
#include <iostream>

namespace {
const char *const ZmiennaDrugiegoStanowiska = "LOKATIO_DRUGIE_STANOWISKO";
using R = RekordPobytu;

QString id(const QByteArray &r) { return R(r).tekst(R::Id); }

qsizetype pozycjaId(const QList<QByteArray> &rekordy, const QString &szukany)
{
    for (qsizetype i = 0; i < rekordy.size(); ++i)
        if (id(rekordy[i]) == szukany)
            return i;
    return -1;
}
} // namespace

// The other desk: sorts ("sortuj <key> <descending>") or deletes the entry with an identifier ("usun <id>"),
// as its own window would: reading the entry, then deleting what it read. Skipped in a normal run.
TEST(WieleStanowisk, PotomekRejestru)
{
    const QString korzen = qEnvironmentVariable(ZmiennaDrugiegoStanowiska);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the other desk of DwaStanowiskaNieNiszczaWpisow";
    const ParametryPrzegladarki &p = parametryRejestru();
    const PlikiListy pliki = plikiListy(ZestawBazy::biezaca());
    PoleceniaRodzica rodzic(korzen);
    for (QString polecenie = rodzic.nastepne(); !polecenie.isEmpty(); polecenie = rodzic.nastepne()) {
        const QStringList czesci = polecenie.split(' ');
        if (czesci[0] == "sortuj") {
            const Wynik w = silnik::sortuj(p, korzen, pliki, czesci[1].toInt(), czesci[2] == "1");
            ASSERT_TRUE(w.ok) << w.powod.toStdString();
        } else if (czesci[0] == "usun") {
            plik::Rekordy wczytane;
            ASSERT_TRUE(plik::czytajWszystkie(sciezka(korzen, pliki.baza), R::Rozmiar, wczytane).ok);
            const QList<QByteArray> rekordy = wczytane.lista();
            const qsizetype k = pozycjaId(rekordy, czesci[1]);
            ASSERT_GE(k, 0) << polecenie.toStdString();
            qint64 gdzie = 0;
            ASSERT_TRUE(silnik::usun(p, korzen, pliki, k, rekordy[k], gdzie).ok);
            ASSERT_EQ(gdzie, k);
        }
        rodzic.gotowe();
    }
}

TEST_F(OknoBazy, DwaStanowiskaNieNiszczaWpisow)
{
    constexpr int Wpisy = 150, Proby = 100;
    QList<QByteArray> poczatek;
    for (int i = 1; i <= Wpisy; ++i)
        poczatek.append(pobyt(QString::number(i), QString::number(100 + i % 40), QStringLiteral("Gość%1").arg(i),
                              QStringLiteral("Imię%1").arg(i % 7), QStringLiteral("2008-%1-%2").arg(1 + i % 12).arg(i % 28)));
    bazaZ(poczatek);
    drzewo.zapisz("\\ADMINI\\id_n.dat", licznik(1000));
    uruchom();
    DrugieStanowisko drugie("WieleStanowisk.PotomekRejestru", ZmiennaDrugiegoStanowiska, drzewo.korzen());

    QRandomGenerator los(16);
    int zniszczone = 0, odmowy = 0, zapisy = 0, wymeldowania = 0, usuniecia = 0;
    for (int proba = 0; proba < Proby; ++proba) {
        // This desk shows an entry.
        wybierzLinie(int(los.bounded(linie().size())));
        const QByteArray pokazany = okno->przegladarka()->biezacyRekord();
        const QString idPokazanego = id(pokazany);

        // The other desk works meanwhile: sorts, deletes another entry, or deletes this very one.
        const int robotaDrugiego = proba % 4;
        QString zlecenie;
        if (robotaDrugiego == 0 || robotaDrugiego == 3) {
            zlecenie = QStringLiteral("sortuj %1 %2").arg(1 + los.bounded(4)).arg(los.bounded(2));
        } else {
            QString ktory = idPokazanego;
            const QList<QByteArray> teraz = rekordyBazy();
            while (robotaDrugiego == 1 && ktory == idPokazanego)
                ktory = id(teraz[los.bounded(teraz.size())]);
            zlecenie = QStringLiteral("usun ") + ktory;
        }
        ASSERT_TRUE(drugie.zlec(zlecenie)) << drugie.wyjscie().toStdString();
        const QList<QByteArray> przed = rekordyBazy();
        const QList<QByteArray> archiwumPrzed = rekordyBazy("\\DANE\\umowy_ar.dat");
        const bool zniknal = pozycjaId(przed, idPokazanego) < 0;

        // This desk acts on the entry it shows.
        const int akcja = (proba / 4) % 3;
        dialogi.pokazane.clear();
        dialogi.tak();
        if (akcja == 0) {
            pole("uwaga1")->setText(QStringLiteral("Zmiana %1").arg(proba));
            okno->SpeedButton5Click();
        } else if (akcja == 1) {
            okno->SpeedButton22Click();
        } else {
            okno->SpeedButton4Click();
        }
        const QList<QByteArray> po = rekordyBazy();

        // Nothing but the entry shown may change.
        for (const QByteArray &r : przed)
            if (id(r) != idPokazanego && !po.contains(r))
                ++zniszczone;
        if (zniknal) {
            ++odmowy;
            EXPECT_EQ(po, przed) << proba;
            EXPECT_EQ(rekordyBazy("\\DANE\\umowy_ar.dat"), archiwumPrzed) << proba;
            EXPECT_TRUE(dialogi.pokazane.last().contains("zmieniony lub usunięty")) << dialogi.pokazane.join('\n').toStdString();
            continue;
        }
        const qsizetype k = pozycjaId(po, idPokazanego);
        if (akcja == 0) {
            ++zapisy;
            ASSERT_GE(k, 0) << proba;
            EXPECT_EQ(tekst(po[k], R::Uwaga1), QStringLiteral("Zmiana %1").arg(proba));
            EXPECT_EQ(tekst(po[k], R::Nazwisko), tekst(pokazany, R::Nazwisko));
            EXPECT_EQ(po.size(), przed.size());
        } else if (akcja == 1) {
            ++wymeldowania;
            EXPECT_LT(k, 0) << proba;
            const QList<QByteArray> archiwum = rekordyBazy("\\DANE\\umowy_ar.dat");
            ASSERT_EQ(archiwum.size(), qMax<qsizetype>(archiwumPrzed.size(), 1) + 1);
            EXPECT_EQ(id(archiwum.last()), idPokazanego);
            EXPECT_EQ(tekst(archiwum.last(), R::Nazwisko), tekst(pokazany, R::Nazwisko));
            EXPECT_EQ(po.size(), przed.size());
        } else {
            ++usuniecia;
            EXPECT_LT(k, 0) << proba;
            EXPECT_EQ(po.size(), przed.size() - 1);
        }
        EXPECT_EQ(dialogi.pokazane.filter("blad").size(), 0) << dialogi.pokazane.join('\n').toStdString();
    }
    EXPECT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();
    std::cout << "[ wynik    ] " << Proby << " prób: zniszczonych wpisów " << zniszczone << "; zapisano " << zapisy
              << ", wymeldowano " << wymeldowania << ", usunięto " << usuniecia
              << "; wpis usunięty przez drugie stanowisko, nic nie zapisano: " << odmowy << std::endl;
    EXPECT_EQ(zniszczone, 0);
    EXPECT_GT(zapisy, 0);
    EXPECT_GT(wymeldowania, 0);
    EXPECT_GT(usuniecia, 0);
    EXPECT_GT(odmowy, 0);
}
