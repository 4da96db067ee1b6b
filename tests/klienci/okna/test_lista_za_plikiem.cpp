// The guest list follows persona.dat changed by another program or desk: within about a second, the
// guest shown stays selected and what was typed on the form stays; a guest changed elsewhere while the
// form holds no edits is shown as changed.
#include "okno_gosci.h"

#include "browser/okna/przegladarka.h"
#include "browser/silnik_listy.h"
#include "klienci/parametry_gosci.h"

#include <QTest>

TEST_F(OknoGosci, ZaznaczenieIWpisaneZmianyPrzetrwajaDziesiecOdswiezen)
{
    bazaZ({gosc({"Adamski", "Adam"}), gosc({"Kowalski", "Jan", "Polna 1"}), gosc({"Zieliński", "Zenon"})});
    otworz();
    kliknijLinie(1);
    ASSERT_EQ(pole("nazwisko"), "Kowalski");
    wpisz("telefon", "600 100 200");
    const QByteArray kowalski = gosc({"Kowalski", "Jan", "Polna 1"});
    for (int i = 0; i < 10; ++i) {
        const QStringList przed = linie();
        QList<QByteArray> r;
        const QByteArray b = baza();
        for (qsizetype k = 0; k + RekordGoscia::Rozmiar <= b.size(); k += RekordGoscia::Rozmiar)
            r.append(b.mid(k, RekordGoscia::Rozmiar));
        switch (i % 3) {
        case 0:
            ASSERT_TRUE(silnik::sortuj(klienci::parametryGosci(), drzewo.korzen(), klienci::plikiGosci(), 1, i % 2 == 0).ok);
            break;
        case 1:
            r.prepend(gosc({QStringLiteral("Nowy%1").arg(i)}));
            bazaZ(r);
            break;
        default:
            r.removeAt(r.first() == kowalski ? 1 : 0);
            bazaZ(r);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return linie() != przed; }, 3000)) << i;
        ASSERT_GE(zaznaczona(), 0) << i;
        EXPECT_TRUE(linie()[zaznaczona()].startsWith("Kowalski")) << i << " " << linie()[zaznaczona()].toStdString();
        EXPECT_EQ(pole("nazwisko"), "Kowalski") << i;
        EXPECT_EQ(pole("telefon"), "600 100 200") << i;
    }
    dialogi.tak();
    klik("SpeedButton5");
    EXPECT_TRUE(baza().contains(gosc({"Kowalski", "Jan", "Polna 1", "", "", "", "600 100 200"})));
    EXPECT_EQ(dialogi.pokazane.filter("blad").size(), 0);
}
