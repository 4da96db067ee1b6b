// The notepad printout in the fallback print font (no font file), and the layout check itself.
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/wydruk_notatnika.h"
#include "support/uklad_wydruku.h"

#include <gtest/gtest.h>

TEST(UkladWydrukow, CheckFindsOverlapsAndTextsOffThePage)
{
    PlotnoZapis p(DpiUkladu);
    Drukarka d(p);
    d.RozpocznijWydruk(0, 0);
    d.UstawCzcionke(QStringLiteral("Arial"), 10);
    d.Pogrub(true);
    d.PiszTekst(10, 79, QStringLiteral("Liczba dni pobytu :"));
    d.Pogrub(false);
    d.PiszTekst(40, 79, QStringLiteral("3"));              // over the colon at 10 points, bold
    d.PiszTekst(10, 90, QStringLiteral("a"));
    d.PiszTekst(12, 93, QStringLiteral("b"));              // clear of "a"
    d.PiszTekst(200, 100, QStringLiteral("poza kartką"));  // runs off the right edge
    d.NowaStrona();
    d.PiszTekst(40, 79, QStringLiteral("3"));              // another page: no overlap
    d.ZakonczWydruk();
    const QStringList bledy = bledyUkladu(p);
    ASSERT_EQ(bledy.size(), 2) << bledy.join('\n').toStdString();
    EXPECT_TRUE(bledy[0].startsWith(QStringLiteral("nachodzą: s1 \"Liczba dni pobytu :\""))) << bledy[0].toStdString();
    EXPECT_TRUE(bledy[1].startsWith(QStringLiteral("poza stroną: s1 \"poza kartką\""))) << bledy[1].toStdString();
}

TEST(UkladWydrukow, NotatnikBezPlikuCzcionki)
{
    QStringList linie;
    for (int i = 0; i < 60; ++i)
        linie.append(QStringLiteral("%1. Zamówić u dostawcy z Nowego Targu: pościel, ręczniki kąpielowe, mydło, kawę "
                                    "ziarnistą i herbatę owocową dla apartamentów 1-12").arg(i + 1));
    PlotnoZapis p(DpiUkladu);
    Drukarka d(p);
    wydrukNotatnika(d, CzcionkaDruku{}, QStringLiteral("Moje notatki"), linie);
    ASSERT_EQ(p.liczbaStron(), 2);
    EXPECT_EQ(bledyUkladu(p), QStringList());
}
