// An open lokatio on the same data root shows the stay a reservation is checked in as in kalendor: its
// list follows the base within about a second and keeps the stay that was selected.
#include "../pomoc_kalendora.h"
#include "browser/okna/przegladarka.h"
#include "lokatio/okna/okna.h"
#include "support/skrypt_dialogow.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace kalendor;

TEST(LokatioWidziMeldunek, NowyPobytNaLisciePoSekundzieZaznaczenieZostaje)
{
    pomoc::Kalendarz k({"1", "2", "12"});
    SkryptDialogow dialogi;
    k.pobyty({pomoc::pobyt("5", "1", "Adamski", "2026-12-10", "2026-12-20"),
              pomoc::pobyt("6", "2", "Kowalski", "2026-12-12", "2026-12-19")});
    k.drzewo.zapisz("\\ADMINI\\id_n.dat", QByteArray("\x64\0\0\0", 4)); // 100
    OknaLokatio lokatio;
    ASSERT_TRUE(lokatio.gotowe());
    Przegladarka &lista = *lokatio.baza.przegladarka();
    ASSERT_EQ(lista.linie().size(), 2);
    lista.zaznacz(1);
    lista.listaClick();
    ASSERT_TRUE(lista.linie()[lista.zaznaczona()].contains("Kowalski"));

    const Rezerwacja r = k.dodaj(pomoc::rez(QStringLiteral("12"), "2026-12-17", "2026-12-20", QStringLiteral("Zielińska")));
    Rezerwacja po;
    QString odmowa;
    ASSERT_TRUE(k.rezerwacje().zamelduj(r, po, odmowa).ok);
    ASSERT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
    ASSERT_EQ(po.idPobytu, QStringLiteral("100"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.linie().size() == 3; }, 1500)) << "lokatio did not follow the base";
    EXPECT_EQ(lista.linie().filter(QStringLiteral("Zielińska")).size(), 1) << lista.linie().join('\n').toStdString();
    ASSERT_GE(lista.zaznaczona(), 0);
    EXPECT_TRUE(lista.linie()[lista.zaznaczona()].contains("Kowalski")) << "the selection stays on its stay";
    EXPECT_EQ(RekordPobytu(lista.biezacyRekord()).tekst(RekordPobytu::Id), QStringLiteral("6"));
    EXPECT_TRUE(dialogi.wszystkieZuzyte()) << dialogi.pokazane.join('\n').toStdString();
}
