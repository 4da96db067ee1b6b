// Erasing while another desk saves: a second desk in a real process changes stays of the current and
// archive bases and guests of the guest base, and appends guests, without a pause, while this one
// erases five guests one after another. Nothing the other desk saved is lost, and each erasure is whole.
#include "dane_osobowe_drzewo.h"

#include "common/plik.h"
#include "common/sciezki.h"
#include "klienci/dane_osobowe_usuwanie.h"
#include "lokatio/rejestr_pobytow.h"
#include "support/drugie_stanowisko.h"

#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>

using namespace dane_osobowe;
using namespace danych_osobowych;

namespace {
const char *const Zmienna = "KLIENCI_DANE_OSOBOWE_STANOWISKO";
constexpr int Stali = 30, Usuwani = 5;
using P = RekordPobytu;
using G = RekordGoscia;

QString staly(int i) { return QStringLiteral("Stały%1").arg(i); }
QString usuwany(int i) { return QStringLiteral("Usuwany%1").arg(i); }

QList<QByteArray> rekordy(const QByteArray &b, int rozmiar)
{
    QList<QByteArray> r;
    for (qsizetype i = 0; i + rozmiar <= b.size(); i += rozmiar)
        r.append(b.mid(i, rozmiar));
    return r;
}

// Records of the kept guests (saved by the other desk) and of those erased here, in both bases.
void dolozGosci(const DrzewoDanych &d)
{
    QByteArray persona = d.bajty("\\DANE\\persona.dat"), biezaca = d.bajty("\\DANE\\umowy_n.dat"),
               archiwum = d.bajty("\\DANE\\umowy_ar.dat");
    for (int i = 0; i < Stali; ++i) {
        persona += gosc({staly(i), "Ola", "Leśna 1", "Kraków", "", "", "tel 0"});
        biezaca += pobyt({QString::number(100 + i), QString::number(i), "Ola", staly(i), "", "", "tel 0", "",
                          "2026-12-01", "2026-12-20"});
        archiwum += pobyt({QString::number(200 + i), QString::number(i), "Ola", staly(i), "", "", "tel 0", "",
                           "2025-01-01", "2025-01-05"});
    }
    for (int i = 0; i < Usuwani; ++i) {
        persona += gosc({usuwany(i), "Ewa", "Polna 9", "Zakopane", "", "ewa@x.pl", "603 000 00" + QString::number(i)});
        biezaca += pobyt({QString::number(300 + i), "U" + QString::number(i), "Ewa", usuwany(i), "Polna 9", "Zakopane",
                          "603 000 00" + QString::number(i), "ewa@x.pl", "2026-12-16", "2026-12-19"});
        archiwum += pobyt({QString::number(400 + i), "U" + QString::number(i), "Ewa", usuwany(i), "Polna 9", "Zakopane",
                           "", "", "2023-06-01", "2023-06-04"});
        d.zapisz(QStringLiteral("\\OPISY\\%1_szczegoly.dat").arg(400 + i), tekst({"Cicha, prosi o ręczniki."}));
    }
    d.zapisz("\\DANE\\persona.dat", persona);
    d.zapisz("\\DANE\\umowy_n.dat", biezaca);
    d.zapisz("\\DANE\\umowy_ar.dat", archiwum);
}

QByteArray bajty(const QString &sciezka)
{
    QFile f(rozwiaz(sciezka));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The other desk's save of a stay of a kept guest: read at its position, changed, written where it is.
QString zapiszPobyt(const QString &korzen, const ZestawBazy &z, QRandomGenerator &los, int n)
{
    const QList<QByteArray> r = rekordy(bajty(sciezka(korzen, z.baza)), P::Rozmiar);
    qint64 k = 0;
    do
        k = los.bounded(r.size());
    while (!P(r[k]).tekst(P::Nazwisko).startsWith(QStringLiteral("Stały")));
    P nowy(r[k]);
    const QString tel = QStringLiteral("tel-%1").arg(n);
    nowy.ustaw(P::Telefon, tel);
    qint64 gdzie = -1;
    const Wynik w = RejestrPobytow(korzen, z).zapiszWpis(k, r[k], nowy.bajty(), gdzie);
    EXPECT_TRUE(w.ok && gdzie >= 0) << w.powod.toStdString() << " " << gdzie;
    return QStringLiteral("pobyt %1 %2 %3").arg(z.archiwum ? "ar" : "n", nowy.tekst(P::Id), tel);
}

QString zapiszGoscia(const QString &korzen, QRandomGenerator &los, int n)
{
    QList<QByteArray> r;
    EXPECT_TRUE(goscie::czytajWszystkie(korzen, r).ok);
    qint64 k = 0;
    do
        k = los.bounded(r.size());
    while (!G(r[k]).tekst(G::Nazwisko).startsWith(QStringLiteral("Stały")));
    G nowy(r[k]);
    const QString tel = QStringLiteral("tel-%1").arg(n);
    nowy.ustaw(G::Telefon, tel);
    qint64 gdzie = -1;
    const Wynik w = goscie::zapiszWMiejscu(korzen, k, r[k], nowy.bajty(), gdzie);
    EXPECT_TRUE(w.ok && gdzie >= 0) << w.powod.toStdString() << " " << gdzie;
    return QStringLiteral("gosc %1 %2").arg(nowy.tekst(G::Nazwisko), tel);
}
} // namespace

// The other desk: on "zapisuj" it says it has begun and saves until the parent leaves ".koniec" in the
// data root; then it writes what it saved (its last value of each record) into ".zapisy". Skipped in a
// normal run.
TEST(DaneOsobowe, PotomekZapisuje)
{
    const QString korzen = qEnvironmentVariable(Zmienna);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the other desk of UsuwanieGdyDrugieStanowiskoZapisuje";
    PoleceniaRodzica rodzic(korzen);
    QRandomGenerator los(29);
    for (QString polecenie = rodzic.nastepne(); !polecenie.isEmpty(); polecenie = rodzic.nastepne()) {
        rodzic.gotowe();
        if (polecenie != "zapisuj")
            continue;
        QMap<QString, QString> ostatnie; // record -> its line
        QStringList dopisani;
        int n = 0;
        while (!QFile::exists(korzen + "/.koniec")) {
            ++n;
            QString linia;
            switch (n % 4) {
            case 0: linia = zapiszPobyt(korzen, ZestawBazy::biezaca(), los, n); break;
            case 1: linia = zapiszPobyt(korzen, ZestawBazy::archiwalna(), los, n); break;
            case 2: linia = zapiszGoscia(korzen, los, n); break;
            case 3:
                dopisani.append(QStringLiteral("Dopisany%1").arg(n));
                EXPECT_TRUE(goscie::dopisz(korzen, gosc({dopisani.last(), "Ala"})).ok);
                continue;
            }
            ostatnie.insert(linia.section(' ', 0, -2), linia);
        }
        QStringList wynik = ostatnie.values();
        for (const QString &d : dopisani)
            wynik.append("dopisany " + d);
        QFile f(korzen + "/.zapisy");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wynik.join('\n').toUtf8());
    }
}

TEST(DaneOsobowe, UsuwanieGdyDrugieStanowiskoZapisuje)
{
    DrzewoDanych d;
    poloz(d);
    dolozGosci(d);
    DrugieStanowisko drugie("DaneOsobowe.PotomekZapisuje", Zmienna, d.korzen());
    ASSERT_TRUE(drugie.zlec("zapisuj")) << drugie.wyjscie().toStdString();
    for (int i = 0; i < Usuwani; ++i) {
        Usuniecie u;
        const Wynik w = usun(d.korzen(), Plan{{Osoba{usuwany(i), "Ewa", {}, {}}}, {}}, QDateTime::currentDateTime(),
                             "na żądanie gościa", u);
        ASSERT_TRUE(w.ok) << w.powod.toStdString();
        EXPECT_EQ(u.gosci, 1);
        EXPECT_EQ(u.pobytow, 2);
        QThread::msleep(50);
    }
    d.zapisz("\\.koniec", "");
    ASSERT_TRUE(drugie.zlec("wynik")) << drugie.wyjscie().toStdString();
    EXPECT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();

    // Everything the other desk saved is on disk.
    const QStringList zapisy = QString::fromUtf8(d.bajty("\\.zapisy")).split('\n', Qt::SkipEmptyParts);
    const QList<QByteArray> persona = rekordy(d.bajty("\\DANE\\persona.dat"), G::Rozmiar);
    QMap<QString, QString> telefony; // "n 105", "ar 203", "gosc Stały4" -> phone on disk
    for (const QString &baza : {QStringLiteral("n"), QStringLiteral("ar")})
        for (const QByteArray &r : rekordy(d.bajty(baza == "n" ? "\\DANE\\umowy_n.dat" : "\\DANE\\umowy_ar.dat"), P::Rozmiar))
            telefony.insert(baza + ' ' + P(r).tekst(P::Id), P(r).tekst(P::Telefon));
    for (const QByteArray &r : persona)
        telefony.insert("gosc " + G(r).tekst(G::Nazwisko), G(r).tekst(G::Telefon));
    int pobyty = 0, goscie = 0, dopisani = 0;
    for (const QString &z : zapisy) {
        const QStringList c = z.split(' ');
        if (c[0] == "pobyt") {
            ++pobyty;
            EXPECT_EQ(telefony.value(c[1] + ' ' + c[2]), c[3]) << z.toStdString();
        } else if (c[0] == "gosc") {
            ++goscie;
            EXPECT_EQ(telefony.value("gosc " + c[1]), c[2]) << z.toStdString();
        } else {
            ++dopisani;
            EXPECT_EQ(std::count_if(persona.begin(), persona.end(), [&](const QByteArray &r) { return G(r).tekst(G::Nazwisko) == c[1]; }), 1)
                << z.toStdString();
        }
    }
    // The fixture's four guests, the kept ones, none of the erased, the appended ones.
    EXPECT_EQ(persona.size(), 4 + Stali + dopisani);
    EXPECT_GT(pobyty, 0);
    EXPECT_GT(goscie, 0);
    EXPECT_GT(dopisani, 0);
    std::cout << "[ wynik    ] drugie stanowisko zapisało " << pobyty << " pobytów i " << goscie
              << " gości, dopisało " << dopisani << " gości, podczas " << Usuwani << " usunięć" << std::endl;

    // Each erasure is whole: no record, note or byte of the erased guests is left.
    for (int i = 0; i < Usuwani; ++i) {
        EXPECT_FALSE(d.istnieje(QStringLiteral("\\OPISY\\%1_szczegoly.dat").arg(400 + i)));
        EXPECT_EQ(telefony.value(QStringLiteral("n %1").arg(300 + i)), usunieto());
        for (const auto &[plik, bajty] : stan(d.korzen()).asKeyValueRange())
            EXPECT_FALSE(bajty.contains(doCp1250(usuwany(i)))) << plik.toStdString();
    }
}
