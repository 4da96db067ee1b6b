// The kitchen's settlement of consumption in the fallback print font (no font file): with long values
// over several pages every text stays on its page and clear of the others.
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "kuchnia/wydruk_konsumpcji.h"
#include "support/uklad_wydruku.h"

#include <gtest/gtest.h>

TEST(UkladWydrukowKuchni, RozliczenieKonsumpcjiBezPlikuCzcionki)
{
    kuchnia::DaneWydrukuKonsumpcji d;
    d.firma.linie = {QStringLiteral("Pensjonat Pod Złotą Jodłą Sp. z o.o. Sp. k."),
                     QStringLiteral("ul. Księdza Józefa Tischnera 125/7"), QStringLiteral("34-500 Zakopane-Olcza"),
                     QStringLiteral("736-000-11-22"), QStringLiteral("PL 12 1020 3040 5060 7080 9010 1112"),
                     QStringLiteral("Bank Gospodarstwa Krajowego O/Nowy Targ")};
    d.nazwisko = QStringLiteral("Wielkopolska-Szczebrzeszyńska");
    d.imie = QStringLiteral("Maria Magdalena");
    d.adres = QStringLiteral("ul. Marszałka Józefa Piłsudskiego 123/45 m. 6");
    d.miejscowosc = QStringLiteral("47-220 Kędzierzyn-Koźle");
    d.opisy = QStringList(500);
    d.kwoty = QStringList(500);
    for (int i = 0; i < 80; ++i) {
        const koszty::LiniaKosztu l{QStringLiteral("Kolacja degustacyjna z winami regionu (X 12)").left(50),
                                    QStringLiteral("1234567.89"), QStringLiteral("23.00")};
        d.opisy[i] = l.opis;
        d.kwoty[i] = l.kwota;
        d.rejestr.linie[i] = l;
    }
    d.suma = QStringLiteral("98765432.10");
    d.stopka = kuchnia::stopkaKuchni();

    for (const bool zZewnatrz : {false, true}) { // a stay guest, an outside guest ("Klient")
        d.goscZZewnatrz = zZewnatrz;
        PlotnoZapis p(DpiUkladu);
        Drukarka dr(p);
        kuchnia::rysujRozliczenieKonsumpcji(dr, d);
        ASSERT_GT(p.liczbaStron(), 1);
        EXPECT_EQ(bledyUkladu(p), QStringList()) << (zZewnatrz ? "outside guest" : "stay guest");
    }
}
