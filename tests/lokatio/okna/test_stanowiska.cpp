// Two desks on one stay, each with its own main window: a change saved on one is merged into the other's
// save field by field, a field both changed is settled by the user, a check-out never archives a copy
// another desk changed since it was shown; a refused "Dodaj wpis" leaves everything as it was; the list
// follows the base changed elsewhere and keeps the selected stay and the typed edits.
#include "okno_bazy.h"

#include "browser/silnik_listy.h"
#include "lokatio/okna/panel_kosztow.h"
#include "lokatio/parametry_rejestru.h"

#include <QComboBox>
#include <QTest>

namespace {
using R = RekordPobytu;

QString id(const QByteArray &r) { return R(r).tekst(R::Id); }

// The second desk: a main window of its own on the same data root.
struct DrugieOkno {
    Sesja sesja;
    Tbaza_f okno;
    explicit DrugieOkno(const QString &korzen) : sesja(korzen), okno(sesja) { okno.FormCreate(); }
    QLineEdit *pole(const char *nazwa) { return okno.findChild<QLineEdit *>(QString::fromLatin1(nazwa)); }
    void pokaz(const QString &identyfikator)
    {
        Przegladarka *p = okno.przegladarka();
        for (int i = 0; i < p->liczbaLinii(); ++i) {
            p->zaznacz(i);
            p->listaClick();
            if (okno.pobyt().identyfikator() == identyfikator)
                return;
        }
        ADD_FAILURE() << "no stay " << identyfikator.toStdString();
    }
};
} // namespace

class DwieRecepcje : public OknoBazy {
protected:
    void SetUp() override
    {
        bazaZ({pobyt("1", "10", "Adamski"), pobyt("2", "12", "Kowalski", "Jan", "2008-03-01", "cisza"),
               pobyt("3", "14", "Zieliński")});
        drzewo.zapisz("\\ADMINI\\id_n.dat", licznik(4));
        uruchom();
    }
    void pokaz(const QString &identyfikator)
    {
        for (int i = 0; i < linie().size(); ++i) {
            wybierzLinie(i);
            if (okno->pobyt().identyfikator() == identyfikator)
                return;
        }
        ADD_FAILURE() << "no stay " << identyfikator.toStdString();
    }
    QByteArray naDysku(const QString &identyfikator) const
    {
        for (const QByteArray &r : rekordyBazy())
            if (id(r) == identyfikator)
                return r;
        return {};
    }
};

TEST_F(DwieRecepcje, ZapiszLaczyZmianyInnegoStanowiskaIPytaOPoleZmienioneNaObu)
{
    pokaz("2");
    DrugieOkno b(drzewo.korzen());
    b.pokaz("2");

    // Different fields: both changes are kept.
    pole("uwaga1")->setText("bez śniadań");
    b.pole("telefon")->setText("600 100 200");
    dialogi.tak().tak();
    b.okno.SpeedButton5Click();
    okno->SpeedButton5Click();
    EXPECT_EQ(tekst(naDysku("2"), R::Uwaga1), QStringLiteral("bez śniadań"));
    EXPECT_EQ(tekst(naDysku("2"), R::Telefon), "600 100 200");
    EXPECT_TRUE(dialogi.pokazane.last().startsWith("informacja: Ten wpis zmieniono w międzyczasie"));
    EXPECT_TRUE(dialogi.pokazane.last().contains("Telefon")) << dialogi.pokazane.last().toStdString();
    EXPECT_EQ(pole("telefon")->text(), "600 100 200") << "the form shows what was saved";
    EXPECT_EQ(rekordyBazy().size(), 3);

    // One field changed on both: the user sees both texts and keeps this desk's (Tak) ...
    b.pokaz("2");
    b.pole("nazwisko")->setText("Lis");
    pole("nazwisko")->setText("Nowak");
    pole("uwaga2")->setText("faktura");
    dialogi.tak();
    b.okno.SpeedButton5Click();
    dialogi.tak().tak();
    okno->SpeedButton5Click();
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("Nazwisko: tutaj „Nowak”, na innym stanowisku „Lis”")))
        << dialogi.pokazane.last().toStdString();
    EXPECT_EQ(tekst(naDysku("2"), R::Nazwisko), "Nowak");
    EXPECT_EQ(tekst(naDysku("2"), R::Uwaga2), "faktura");

    // ... or the other desk's (Nie): this desk's change of another field is still saved.
    b.pokaz("2");
    b.pole("nazwisko")->setText("Sowa");
    pole("nazwisko")->setText("Wrona");
    pole("uwaga3")->setText("późny przyjazd");
    dialogi.tak();
    b.okno.SpeedButton5Click();
    dialogi.tak().nie();
    okno->SpeedButton5Click();
    EXPECT_EQ(tekst(naDysku("2"), R::Nazwisko), "Sowa");
    EXPECT_EQ(tekst(naDysku("2"), R::Uwaga3), QStringLiteral("późny przyjazd"));
    EXPECT_EQ(pole("nazwisko")->text(), "Sowa");
    EXPECT_EQ(dialogi.pokazane.filter("blad").size(), 0);
}

TEST_F(DwieRecepcje, WymeldowanieNieArchiwizujeNieaktualnejKopii)
{
    pokaz("2");
    DrugieOkno b(drzewo.korzen());
    b.pokaz("2");
    b.pole("telefon")->setText("600 100 200");
    dialogi.tak();
    b.okno.SpeedButton5Click();

    // This desk still shows the entry as it read it, with a remark typed: the archive gets both.
    pole("uwaga4")->setText("wymeldowany rano");
    dialogi.tak();
    okno->SpeedButton22Click();
    const QList<QByteArray> archiwum = rekordyBazy("\\DANE\\umowy_ar.dat");
    ASSERT_EQ(archiwum.size(), 2);
    EXPECT_EQ(id(archiwum[1]), "2");
    EXPECT_EQ(tekst(archiwum[1], R::Telefon), "600 100 200");
    EXPECT_EQ(tekst(archiwum[1], R::Uwaga4), "wymeldowany rano");
    EXPECT_EQ(tekst(archiwum[1], R::Nazwisko), "Kowalski");
    EXPECT_TRUE(naDysku("2").isEmpty());
    EXPECT_EQ(rekordyBazy().size(), 3);
    EXPECT_EQ(dialogi.pokazane.filter("blad").size(), 0);
}

TEST_F(OknoBazy, OdmowaDodaniaZostawiaFormularzIKosztyJakByly)
{
    bazaZ({pobyt("1", "10", "Adamski")});
    drzewo.zapisz("\\ADMINI\\id_n.dat", licznik(2147483647));
    uruchom();
    ASSERT_EQ(okno->panelKosztow().widok(), PanelKosztow::WidokPodsumowania);
    kliknij("SpeedButton7");
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].contains(QStringLiteral("Nowego wpisu nie rozpoczęto"))) << dialogi.pokazane[0].toStdString();
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Dodaj wpis");
    EXPECT_FALSE(okno->dodawanie());
    EXPECT_EQ(pole("nazwisko")->text(), "Adamski");
    EXPECT_EQ(etykieta("Label12"), "1");
    EXPECT_EQ(okno->panelKosztow().widok(), PanelKosztow::WidokPodsumowania) << "the costs stay shown";
    // Saving now is a change of the entry shown, asked as such.
    pole("uwaga1")->setText("x");
    dialogi.tak();
    kliknij("SpeedButton5");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Zapisać zmiany w danych ?");
    EXPECT_EQ(rekordyBazy().size(), 1);
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(2147483647));
}

// Another program changes the base ten times (sorts, appends before the stay shown, deletes another);
// the list follows each time within about a second, the stay shown stays selected, and what was typed
// on the form stays.
TEST_F(DwieRecepcje, ZaznaczenieIWpisaneZmianyPrzetrwajaDziesiecOdswiezen)
{
    pokaz("2");
    pole("uwaga2")->setText("wpisane, niezapisane");
    const ParametryPrzegladarki &p = parametryRejestru();
    const PlikiListy pliki = plikiListy(ZestawBazy::biezaca());
    for (int i = 0; i < 10; ++i) {
        const QStringList przed = linie();
        switch (i % 3) {
        case 0:
            ASSERT_TRUE(silnik::sortuj(p, drzewo.korzen(), pliki, 3, i % 2 == 0).ok);
            break;
        case 1: {
            QList<QByteArray> r = rekordyBazy();
            r.prepend(pobyt(QString::number(100 + i), QString::number(20 + i), QStringLiteral("Nowy%1").arg(i)));
            bazaZ(r);
            break;
        }
        default: {
            QList<QByteArray> r = rekordyBazy();
            for (qsizetype k = 0; k < r.size(); ++k)
                if (id(r[k]) != "2") {
                    r.removeAt(k);
                    break;
                }
            bazaZ(r);
        }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return linie() != przed; }, 3000)) << i;
        const int zaznaczona = okno->przegladarka()->zaznaczona();
        ASSERT_GE(zaznaczona, 0) << i;
        EXPECT_TRUE(linie()[zaznaczona].contains("Kowalski")) << i << " " << linie()[zaznaczona].toStdString();
        EXPECT_EQ(id(okno->przegladarka()->biezacyRekord()), "2") << i;
        EXPECT_EQ(pole("uwaga2")->text(), QStringLiteral("wpisane, niezapisane")) << i;
    }
    // The edits are still saved onto the stay wherever it now is.
    dialogi.tak();
    kliknij("SpeedButton5");
    EXPECT_EQ(tekst(naDysku("2"), R::Uwaga2), QStringLiteral("wpisane, niezapisane"));
    EXPECT_EQ(dialogi.pokazane.filter("blad").size(), 0);
}

TEST_F(DwieRecepcje, FormularzBezZmianPokazujeZmianeInnegoStanowiskaAZniknietyWpisNazywa)
{
    pokaz("2");
    DrugieOkno b(drzewo.korzen());
    b.pokaz("2");
    b.pole("telefon")->setText("600 100 200");
    dialogi.tak();
    b.okno.SpeedButton5Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pole("telefon")->text() == "600 100 200"; }, 3000));
    EXPECT_EQ(okno->przegladarka()->biezacyRekord(), naDysku("2"));

    // The other desk deletes the stay shown here.
    dialogi.tak();
    b.okno.SpeedButton4Click();
    dialogi.pokazane.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogi.pokazane.isEmpty(); }, 3000));
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("usunięty lub zmieniony na innym stanowisku")))
        << dialogi.pokazane.last().toStdString();
    EXPECT_EQ(linie().size(), 2);
    EXPECT_EQ(pole("nazwisko")->text(), "Adamski") << "the first line is shown";
}
