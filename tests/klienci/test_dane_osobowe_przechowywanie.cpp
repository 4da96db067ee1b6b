// How long personal data is kept: the setting, the year of a stay, and the plan that erases what is past
// the retention (a guest whose every stay is past it whole, otherwise only the stays past it).
#include "dane_osobowe_drzewo.h"

#include "common/sciezki.h"
#include "klienci/dane_osobowe_przechowywanie.h"
#include "klienci/dane_osobowe_usuwanie.h"

#include <gtest/gtest.h>

using namespace dane_osobowe;
using namespace danych_osobowych;

TEST(Przechowywanie, LataDomyslneZapisaneIUszkodzone)
{
    DrzewoDanych d;
    int lata = 0;
    ASSERT_TRUE(czytajLataPrzechowywania(d.korzen(), lata).ok);
    EXPECT_EQ(lata, DomyslneLata);
    ASSERT_TRUE(zapiszLataPrzechowywania(d.korzen(), 7).ok);
    EXPECT_EQ(d.bajty("\\ADMINI\\przechowywanie.dat"), QByteArray("\x01" "7") + QByteArray(59, '\0'));
    ASSERT_TRUE(czytajLataPrzechowywania(d.korzen(), lata).ok);
    EXPECT_EQ(lata, 7);
    EXPECT_FALSE(zapiszLataPrzechowywania(d.korzen(), 0).ok);
    EXPECT_FALSE(zapiszLataPrzechowywania(d.korzen(), 100).ok);
    d.zapisz("\\ADMINI\\przechowywanie.dat", QByteArray("\x02" "x7") + QByteArray(58, '\0'));
    const Wynik w = czytajLataPrzechowywania(d.korzen(), lata);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(rozwiaz(w.plik), d.sciezka("\\ADMINI\\przechowywanie.dat"));
}

TEST(Przechowywanie, RokPobytuITermin)
{
    const struct {
        const char *od, *doD;
        int rok;
    } daty[] = {{"2019-07-01", "2019-07-05", 2019}, {"2019-12-30", "", 2019}, {"", "2020/01/02", 2020},
                {"2018-12-30", "2019", 2019},       {"abc", "", 0},           {"20", "19-01-01", 0},
                {"12019-01-01", "", 0},             {"  2021-03-04", "", 2021}};
    for (const auto &x : daty)
        EXPECT_EQ(rokPobytu(x.od, x.doD), x.rok) << x.od << " " << x.doD;
    // Five years after the end of the year of the stay: a stay of 2020 is kept through 2025.
    EXPECT_FALSE(poTerminie(2020, 5, QDate(2025, 12, 31)));
    EXPECT_TRUE(poTerminie(2020, 5, QDate(2026, 1, 1)));
    EXPECT_FALSE(poTerminie(0, 5, QDate(2026, 1, 1)));
}

TEST(Przechowywanie, PlanPoTerminieIUsuniecie)
{
    DrzewoDanych d;
    poloz(d);
    Plan plan;
    ASSERT_TRUE(planPoTerminie(d.korzen(), 5, QDate(2026, 12, 17), plan).ok);
    // Anna Nowak stayed only in 2020: she goes whole. Jan stayed in 2019, 2024 and now: only 2019 goes.
    ASSERT_EQ(plan.osoby.size(), 1);
    EXPECT_EQ(plan.osoby[0].opis(), "Nowak Anna");
    ASSERT_EQ(plan.pobyty.size(), 1);
    EXPECT_EQ(plan.pobyty[0], (WskazanyPobyt{"\\Dane\\umowy_ar.dat", "2", Osoba{Nazwisko, Imie, {}, {}}}));

    Usuniecie u;
    ASSERT_TRUE(usun(d.korzen(), plan, QDateTime(QDate(2026, 12, 17), QTime(9, 0)), "po terminie przechowywania (5 lat)", u).ok);
    EXPECT_EQ(u.gosci, 1);
    EXPECT_EQ(u.pobytow, 2);
    EXPECT_EQ(u.pliki.size(), 10);
    using P = RekordPobytu;
    const QByteArray archiwum = d.bajty("\\DANE\\umowy_ar.dat");
    EXPECT_EQ(P(archiwum.mid(1 * P::Rozmiar, P::Rozmiar)).tekst(P::Nazwisko), usunieto());
    EXPECT_EQ(P(archiwum.mid(2 * P::Rozmiar, P::Rozmiar)).tekst(P::Nazwisko), usunieto());
    EXPECT_EQ(P(archiwum.mid(3 * P::Rozmiar, P::Rozmiar)).tekst(P::Nazwisko), Nazwisko.toUpper());
    EXPECT_EQ(P(d.bajty("\\DANE\\wpis_pam.dat")).tekst(P::Nazwisko), usunieto()); // the same stay, remembered
    // The reservation checked in as that stay goes with it, and Anna's; Jan's coming one stays.
    const QByteArray rezerwacje = d.bajty("\\KALENDOR\\rezerwacje.dat");
    const auto gosc = [&](int k) {
        return kalendor::zRekordu(QByteArrayView(rezerwacje).sliced(k * kalendor::rekord::Rozmiar, kalendor::rekord::Rozmiar)).gosc();
    };
    EXPECT_EQ(gosc(0), Nazwisko + " " + Imie);
    EXPECT_EQ(gosc(1), "usunięto usunięto");
    EXPECT_EQ(gosc(2), "usunięto usunięto");
    EXPECT_FALSE(d.istnieje("\\OPISY\\2_szczegoly.dat"));
    EXPECT_FALSE(d.istnieje("\\OPISY\\3_szczegoly.dat"));
    // Jan is still a guest: his record and what notes say of him stay.
    EXPECT_TRUE(d.bajty("\\DANE\\persona.dat").contains(doCp1250(Nazwisko)));
    EXPECT_FALSE(d.bajty("\\DANE\\persona.dat").contains("Nowak"));
    EXPECT_TRUE(d.bajty("\\ADMINI\\goscie.dat").contains(doCp1250(Nazwisko)));
    EXPECT_FALSE(d.bajty("\\ADMINI\\notatnik_n.dat").contains("Nowak Anna"));

    // Nothing is past it any more.
    ASSERT_TRUE(planPoTerminie(d.korzen(), 5, QDate(2026, 12, 17), plan).ok);
    EXPECT_TRUE(plan.pusty());
}
