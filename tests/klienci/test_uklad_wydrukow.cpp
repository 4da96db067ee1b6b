// The guest base printouts in the fallback print font (no font file): with long values every text
// stays on its page and clear of the others.
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/rekord_goscia.h"
#include "klienci/wydruki.h"
#include "support/uklad_wydruku.h"

#include <gtest/gtest.h>

namespace {
// Long values as a guest house meets them, each near what its column prints.
const QStringList DlugiGosc{QStringLiteral("Wielkopolska-Szczebrzeszyńska"), QStringLiteral("Maria Magdalena"),
                            QStringLiteral("ul. Marszałka Józefa Piłsudskiego 123/45"),
                            QStringLiteral("Skarżysko-Kamienna Pogorzałe"), QStringLiteral("warmińsko-mazurskie"),
                            QStringLiteral("m.wielkopolska@poczta.onet.pl"), QStringLiteral("+48 18 201 23 45 w. 123")};
} // namespace

TEST(UkladWydrukowGosci, ListaIKartaBezPlikuCzcionki)
{
    RekordGoscia r;
    r.ustawWszystkie(DlugiGosc);
    {
        PlotnoZapis p(DpiUkladu);
        Drukarka d(p);
        klienci::drukujListe(d, QList<QByteArray>(30, r.bajty()), CzcionkaDruku{});
        ASSERT_EQ(p.liczbaStron(), 2);
        EXPECT_EQ(bledyUkladu(p), QStringList()) << "lista";
        // The title in the fallback face at 5 points more, not at 5 points.
        EXPECT_EQ(p.znajdz(QStringLiteral("Lista gości"))->wysokosc, -qRound((7 + 5) * DpiUkladu / 72.0));
    }
    {
        PlotnoZapis p(DpiUkladu);
        Drukarka d(p);
        klienci::drukujKarte(d, DlugiGosc, CzcionkaDruku{});
        EXPECT_EQ(bledyUkladu(p), QStringList()) << "karta";
    }
}
