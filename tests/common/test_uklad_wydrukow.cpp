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

TEST(UkladWydrukow, CheckFindsTextsOutOfTheirCellsHiddenByFramesAndBelowTheFooter)
{
    PlotnoZapis p(DpiUkladu);
    Drukarka d(p);
    d.RozpocznijWydruk(0, 0);
    d.UstawCzcionke(QStringLiteral("Courier New"), 8);
    d.Prostokat(10, 185, 20, 5);
    d.PiszTekst(12, 186, QStringLiteral("16260162.59"));  // past the cell's right edge, under the next one
    d.Prostokat(30, 185, 20, 5);
    d.PiszTekst(32, 186, QStringLiteral("    277.78"));   // fits its cell
    d.Prostokat(10, 200, 100, 6);
    d.PiszTekst(12, 201, QStringLiteral("Organizacja konferencji i bankietu weselnego"));
    d.Prostokat(60, 200, 50, 6);                          // drawn over the end of that text
    d.PiszTekst(10, 272, QStringLiteral("Stopka"));
    d.PiszTekst(10, 271, QStringLiteral("pod"));          // reaches below the footer's top
    d.NowaStrona();                                       // a page without the footer
    d.PiszTekst(10, 10, QStringLiteral("ciąg"));
    d.ZakonczWydruk();
    const QStringList bledy = bledyUkladu(p, QStringLiteral("Stopka"));
    ASSERT_EQ(bledy.size(), 6) << bledy.join('\n').toStdString();
    const char *poczatki[] = {"poza komórką: s1 \"16260162.59\"", "zakryty: s1 \"16260162.59\"",
                              "zakryty: s1 \"Organizacja", "nachodzą: s1 \"Stopka\"", "pod stopką: s1 \"pod\"",
                              "bez stopki: s2"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(bledy[i].startsWith(QString::fromUtf8(poczatki[i]))) << bledy[i].toStdString();
    EXPECT_EQ(bledyUkladu(p).size(), 4); // without a footer named, only the first four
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
