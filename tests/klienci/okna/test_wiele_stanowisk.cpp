// Two desks on one guest base, each a real process: while this window shows a guest, the other desk
// sorts the base or deletes a guest; then this window saves or deletes the guest it shows. The change
// must reach that guest wherever it now stands, or nothing is written and the user is told.
#include "okno_gosci.h"

#include "browser/okna/przegladarka.h"
#include "browser/silnik_listy.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "klienci/parametry_gosci.h"
#include "support/drugie_stanowisko.h"

#include <QRandomGenerator>
#include <iostream>

namespace {
// Name of the environment variable through which the other desk gets its data root;
// PotomekBazyGosci reads the root from it and skips itself when it is unset or empty, so only the
// copy started by DrugieStanowisko does any work.
const char *const ZmiennaDrugiegoStanowiska = "KLIENCI_DRUGIE_STANOWISKO";
using R = RekordGoscia;

// Cuts the base into whole records of R::Rozmiar bytes; a trailing piece shorter than a record is
// dropped, so 2.5 records' worth of bytes gives two records.
QList<QByteArray> rekordy(const QByteArray &b)
{
    QList<QByteArray> r;
    for (qsizetype i = 0; i + R::Rozmiar <= b.size(); i += R::Rozmiar)
        r.append(b.mid(i, R::Rozmiar));
    return r;
}

QString nazwisko(const QByteArray &r) { return R(r).tekst(R::Nazwisko); }
} // namespace

// The other desk: sorts ("sortuj <key> <descending>") or deletes a guest by surname ("usun <surname>"),
// as its own window would. Skipped in a normal run.
TEST(WieleStanowisk, PotomekBazyGosci)
{
    const QString korzen = qEnvironmentVariable(ZmiennaDrugiegoStanowiska);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the other desk of DwaStanowiskaNieNiszczaGosci";
    const ParametryPrzegladarki p = klienci::parametryGosci();
    const PlikiListy pliki = klienci::plikiGosci();
    PoleceniaRodzica rodzic(korzen);
    // Commands are read until nastepne returns an empty string, and gotowe follows each one, even
    // an unknown word.
    for (QString polecenie = rodzic.nastepne(); !polecenie.isEmpty(); polecenie = rodzic.nastepne()) {
        const QStringList czesci = polecenie.split(' ');
        if (czesci[0] == "sortuj") {
            ASSERT_TRUE(silnik::sortuj(p, korzen, pliki, czesci[1].toInt(), czesci[2] == "1").ok);
        } else if (czesci[0] == "usun") {
            QList<QByteArray> wszystkie;
            ASSERT_TRUE(goscie::czytajWszystkie(korzen, wszystkie).ok);
            qsizetype k = 0;
            // Finds the first record with the given surname; its index and its bytes are what
            // silnik::usun is given, and the ASSERT_LT stops the child when no guest bears that
            // surname.
            while (k < wszystkie.size() && nazwisko(wszystkie[k]) != czesci[1])
                ++k;
            ASSERT_LT(k, wszystkie.size()) << polecenie.toStdString();
            qint64 gdzie = 0;
            ASSERT_TRUE(silnik::usun(p, korzen, pliki, k, wszystkie[k], gdzie).ok);
        }
        rodzic.gotowe();
    }
}

TEST_F(OknoGosci, DwaStanowiskaNieNiszczaGosci)
{
    constexpr int Goscie = 200, Proby = 100;
    QList<QByteArray> poczatek;
    for (int i = 0; i < Goscie; ++i)
        poczatek.append(gosc({QStringLiteral("Gość%1").arg(i), QStringLiteral("Imię%1").arg(i % 9), "",
                              QStringLiteral("Miasto%1").arg(i % 17), "", QStringLiteral("g%1@x.pl").arg(i % 23)}));
    bazaZ(poczatek);
    otworz();
    DrugieStanowisko drugie("WieleStanowisk.PotomekBazyGosci", ZmiennaDrugiegoStanowiska, drzewo.korzen());

    // A fixed seed makes every run pick the same lines, keys and victims.
    QRandomGenerator los(16);
    int zniszczone = 0, odmowy = 0, zapisy = 0, usuniecia = 0;
    for (int proba = 0; proba < Proby; ++proba) {
        okno->przegladarka().zaznacz(int(los.bounded(linie().size())));
        okno->przegladarka().listaClick();
        const QString pokazany = pole("nazwisko");

        // The other desk's work cycles with proba % 4: 0 and 3 sort by a random key from 1 to 4 in
        // a random direction, 1 deletes some other guest, 2 deletes the guest shown here.
        const int robotaDrugiego = proba % 4;
        QString zlecenie;
        if (robotaDrugiego == 0 || robotaDrugiego == 3) {
            zlecenie = QStringLiteral("sortuj %1 %2").arg(1 + los.bounded(4)).arg(los.bounded(2));
        } else {
            QString ktory = pokazany;
            const QList<QByteArray> teraz = rekordy(baza());
            // Only for 1 is a surname redrawn until it differs from the shown one; for 2 the loop
            // never runs, so ktory stays the shown guest.
            while (robotaDrugiego == 1 && ktory == pokazany)
                ktory = nazwisko(teraz[los.bounded(teraz.size())]);
            zlecenie = QStringLiteral("usun ") + ktory;
        }
        ASSERT_TRUE(drugie.zlec(zlecenie)) << drugie.wyjscie().toStdString();
        // Read after the other desk has finished, so zniknal is true only when the shown guest is
        // already gone from the base.
        const QList<QByteArray> przed = rekordy(baza());
        const bool zniknal = std::none_of(przed.begin(), przed.end(),
                                          [&](const QByteArray &r) { return nazwisko(r) == pokazany; });

        // Blocks of four trials alternate: trials 0–3 save, 4–7 delete and so on, so every kind of
        // work by the other desk meets both a save and a delete.
        const bool zapis = (proba / 4) % 2 == 0;
        dialogi.pokazane.clear();
        dialogi.tak();
        if (zapis) {
            wpisz("telefon", QStringLiteral("tel %1").arg(proba));
            klik("SpeedButton5");
        } else {
            klik("SpeedButton4");
        }
        const QList<QByteArray> po = rekordy(baza());
        // Any other guest's record that is missing afterwards or changed in any byte counts as
        // destroyed.
        for (const QByteArray &r : przed)
            if (nazwisko(r) != pokazany && !po.contains(r))
                ++zniszczone;
        // When the shown guest was deleted elsewhere, nothing may be written and the last dialog
        // must say so.
        if (zniknal) {
            ++odmowy;
            EXPECT_EQ(po, przed) << proba;
            EXPECT_TRUE(dialogi.pokazane.last().contains("zmieniony lub usunięty")) << dialogi.pokazane.join('\n').toStdString();
            continue;
        }
        const auto tenGosc = std::find_if(po.begin(), po.end(), [&](const QByteArray &r) { return nazwisko(r) == pokazany; });
        if (zapis) {
            ++zapisy;
            ASSERT_NE(tenGosc, po.end()) << proba;
            EXPECT_EQ(R(*tenGosc).tekst(R::Telefon), QStringLiteral("tel %1").arg(proba));
            EXPECT_EQ(po.size(), przed.size());
        } else {
            ++usuniecia;
            EXPECT_EQ(tenGosc, po.end()) << proba;
            EXPECT_EQ(po.size(), przed.size() - 1);
        }
    }
    EXPECT_EQ(drugie.zakoncz(), 0) << drugie.wyjscie().toStdString();
    std::cout << "[ wynik    ] " << Proby << " prób: zniszczonych gości " << zniszczone << "; zapisano " << zapisy
              << ", usunięto " << usuniecia << "; gość usunięty przez drugie stanowisko, nic nie zapisano: " << odmowy
              << std::endl;
    // Each outcome must happen at least once; refusals come from the trials where proba % 4 is 2.
    EXPECT_EQ(zniszczone, 0);
    EXPECT_GT(zapisy, 0);
    EXPECT_GT(usuniecia, 0);
    EXPECT_GT(odmowy, 0);
}
