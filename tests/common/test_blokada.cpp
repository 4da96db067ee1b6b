// The lock between desks, with a second desk in a real process: a lock held longer than the stale time
// is never taken over, a lock left by a process that is gone is, and leftovers that can never go away by
// themselves are named.
#include "common/blokada_pliku.h"
#include "common/sciezki.h"
#include "support/drugie_stanowisko.h"
#include "support/srodowisko.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const char *const ZmiennaDrugiegoStanowiska = "BLOKADA_DRUGIE_STANOWISKO";
// Short times so a test can outlast the stale time: refreshed every 100 ms, stale after one second.
const BlokadaPliku::Czasy Krotkie{100, 1000};

struct KrotkieCzasy {
    BlokadaPliku::Czasy poprzednie = BlokadaPliku::czasy();
    KrotkieCzasy() { BlokadaPliku::ustawCzasy(Krotkie); }
    ~KrotkieCzasy() { BlokadaPliku::ustawCzasy(poprzednie); }
};

void zapisz(const QString &sciezka, const QByteArray &b)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
} // namespace

// The other desk: "wez <ms>" tries to take the lock for that long and writes down what happened;
// "trzymaj" takes it and keeps it until the process ends. Skipped in a normal run.
TEST(Blokada, PotomekBlokady)
{
    const QString korzen = qEnvironmentVariable(ZmiennaDrugiegoStanowiska);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the other desk of the lock tests";
    KrotkieCzasy czasy;
    PoleceniaRodzica rodzic(korzen);
    std::unique_ptr<BlokadaPliku> trzymana;
    for (QString polecenie = rodzic.nastepne(); !polecenie.isEmpty(); polecenie = rodzic.nastepne()) {
        const QStringList czesci = polecenie.split(' ');
        if (czesci[0] == "wez") {
            BlokadaPliku b(korzen + "/baza.dat", czesci[1].toInt());
            zapisz(korzen + "/wynik", b.wziete() ? "wziete" : b.blad("baza.dat").powod.toUtf8());
        } else if (czesci[0] == "trzymaj") {
            trzymana = std::make_unique<BlokadaPliku>(korzen + "/baza.dat", 0);
            zapisz(korzen + "/wynik", trzymana->wziete() ? "wziete" : "nie");
        }
        rodzic.gotowe();
    }
}

TEST(Blokada, TrzymanaDluzejNizCzasPrzeterminowaniaNiePrzechodziNaInnego)
{
    DrzewoDanych d;
    KrotkieCzasy czasy;
    DrugieStanowisko drugie("Blokada.PotomekBlokady", ZmiennaDrugiegoStanowiska, d.korzen());
    {
        BlokadaPliku moja(d.korzen() + "/baza.dat");
        ASSERT_TRUE(moja.wziete());
        // A long operation: the other desk asks for three times the stale time and never gets it.
        ASSERT_TRUE(drugie.zlec("wez 3000"));
        EXPECT_TRUE(d.bajty("wynik").startsWith("Plik jest zajęty")) << d.bajty("wynik").toStdString();
        EXPECT_TRUE(d.bajty("wynik").contains(QSysInfo::machineHostName().toUtf8()));
    }
    ASSERT_TRUE(drugie.zlec("wez 3000"));
    EXPECT_EQ(d.bajty("wynik"), "wziete");
    EXPECT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();
}

TEST(Blokada, ProcesKtoregoJuzNieMaNieBlokuje)
{
    DrzewoDanych d;
    KrotkieCzasy czasy;
    {
        DrugieStanowisko drugie("Blokada.PotomekBlokady", ZmiennaDrugiegoStanowiska, d.korzen());
        ASSERT_TRUE(drugie.zlec("trzymaj"));
        ASSERT_EQ(d.bajty("wynik"), "wziete");
        EXPECT_FALSE(BlokadaPliku(d.korzen() + "/baza.dat", 200).wziete());
        drugie.zabij();
    }
    ASSERT_TRUE(QFile::exists(d.korzen() + "/baza.dat.lck")); // left behind
    QElapsedTimer czas;
    czas.start();
    EXPECT_TRUE(BlokadaPliku(d.korzen() + "/baza.dat", 0).wziete());
    EXPECT_LT(czas.elapsed(), 500);
}

TEST(Blokada, ZInnegoKomputeraDopieroGdyNieOdswiezana)
{
    DrzewoDanych d;
    KrotkieCzasy czasy;
    const QString blokada = d.korzen() + "/baza.dat.lck";
    zapisz(blokada, "4242\nlokatio\nrecepcja-2\n");
    const BlokadaPliku swieza(d.korzen() + "/baza.dat", 0);
    ASSERT_FALSE(swieza.wziete());
    EXPECT_TRUE(swieza.blad("baza.dat").powod.contains("lokatio na komputerze recepcja-2, proces 4242"))
        << swieza.blad("baza.dat").powod.toStdString();

    QFile f(blokada);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(BlokadaPliku(d.korzen() + "/baza.dat", 0).wziete());
}

TEST(Blokada, KatalogZamiastBlokadyIBrakKatalogu)
{
    DrzewoDanych d;
    ASSERT_TRUE(QDir(d.korzen()).mkdir("baza.dat.lck"));
    QElapsedTimer czas;
    czas.start();
    const BlokadaPliku b(d.korzen() + "/baza.dat");
    EXPECT_FALSE(b.wziete());
    EXPECT_LT(czas.elapsed(), 1000); // said at once, not after the wait
    EXPECT_TRUE(b.blad("baza.dat").powod.contains("jest katalogiem")) << b.blad("baza.dat").powod.toStdString();

    const BlokadaPliku brak(d.korzen() + "/BRAK/baza.dat");
    EXPECT_FALSE(brak.wziete());
    EXPECT_TRUE(brak.blad("baza.dat").powod.contains("katalogu")) << brak.blad("baza.dat").powod.toStdString();
}
