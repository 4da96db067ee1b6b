// "Dane osobowe gościa" of lokatio's menu starts klienci on the guest of the stay shown: by the stay's
// identifier alone (no personal data on a command line), with the archive named when that base is open.
#include "common/uruchamianie.h"
#include "lokatio/okna/okna.h"
#include "okno_bazy.h"

#include <QAction>
#include <gtest/gtest.h>

TEST(DaneOsoboweGosci, MenuUruchamiaKlientowNaPobycie)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    ZapisUruchomien uruchomienia;
    drzewo.zapisz("\\DANE\\umowy_n.dat", pobyt("1", "1", "") + pobyt("17", "12", "Grzegżółka", "Jan"));
    drzewo.zapisz("\\DANE\\umowy_ar.dat", QByteArray(RekordPobytu::Rozmiar, '\0') + pobyt("5", "3", "Nowak", "Anna"));
    OknaLokatio program;
    ASSERT_TRUE(program.gotowe());
    QAction *daneOsobowe = program.baza.findChild<QAction *>("Daneosobowe1");
    ASSERT_NE(daneOsobowe, nullptr);
    EXPECT_EQ(daneOsobowe->text(), "Dane osobowe gościa");

    // A free apartment has no guest: the user is told and nothing starts.
    program.baza.przegladarka()->zaznacz(0);
    program.baza.przegladarka()->listaClick();
    daneOsobowe->trigger();
    EXPECT_EQ(dialogi.pokazane.value(0), "informacja: Wybierz na liście wpis z gościem.");
    EXPECT_TRUE(uruchomienia.starty.isEmpty());

    program.baza.przegladarka()->zaznacz(1);
    program.baza.przegladarka()->listaClick();
    daneOsobowe->trigger();
    ASSERT_EQ(uruchomienia.starty.size(), 1);
    EXPECT_EQ(uruchomienia.starty[0].program, plikProgramu("klienci"));
    EXPECT_EQ(uruchomienia.starty[0].argumenty, QStringList({"--dane-osobowe", "17"}));
    EXPECT_EQ(uruchomienia.starty[0].katalog, drzewo.korzen());

    program.baza.Archiwa1Click();
    program.baza.przegladarka()->zaznacz(1);
    program.baza.przegladarka()->listaClick();
    daneOsobowe->trigger();
    ASSERT_EQ(uruchomienia.starty.size(), 2);
    EXPECT_EQ(uruchomienia.starty[1].argumenty, QStringList({"--dane-osobowe", "5", "--archiwum"}));
}
