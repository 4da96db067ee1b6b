// Two desks, each a real process, make the first check-out and take the first cash receipt numbers on a
// new data root at the same moment, round after round, then make missing files and append to them at
// once. A missing file is made by one of them only: no stay may go missing from the archive, no receipt
// number may be handed out twice, no append may be lost to a late creation.
#include "common/plik.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "lokatio/dokument_kasowy.h"
#include "lokatio/rejestr_pobytow.h"
#include "support/drugie_stanowisko.h"
#include "support/srodowisko.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

namespace {
const char *const ZmiennaDrugiegoStanowiska = "LOKATIO_TWORZENIE_WSPOLBIEZNE";
constexpr int Rundy = 20, Numery = 3, Pliki = 20;
using R = RekordPobytu;

QString katalogRundy(const QString &korzen, int runda) { return korzen + QStringLiteral("/runda%1").arg(runda); }

QByteArray pobyt(const QString &id, const QString &nazwisko)
{
    R r;
    r.ustaw(R::Id, id);
    r.ustaw(R::Apartament, id);
    r.ustaw(R::Nazwisko, nazwisko);
    return r.bajty();
}

// One desk's round: check out its own entry (position 0 for the parent, 1 for the child), then take
// receipt numbers, written down in numery.<side>.
void runda(const QString &korzen, int nr, bool rodzic)
{
    const QString k = katalogRundy(korzen, nr);
    spotkanie(k, QStringLiteral("start"), rodzic);
    const RejestrPobytow rejestr(k, ZestawBazy::biezaca());
    const qint64 pozycja = rodzic ? 0 : 1;
    QByteArray przeczytany;
    ASSERT_TRUE(rejestr.czytaj(pozycja, przeczytany).ok);
    qint32 noweId = 0;
    qint64 gdzie = 0;
    const Wynik w = rejestr.wymelduj(pozycja, przeczytany, przeczytany, R(przeczytany).tekst(R::Apartament), noweId, gdzie);
    ASSERT_TRUE(w.ok) << w.powod.toStdString();
    ASSERT_EQ(gdzie, pozycja);

    const QString numeracja = kasa::sciezkaNumeracji(k, kasa::KP);
    QStringList numery;
    for (int i = 0; i < Numery; ++i) {
        ASSERT_TRUE(kasa::plikNumeracji(numeracja).utworzGdyBrak({}).ok);
        kasa::Numeracja n;
        ASSERT_TRUE(kasa::wezNumer(numeracja, n).ok);
        numery.append(QString::number(n.numer));
    }
    QFile f(k + (rodzic ? QStringLiteral("/numery.r") : QStringLiteral("/numery.p")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(numery.join(' ').toLatin1());
    f.close();

    // Files that both make when missing and then append to, one after another, in the same order.
    for (int i = 0; i < Pliki; ++i) {
        const QString s = k + QStringLiteral("/DANE/plik%1.dat").arg(i);
        spotkanie(k, QStringLiteral("plik%1").arg(i), rodzic);
        ASSERT_TRUE(plik::utworzGdyBrak(s, QByteArray(4, '-')).ok);
        BlokadaPliku blokada(s);
        ASSERT_TRUE(blokada.wziete());
        ASSERT_TRUE(plik::dopisz(s, 4, rodzic ? "rrrr" : "pppp").ok);
    }
    spotkanie(k, QStringLiteral("koniec"), rodzic);
}
} // namespace

// The other desk: plays every round against the parent. Skipped in a normal run.
TEST(TworzenieWspolbiezne, Potomek)
{
    const QString korzen = qEnvironmentVariable(ZmiennaDrugiegoStanowiska);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the other desk of PierwszeWymeldowanieIPierwszyNumerKp";
    for (int r = 0; r < Rundy; ++r)
        runda(korzen, r, false);
}

TEST(TworzenieWspolbiezne, PierwszeWymeldowanieIPierwszyNumerKp)
{
    DrzewoDanych drzewo(false);
    for (int r = 0; r < Rundy; ++r) {
        const QString k = katalogRundy(drzewo.korzen(), r);
        for (const char *katalog : {"", "/DANE", "/ADMINI", "/DOKUMENTY"})
            ASSERT_TRUE(QDir().mkpath(k + katalog));
        QFile baza(k + "/DANE/umowy_n.dat");
        ASSERT_TRUE(baza.open(QIODevice::WriteOnly));
        baza.write(pobyt("10", "Nowak") + pobyt("20", "Kowalski"));
        baza.close();
        QFile licznik(k + "/ADMINI/id_n.dat");
        ASSERT_TRUE(licznik.open(QIODevice::WriteOnly));
        licznik.write(QByteArray("\x64\0\0\0", 4)); // 100
        licznik.close();
    }
    DrugieStanowisko drugie("TworzenieWspolbiezne.Potomek", ZmiennaDrugiegoStanowiska, drzewo.korzen());
    for (int r = 0; r < Rundy; ++r)
        runda(drzewo.korzen(), r, true);
    EXPECT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();

    int zgubione = 0, powtorzone = 0, zgubioneDopisania = 0;
    for (int r = 0; r < Rundy; ++r) {
        const QString k = katalogRundy(drzewo.korzen(), r);
        QFile archiwum(k + "/DANE/umowy_ar.dat");
        ASSERT_TRUE(archiwum.open(QIODevice::ReadOnly));
        const QByteArray a = archiwum.readAll();
        EXPECT_EQ(a.left(R::Rozmiar), QByteArray(R::Rozmiar, '\0')) << r; // the first record of a new archive
        QStringList zarchiwizowane;
        for (qsizetype i = R::Rozmiar; i + R::Rozmiar <= a.size(); i += R::Rozmiar)
            zarchiwizowane.append(R(a.mid(i, R::Rozmiar)).tekst(R::Id));
        zgubione += 2 - int(zarchiwizowane.contains("10")) - int(zarchiwizowane.contains("20"));
        EXPECT_EQ(zarchiwizowane.size(), 2) << r;

        QStringList numery;
        for (const char *strona : {"/numery.r", "/numery.p"}) {
            QFile f(k + strona);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            numery += QString::fromLatin1(f.readAll()).split(' ');
        }
        for (int i = 0; i < Pliki; ++i) {
            QFile f(k + QStringLiteral("/DANE/plik%1.dat").arg(i));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            zgubioneDopisania += 2 - int(b.contains("rrrr")) - int(b.contains("pppp"));
            EXPECT_TRUE(b.startsWith("----")) << r << " " << i;
        }
        const QSet<QString> rozne(numery.begin(), numery.end());
        powtorzone += int(numery.size() - rozne.size());
        EXPECT_EQ(rozne, QSet<QString>({"1", "2", "3", "4", "5", "6"})) << r;
    }
    std::cout << "[ wynik    ] " << Rundy << " rund, " << 2 * Rundy << " wymeldowań naraz: zgubionych pobytów "
              << zgubione << "; " << 2 * Numery * Rundy << " numerów KP: powtórzonych " << powtorzone << "; "
              << Pliki * Rundy << " plików tworzonych naraz: zgubionych dopisań " << zgubioneDopisania << std::endl;
    EXPECT_EQ(zgubione, 0);
    EXPECT_EQ(zgubioneDopisania, 0);
    EXPECT_EQ(powtorzone, 0);
}
