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
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

// Another computer's lock is judged by its content, watched on this computer's own clock: its file
// time says nothing (the computers' clocks may be minutes apart). Unchanged for the stale time, it is
// taken over; an empty one, left by a desk ended between making it and writing its name, after a few
// seconds; one that names nobody says so.
TEST(Blokada, ZInnegoKomputeraGdyTrescStoiPrzezCzasPrzeterminowania)
{
    DrzewoDanych d;
    KrotkieCzasy czasy;
    BlokadaPliku::ustawCzasy({100, 1000, 300});
    const QString blokada = d.korzen() + "/baza.dat.lck";
    zapisz(blokada, "4242\nlokatio\nrecepcja-2\n000000000007\n");
    QFile f(blokada);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    const BlokadaPliku stara(d.korzen() + "/baza.dat", 0);
    ASSERT_FALSE(stara.wziete()); // an hour old by its time, but not yet seen standing still
    EXPECT_TRUE(stara.blad("baza.dat").powod.contains("lokatio na komputerze recepcja-2, proces 4242"))
        << stara.blad("baza.dat").powod.toStdString();
    QElapsedTimer czas;
    czas.start();
    EXPECT_TRUE(BlokadaPliku(d.korzen() + "/baza.dat", 3000).wziete());
    EXPECT_GE(czas.elapsed(), 700); // what the first try saw counts too

    for (const QByteArray &tresc : {QByteArray(), QByteArray("\n\n")}) {
        zapisz(blokada, tresc);
        const BlokadaPliku pusta(d.korzen() + "/baza.dat", 0);
        ASSERT_FALSE(pusta.wziete());
        EXPECT_TRUE(pusta.blad("baza.dat").powod.contains("Nie można odczytać, kto trzyma blokadę baza.dat.lck"))
            << pusta.blad("baza.dat").powod.toStdString();
        czas.start();
        EXPECT_TRUE(BlokadaPliku(d.korzen() + "/baza.dat", 3000).wziete());
        EXPECT_LT(czas.elapsed(), 900) << "an empty lock waits its own short time, not the stale time";
    }
}

// A desk whose clock is two minutes off never takes a lock that another computer's desk keeps
// refreshing, however old or new the lock file's time looks to it. The other computer's desk is a
// thread here that rewrites the lock's counter as an owner does (its own locks of the file system, if
// any, never reach this computer on a share).
TEST(Blokada, ZegarInnegoStanowiskaPrzesunietyNieOdbieraZywejBlokady)
{
    if (QProcess::execute("faketime", {"-f", "+0s", "true"}) != 0)
        GTEST_SKIP() << "faketime is not installed";
    DrzewoDanych d;
    KrotkieCzasy czasy;
    std::atomic<bool> koniec{false};
    std::thread zdalna([&] {
        for (int licznik = 0; !koniec; ++licznik) {
            zapisz(d.korzen() + "/baza.dat.lck", QStringLiteral("4242\nlokatio\nrecepcja-2\n%1\n")
                                                     .arg(licznik, 12, 10, QLatin1Char('0'))
                                                     .toUtf8());
            QThread::msleep(100);
        }
    });
    for (const char *przesuniecie : {"+120s", "-120s"}) {
        DrugieStanowisko drugie("Blokada.PotomekBlokady", ZmiennaDrugiegoStanowiska, d.korzen(),
                                {"faketime", "-f", przesuniecie});
        EXPECT_TRUE(drugie.zlec("wez 2500"));
        EXPECT_TRUE(d.bajty("wynik").startsWith("Plik jest zajęty")) << przesuniecie << d.bajty("wynik").toStdString();
        EXPECT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();
    }
    koniec = true;
    zdalna.join();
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
