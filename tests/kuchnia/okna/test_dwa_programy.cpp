// Two programs at once on one data tree, as separate processes: the kitchen books while lokatio keeps
// saving the same consumption ledger, and no line is lost; a kitchen terminal settles a register that
// another terminal has just booked onto. And the kitchen's "Koniec" ends its process.
#include "common/plik_rejestru.h"
#include "common/ustawienia_druku.h"
#include "okno_kuchni.h"
#include "support/drugie_stanowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

using namespace koszty;

// GCC 12 takes a scripted answer (a std::variant) moved into the script for one read uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {
QString pomocnik() { return QCoreApplication::applicationDirPath() + "/kuchnia_dwa_programy"; }
const char *const ZmiennaDrugiegoStanowiska = "KUCHNIA_DRUGIE_STANOWISKO";
} // namespace

// Terminal B, a kitchen window of its own in the tree the parent names: "wybierz <row>" chooses a guest,
// "wstaw <quantity>" books the first product, "stan <n>" waits (up to 3 s) until its register shows n
// lines and writes them to stan_b.txt. Skipped in a normal run.
TEST(DwaProgramy, PotomekKuchni)
{
    const QString korzen = qEnvironmentVariable(ZmiennaDrugiegoStanowiska);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as terminal B of ASettlementOnAAfterBBookedShowsBsLineAndEmptiesBoth";
    ASSERT_TRUE(QDir::setCurrent(korzen));
    SkryptDialogow dialogi;
    OknaKuchni okna;
    Tkuchnia_f &k = okna.kuchnia;
    k.show();
    const auto linie = [&] {
        QStringList l;
        for (int r = 0; r < 500; ++r)
            if (!k.findChild<QTableWidget *>("tabelka")->item(r, 1)->text().isEmpty())
                l.append(k.findChild<QTableWidget *>("tabelka")->item(r, 1)->text());
        return l;
    };
    PoleceniaRodzica rodzic(korzen);
    for (QString polecenie = rodzic.nastepne(); !polecenie.isEmpty(); polecenie = rodzic.nastepne()) {
        const QStringList czesci = polecenie.split(' ');
        if (czesci[0] == "wybierz") {
            k.findChild<QListWidget *>("listagosci")->setCurrentRow(czesci[1].toInt());
            k.BitBtn7Click();
        } else if (czesci[0] == "wstaw") {
            k.findChild<QListWidget *>("produkty")->setCurrentRow(0);
            k.BitBtn2Click();
            for (QChar c : czesci[1])
                k.klawisz(c);
            k.BitBtn15Click();
        } else if (czesci[0] == "stan") {
            czekajNa([&] { return linie().size() == czesci[1].toInt(); }, 3000);
            QFile f(korzen + "/stan_b.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(linie().join('\n').toUtf8());
        }
        rodzic.gotowe();
    }
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();
}

// Terminal B books onto an outside guest's register that terminal A shows; A settles it at once, before
// it has seen the line: the bill shows B's line, the ledger is empty, and B's register follows.
TEST(DwaProgramy, ASettlementOnAAfterBBookedShowsBsLineAndEmptiesBoth)
{
    Kuchnia a;
    a.dialogi.tak().podglad(katalogArtefaktow() + "/kuchnia_rozliczenie_dwa_stanowiska.pdf");
    ASSERT_TRUE(utworzDomyslneUstawieniaDruku(a.drzewo.korzen()));
    a.zapiszBaze({pobyt("1027", "12", "Kowalski", "Jan")});
    a.zapiszDefinicje({{"Kawa", "6.50", "8"}});
    a.zapiszRejestr("1a", {{"Kawa (X 2)", "   13.00", " 8.00"}});
    a.start();
    a.wybierzGoscia(1);

    DrugieStanowisko b("DwaProgramy.PotomekKuchni", ZmiennaDrugiegoStanowiska, a.drzewo.korzen());
    ASSERT_TRUE(b.zlec("wybierz 1")) << b.wyjscie().toStdString();
    ASSERT_TRUE(b.zlec("wstaw 3")) << b.wyjscie().toStdString();
    ASSERT_TRUE(a.komorka(1, 2).isEmpty()) << "A has not seen B's line";

    const QString pdf = katalogArtefaktow() + "/kuchnia_rozliczenie_dwa_stanowiska.pdf";
    QFile::remove(pdf);
    a.kliknij("BitBtn4");
    ASSERT_EQ(a.dialogi.podglady.size(), 1);
    const QString strona = a.dialogi.podglady[0].join('\n');
    EXPECT_TRUE(strona.contains("\"Kawa (X 3)\"")) << strona.toStdString();
    EXPECT_TRUE(strona.contains("\"   32.50\"")) << "13.00 + 19.50";
    EXPECT_TRUE(tekstPdf(pdf).contains("Kawa (X 3)") || tekstPdf(pdf).isEmpty());
    EXPECT_EQ(a.rejestr("1a"), QByteArray(76500, '\0'));
    EXPECT_TRUE(a.komorka(1, 1).isEmpty());

    ASSERT_TRUE(b.zlec("stan 0")) << b.wyjscie().toStdString();
    EXPECT_EQ(a.drzewo.bajty("stan_b.txt"), QByteArray()) << "B's register follows the emptied ledger";
    EXPECT_EQ(b.zakoncz(), 0) << b.wyjscie().toStdString();
}

TEST(DwaProgramy, EveryLineTheKitchenBooksSurvivesLokatioSavingTheSameLedger)
{
    Kuchnia o; // only its tree: the programs run as processes of their own
    o.zapiszBaze({pobyt("1027", "12", "Kowalski", "Jan")});
    o.zapiszDefinicje({{"Kawa", "6.50", "8"}});
    o.zapiszRejestr("1027", {{"Nocleg - dopłata", "   20.00", " 8.00"}});

    QProcess lokatio;
    lokatio.start(pomocnik(), {"lokatio", o.drzewo.korzen(), "1027"});
    ASSERT_TRUE(lokatio.waitForStarted(10000));
    ASSERT_TRUE(lokatio.waitForReadyRead(30000)) << "lokatio's view did not open";
    ASSERT_TRUE(lokatio.readLine().startsWith("gotowy"));

    constexpr int Ile = 50;
    QProcess kuchnia;
    kuchnia.start(pomocnik(), {"kuchnia", o.drzewo.korzen(), QString::number(Ile)});
    ASSERT_TRUE(kuchnia.waitForFinished(180000));
    const QByteArray raportKuchni = kuchnia.readAllStandardOutput() + kuchnia.readAllStandardError();
    EXPECT_EQ(kuchnia.exitCode(), 0) << raportKuchni.toStdString();

    o.drzewo.zapisz("stop", "1");
    ASSERT_TRUE(lokatio.waitForFinished(30000));
    const QByteArray raportLokatio = lokatio.readAll() + lokatio.readAllStandardError();
    const QList<QByteArray> liczby = raportLokatio.simplified().split(' ');
    ASSERT_GE(liczby.size(), 4) << raportLokatio.toStdString();
    EXPECT_GT(liczby[1].toInt(), 0) << "lokatio saved while the kitchen booked: " << raportLokatio.toStdString();

    // Every booked line is in the ledger once, beside the line lokatio's grid held from the start.
    RejestrKosztow r;
    ASSERT_TRUE(PlikRejestru(o.plikRejestru("1027")).czytaj(r));
    QStringList opisy;
    for (const LiniaKosztu &l : r.linie)
        if (l.uzywana())
            opisy.append(l.opis);
    EXPECT_EQ(opisy.size(), Ile + 1) << opisy.join(", ").toStdString();
    EXPECT_EQ(opisy.count(QStringLiteral("Nocleg - dopłata")), 1);
    for (int i = 1; i <= Ile; ++i)
        EXPECT_EQ(opisy.count(QStringLiteral("Kawa (X %1)").arg(i)), 1) << i;
    EXPECT_FALSE(o.drzewo.istnieje("\\KOSZTY\\1027_konsumpcja_vat.dat.lck"));
}

TEST(DwaProgramy, KoniecEndsTheKitchenProcessWithStatus0)
{
    Kuchnia o;
    QProcess kuchnia;
    kuchnia.start(pomocnik(), {"koniec", o.drzewo.korzen()});
    ASSERT_TRUE(kuchnia.waitForFinished(30000)) << "the process is still running after the fade";
    EXPECT_EQ(kuchnia.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kuchnia.exitCode(), 0) << kuchnia.readAllStandardError().toStdString();
    EXPECT_EQ(o.drzewo.bajty("\\ADMINI\\firma.dat").size(), 306);
}
