// The life of an entry on the main window: add, save, delete, remember and insert, bases, check-out.
#include "okno_bazy.h"

#include "common/czcionki.h"

#include <QTest>

TEST_F(OknoBazy, DodajIZaniechajNicNieZapisuja)
{
    uruchom();
    const QByteArray przed = drzewo.bajty("\\DANE\\umowy_n.dat");
    // Dodaj wpis takes the next identifier at once, shows it and turns the button into Zaniechaj.
    kliknij("SpeedButton7");
    EXPECT_EQ(etykieta("Label12"), "2");
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Zaniechaj");
    okno->Timer1Timer();
    // While an entry is being added, the next Timer1 tick disables the list.
    EXPECT_FALSE(w<QAbstractItemView>("lista")->isEnabled());
    pole("nazwisko")->setText("Nowak");
    okno->Timer2Timer();
    EXPECT_FALSE(w<QPushButton>("SpeedButton22")->isVisibleTo(okno.get())); // no check-out of an unsaved entry
    // Calling the handler directly while its button is hidden shows no dialog and writes nothing.
    okno->SpeedButton22Click();
    kliknij("SpeedButton7");
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Dodaj wpis");
    EXPECT_EQ(etykieta("Label12"), "1");
    EXPECT_EQ(pole("nazwisko")->text(), "");
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(3)); // 2 was taken at "Dodaj wpis" and stays unused
    // After cancelling, the base file is byte for byte as before and there is no archive.
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n.dat"), przed);
    EXPECT_FALSE(drzewo.istnieje("\\DANE\\umowy_ar.dat"));
    kliknij("SpeedButton7");
    EXPECT_EQ(etykieta("Label12"), "3");
    pole("nazwisko")->setText("Nowak");
    // Button5 abandons the second new entry without asking.
    kliknij("Button5"); // navigation gives the new entry up
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Dodaj wpis");
    EXPECT_EQ(pole("nazwisko")->text(), "");
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST_F(OknoBazy, DodajWpisBierzeIdentyfikatorOdRazuIZapisGoZachowuje)
{
    uruchom();
    kliknij("SpeedButton7");
    pole("nazwisko")->setText("Żółkiewski");
    pole("apartament")->setText("12");
    pole("cena")->setText("150");
    dialogi.tak();
    kliknij("SpeedButton5");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Zapisać nowe dane ?");
    // The new stay is appended after the first record, and the list selects it.
    QList<QByteArray> r = rekordyBazy();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(tekst(r[1], RekordPobytu::Id), "2");
    EXPECT_EQ(tekst(r[1], RekordPobytu::Nazwisko), "Żółkiewski");
    EXPECT_EQ(tekst(r[1], RekordPobytu::Cena), "  150.00");
    RekordPobytu oczekiwany; // a new record is built on zero bytes
    oczekiwany.ustaw(RekordPobytu::Id, "2");
    oczekiwany.ustaw(RekordPobytu::Apartament, "12");
    oczekiwany.ustaw(RekordPobytu::Nazwisko, "Żółkiewski");
    oczekiwany.ustaw(RekordPobytu::Cena, "  150.00");
    oczekiwany.ustaw(RekordPobytu::Razem, "    0.00"); // no dates: no nights
    EXPECT_EQ(r[1], oczekiwany.bajty());
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(3));
    // wpis.dat holds a copy of the record just saved.
    EXPECT_EQ(drzewo.bajty("\\DANE\\wpis.dat"), r[1]);
    EXPECT_EQ(okno->przegladarka()->zaznaczona(), 1);
    EXPECT_EQ(etykieta("Label12"), "2");
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Dodaj wpis");
    // After saving, ledgers for identifier 2 exist.
    EXPECT_TRUE(drzewo.istnieje("\\KOSZTY\\2_kawa_vat.dat"));

    // The identifier is taken at "Dodaj wpis": costs typed before "Zapisz" go to its ledgers, and
    // another desktop adding meanwhile gets the next number, never this one.
    kliknij("SpeedButton7");
    EXPECT_EQ(etykieta("Label12"), "3");
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(4));
    qint32 innyPulpit = 0;
    // Another taker of the register gets 4 and moves the counter to 5, yet this entry still saves
    // as 3.
    ASSERT_TRUE(okno->rejestr().wezIdentyfikator(innyPulpit));
    EXPECT_EQ(innyPulpit, 4);
    pole("nazwisko")->setText("Nowak");
    dialogi.tak();
    kliknij("SpeedButton5");
    r = rekordyBazy();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(tekst(r[2], RekordPobytu::Id), "3");
    EXPECT_EQ(etykieta("Label12"), "3");
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(5));
}

TEST_F(OknoBazy, ZapisZmianWMiejscuINieOdrzucaZmiany)
{
    bazaZ({pobyt("1", "10", "Adamski"), pobyt("2", "11", "Kowalczyk"), pobyt("3", "12", "Wiśniewski")});
    drzewo.zapisz("\\ADMINI\\id_n.dat", licznik(4));
    uruchom();
    const QByteArray przed = drzewo.bajty("\\DANE\\umowy_n.dat");
    wybierzLinie(1);
    pole("nazwisko")->setText("Lis");
    // Refusing the save reloads the form from the stored record and leaves the file unchanged.
    dialogi.nie();
    kliknij("SpeedButton5");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Zapisać zmiany w danych ?");
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n.dat"), przed);
    EXPECT_EQ(pole("nazwisko")->text(), "Kowalczyk");

    pole("nazwisko")->setText("Lis");
    dialogi.tak();
    kliknij("SpeedButton5");
    const QList<QByteArray> r = rekordyBazy();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], pobyt("1", "10", "Adamski"));
    EXPECT_EQ(tekst(r[1], RekordPobytu::Nazwisko), "Lis");
    // The surname field starts at byte 53 with its length byte; the new text overwrites only its
    // own bytes, leaving "alczyk" of Kowalczyk behind.
    EXPECT_EQ(r[1].mid(53, 10), QByteArray("\x03" "Lisalczyk")); // bytes after the shorter text stay
    EXPECT_EQ(tekst(r[1], RekordPobytu::Id), "2");
    EXPECT_EQ(okno->przegladarka()->zaznaczona(), 1);
    // Saving in place does not touch the identifier counter.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(4));
}

TEST_F(OknoBazy, UsuniecieIOdmowaOstatniego)
{
    bazaZ({pobyt("1", "1", "A"), pobyt("2", "2", "B"), pobyt("3", "3", "C"), pobyt("4", "4", "D"),
           pobyt("5", "5", "E")});
    uruchom();
    wybierzLinie(2);
    dialogi.nie();
    // Refused, so the base keeps five records.
    kliknij("SpeedButton4");
    EXPECT_EQ(rekordyBazy().size(), 5);
    wybierzLinie(2);
    dialogi.tak();
    kliknij("SpeedButton4");
    // mid(1) skips the question refused above.
    EXPECT_EQ(dialogi.pokazane.mid(1), QStringList({"pytanie: Usunąć wpis ?", "informacja: Wpis został usunięty."}));
    EXPECT_EQ(rekordyBazy(), QList<QByteArray>({pobyt("1", "1", "A"), pobyt("2", "2", "B"), pobyt("4", "4", "D"),
                                                pobyt("5", "5", "E")}));
    EXPECT_EQ(etykieta("Label9"), " 4 poz");
    // After deleting, the form shows the first entry, and the ledgers of identifier 3 stay on
    // disk.
    EXPECT_EQ(pole("nazwisko")->text(), "A");
    EXPECT_TRUE(drzewo.istnieje("\\KOSZTY\\3_konsumpcja_vat.dat"));

    bazaZ({pobyt("1", "1", "A")});
    uruchom();
    dialogi.pokazane.clear();
    // With one record left no question is asked, only the refusal is shown.
    kliknij("SpeedButton4");
    EXPECT_EQ(dialogi.pokazane, QStringList({"informacja: Nie można skasować ostatniego wpisu."}));
    EXPECT_EQ(rekordyBazy().size(), 1);
}

TEST_F(OknoBazy, ZapamietajIWstawPrzenosiPobytZIdentyfikatorem)
{
    QList<QByteArray> rekordy;
    // Identifiers run 10 to 80 and apartments 1 to 8; only index 4, identifier 50, has a surname.
    for (int i = 1; i <= 8; ++i)
        rekordy << pobyt(QString::number(i * 10), QString::number(i), i == 5 ? "Piąty" : "");
    bazaZ(rekordy);
    uruchom();
    okno->e2Click(); // nothing remembered yet: the standard file-error message, form unchanged
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: "));
    EXPECT_EQ(etykieta("Label12"), "10");

    wybierzLinie(4);
    menu("e1");
    EXPECT_EQ(drzewo.bajty("\\DANE\\wpis_pam.dat").size(), 819);
    wybierzLinie(7);
    menu("e2");
    EXPECT_EQ(etykieta("Label12"), "50");
    EXPECT_EQ(pole("nazwisko")->text(), "Piąty");
    pole("apartament")->setText("8");
    dialogi.tak();
    kliknij("SpeedButton5");
    const QList<QByteArray> r = rekordyBazy();
    EXPECT_EQ(tekst(r[7], RekordPobytu::Id), "50");
    EXPECT_EQ(tekst(r[7], RekordPobytu::Nazwisko), "Piąty");
    EXPECT_EQ(tekst(r[7], RekordPobytu::Apartament), "8");
    EXPECT_EQ(r[4], rekordy[4]);

    // Inserted during adding: the new entry keeps the remembered identifier; the one taken at
    // "Dodaj wpis" stays unused.
    drzewo.zapisz("\\ADMINI\\id_n.dat", licznik(90));
    kliknij("SpeedButton7");
    EXPECT_EQ(etykieta("Label12"), "90");
    menu("e2");
    EXPECT_EQ(etykieta("Label12"), "50");
    dialogi.tak();
    kliknij("SpeedButton5");
    // Saving appends a ninth record carrying identifier 50.
    EXPECT_EQ(tekst(rekordyBazy().last(), RekordPobytu::Id), "50");
    EXPECT_EQ(rekordyBazy().size(), 9);
}

TEST_F(OknoBazy, WymeldowanieArchiwizujeIZostawiaPustyWpis)
{
    bazaZ({pobyt("11", "1", ""), pobyt("12", "2", ""), pobyt("13", "3", ""), pobyt("17", "4", "Nowak", "Jan")});
    drzewo.zapisz("\\ADMINI\\id_n.dat", licznik(30));
    // A ledger of 17 filled with 'k' shows that check-out leaves the ledgers as they are.
    drzewo.zapisz("\\KOSZTY\\17_kawa_vat.dat", QByteArray(76500, 'k'));
    uruchom();
    wybierzLinie(3);
    // These edits are never saved, so their later presence in the archive shows that it takes the
    // form as it stands.
    pole("uwaga1")->setText("niezapisane");
    pole("cena")->setText("99");
    okno->Timer2Timer();
    EXPECT_TRUE(w<QPushButton>("SpeedButton22")->isVisibleTo(okno.get()));
    dialogi.nie();
    kliknij("SpeedButton22");
    EXPECT_FALSE(drzewo.istnieje("\\DANE\\umowy_ar.dat"));

    dialogi.tak();
    kliknij("SpeedButton22");
    EXPECT_EQ(dialogi.pokazane.last(),
              "pytanie: Wymeldowanie spowoduje przeniesienia wpisu do archiwum z jednoczesnym wykasowaniem danych "
              "w bazie apartamentów. Kontynuować operację wymeldowania? ?");
    const QList<QByteArray> ar = rekordyBazy("\\DANE\\umowy_ar.dat");
    // The new archive starts with a zero record, then the stay as it stands in the form, with the
    // unsaved edits and the price as typed.
    ASSERT_EQ(ar.size(), 2);
    EXPECT_EQ(ar[0], QByteArray(819, '\0'));
    EXPECT_EQ(tekst(ar[1], RekordPobytu::Id), "17");
    EXPECT_EQ(tekst(ar[1], RekordPobytu::Nazwisko), "Nowak");
    EXPECT_EQ(tekst(ar[1], RekordPobytu::Uwaga1), "niezapisane");
    EXPECT_EQ(tekst(ar[1], RekordPobytu::Cena), "99"); // as typed
    const QList<QByteArray> r = rekordyBazy();
    ASSERT_EQ(r.size(), 4);
    // The stay's place now holds a record equal to a blank stay with apartment 4 and identifier 30
    // from the counter, which moves to 31.
    EXPECT_EQ(r[3], pobyt("30", "4", ""));
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(31));
    EXPECT_EQ(drzewo.bajty("\\KOSZTY\\17_kawa_vat.dat"), QByteArray(76500, 'k'));
    EXPECT_EQ(etykieta("Label12"), "11"); // the first entry is shown
}

TEST_F(OknoBazy, ArchiwumZWlasnymPodpisemICzcionka)
{
    bazaZ({pobyt("1", "1", "Nowak")});
    RekordCzcionki f;
    f.nazwa = "DejaVu Serif";
    f.rozmiar = 15;
    // A list font record of 15 points is used for the base view's list.
    drzewo.zapisz("\\DANE\\fonty_listy_n_2007.dat", f.doBajtow());
    uruchom();
    EXPECT_EQ(w<QAbstractItemView>("lista")->font().pointSize(), 15);
    menu("Archiwa1");
    EXPECT_EQ(etykieta("Label1"), "Archiwa");
    // Opening the archive on a tree without one creates it with one zero record, an archive
    // counter at 2, and ledgers whose names have an empty identifier.
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_ar.dat"), QByteArray(819, '\0'));
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_ar.dat"), licznik(2));
    EXPECT_EQ(drzewo.bajty("\\KOSZTY\\_konsumpcja_vat.dat"), QByteArray(76500, '\0'));
    EXPECT_FALSE(w<QPushButton>("SpeedButton7")->isEnabled());
    // The archive view does not use the stored list font.
    EXPECT_NE(w<QAbstractItemView>("lista")->font().pointSize(), 15);
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();

    // An archived stay with a surname shows its costs but cannot be checked out again.
    bazaZ({QByteArray(819, '\0'), pobyt("17", "4", "Nowak")}, "\\DANE\\umowy_ar.dat");
    menu("Archiwa1");
    wybierzLinie(1);
    okno->Timer2Timer();
    EXPECT_TRUE(w<QFrame>("Panel3")->isVisibleTo(okno.get()));
    EXPECT_FALSE(w<QPushButton>("SpeedButton22")->isVisibleTo(okno.get()));
    dialogi.tak();
    kliknij("SpeedButton5");
    // Saving in the archive rewrites the record in place and adds no record.
    EXPECT_EQ(rekordyBazy("\\DANE\\umowy_ar.dat").size(), 2);

    menu("Bazaapartamentw1");
    EXPECT_EQ(etykieta("Label1"), "Baza apartamentów");
    EXPECT_TRUE(w<QPushButton>("SpeedButton7")->isEnabled());
    // Back in the base, adding is enabled again and the list font returns.
    EXPECT_EQ(w<QAbstractItemView>("lista")->font().pointSize(), 15);
}

TEST_F(OknoBazy, FiltrSzukanieISortowaniePolskichNazwisk)
{
    QList<QByteArray> rekordy;
    // Identifiers are 1 to 10 in this order; VIP goes to Nowakowa (3) and the first Nowak (8).
    const QStringList nazwiska = {"", "Żak", "Nowakowa", "Łuk", "abc", "Adam", "Zych", "Nowak", "Nowak", "Nowak"};
    for (int i = 0; i < nazwiska.size(); ++i)
        rekordy << pobyt(QString::number(i + 1), QString::number(i + 1), nazwiska[i], {}, {},
                         i == 2 || i == 7 ? "VIP" : "");
    bazaZ(rekordy);
    uruchom();

    kliknij("SpeedButton6");
    pole("nazwisko_s")->setText("owa");
    pole("uwaga1_s")->setText("VIP");
    kliknij("BitBtn10");
    ASSERT_EQ(linie().size(), 2);
    EXPECT_EQ(linie()[1].mid(100).trimmed(), "8");
    wybierzLinie(1);
    // biezacyIndeks gives the record's index in the base, 7 for identifier 8.
    EXPECT_EQ(okno->przegladarka()->biezacyIndeks(), 7);
    okno->Timer1Timer();
    EXPECT_EQ(etykieta("Label8"), "umowy w/g klucza");
    kliknij("BitBtn11");

    pole("coszukac")->setText("Nowak");
    // Each search goes to the next surname containing the text: first Nowakowa, then identifier 8.
    kliknij("SpeedButton1");
    EXPECT_EQ(pole("nazwisko")->text(), "Nowakowa");
    kliknij("SpeedButton1");
    EXPECT_EQ(etykieta("Label12"), "8");

    menu("s1");
    dialogi.tak();
    kliknij("SpeedButton3");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Sortować dane w/g pola Personalia ?");
    QStringList kolejnosc;
    for (const QByteArray &r : rekordyBazy())
        kolejnosc << tekst(r, RekordPobytu::Id);
    // Empty surname first, case and Polish letters by the Polish order, Nowak at 10 before 8 before 9.
    EXPECT_EQ(kolejnosc, QStringList({"1", "5", "6", "4", "10", "8", "9", "3", "7", "2"}));
    // The sorted base is rewritten and the form shows its first record, the one with the empty
    // surname.
    EXPECT_EQ(pole("nazwisko")->text(), "");
    EXPECT_EQ(etykieta("Label9"), " 10 poz");
}

TEST_F(OknoBazy, KlawiaturaWLiscieWczytujeWpisLiniiIUsuwaZaznaczony)
{
    // Arrows, Page Up/Down, Home/End and a typed letter load the line they move to, as a click does;
    // "Usuń z listy" then deletes that entry. View 3 lines start with the apartment.
    bazaZ({pobyt("1", "10", "Adamski"), pobyt("2", "11", "Kowalczyk"), pobyt("3", "12", QStringLiteral("Wiśniewski")),
           pobyt("4", "20", QStringLiteral("Zając"))});
    uruchom();
    okno->show();
    QAbstractItemView *lista = w<QAbstractItemView>("lista");
    lista->setFocus();
    const std::pair<Qt::Key, QString> kroki[] = {
        {Qt::Key_Down, "Kowalczyk"}, {Qt::Key_End, QStringLiteral("Zając")}, {Qt::Key_Home, "Adamski"},
        {Qt::Key_PageDown, QStringLiteral("Zając")}, {Qt::Key_Up, QStringLiteral("Wiśniewski")},
        {Qt::Key_PageUp, "Adamski"}, {Qt::Key_2, QStringLiteral("Zając")}, // type-ahead: "20 Zając"
    };
    for (const auto &[klawisz, nazwisko] : kroki) {
        QTest::keyClick(lista, klawisz);
        EXPECT_EQ(pole("nazwisko")->text(), nazwisko) << QKeySequence(klawisz).toString().toStdString();
    }
    // Typing 2 moved to the line starting with apartment 20, identifier 4.
    EXPECT_EQ(etykieta("Label12"), "4");
    // Up loads Wiśniewski, so the delete removes identifier 3.
    QTest::keyClick(lista, Qt::Key_Up);
    dialogi.tak();
    kliknij("SpeedButton4");
    EXPECT_EQ(rekordyBazy(), QList<QByteArray>({pobyt("1", "10", "Adamski"), pobyt("2", "11", "Kowalczyk"),
                                                pobyt("4", "20", QStringLiteral("Zając"))}));
}

TEST_F(OknoBazy, ZapisIWymeldowanieBezZaznaczonejLiniiNicNieRobia)
{
    // After a filter that matched nothing the form is empty, but the current record index still names
    // the entry shown last: neither "Zapisz" nor "Wymeldowanie" may write over it.
    bazaZ({pobyt("1", "10", "Adamski"), pobyt("2", "11", "Kowalczyk", "Jan")});
    uruchom();
    wybierzLinie(1);
    const QByteArray przed = drzewo.bajty("\\DANE\\umowy_n.dat");
    kliknij("SpeedButton6");
    pole("nazwisko_s")->setText("xyz");
    kliknij("BitBtn10");
    ASSERT_TRUE(linie().isEmpty());
    pole("nazwisko")->setText("Ktoś");
    kliknij("SpeedButton5");
    okno->SpeedButton22Click();
    const QString brak = QStringLiteral("informacja: Na liście nie zaznaczono żadnego wpisu.");
    // Each action shows the same message and asks nothing, so no answer is queued.
    EXPECT_EQ(dialogi.pokazane, QStringList({brak, brak}));
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n.dat"), przed);
    EXPECT_FALSE(drzewo.istnieje("\\DANE\\umowy_ar.dat"));
    EXPECT_EQ(pole("nazwisko")->text(), QStringLiteral("Ktoś"));
}
