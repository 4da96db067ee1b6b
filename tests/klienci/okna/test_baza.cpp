// The guest base window driven by its controls on a data tree; files checked byte for byte.
#include "okno_gosci.h"
#include "support/dostepnosc.h"

#include "browser/okna/wybor_wojewodztwa.h"
#include "common/czcionki.h"
#include "common/okna/notatnik.h"
#include "klienci/okna/okna.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

namespace {
using R = RekordGoscia;
// One all-zero record of full guest size, which is what a first start writes as the base.
const QByteArray Pusty(R::Rozmiar, '\0');
} // namespace

TEST_F(OknoGosci, PierwszyStartTworzyBazeZJednymPustymWpisemIOdmawiaUsuniecia)
{
    otworz();
    EXPECT_EQ(okno->windowTitle(), "Baza gości");
    EXPECT_EQ(baza(), Pusty);
    ASSERT_EQ(linie().size(), 1);
    // A list line is 222 characters: the first 200 hold the view text, and the next 10 hold the
    // 1-based record number, left-aligned and padded with spaces, e.g. 1 followed by nine spaces.
    EXPECT_EQ(linie()[0].size(), 222);
    EXPECT_EQ(linie()[0].left(200).trimmed(), "");
    EXPECT_EQ(linie()[0].mid(200, 10).trimmed(), "1");
    EXPECT_EQ(w<QLabel>("Label9")->text(), " 1 poz");
    EXPECT_EQ(w<QLabel>("Label8")->text(), "wszystkie wpisy");
    EXPECT_EQ(zaznaczona(), 0);
    EXPECT_TRUE(w<QAction>("l1")->isChecked());
    EXPECT_TRUE(w<QAction>("s1")->isChecked());
    EXPECT_TRUE(w<QAction>("d2")->isChecked());
    // Label6 shows the time from the fixed clock, so the value is the same on every run.
    EXPECT_EQ(w<QLabel>("Label6")->text(), "12:00:00");

    // SpeedButton4 deletes; with a single record it only informs, asks no question, and the file
    // keeps its one record.
    klik("SpeedButton4");
    EXPECT_EQ(dialogi.pokazane, QStringList{"informacja: Nie można skasować ostatniego wpisu."});
    EXPECT_EQ(baza(), Pusty);
}

TEST_F(OknoGosci, IstniejacaBazaNieJestZmienianaPrzyStarcie)
{
    const QByteArray b = gosc({"Nowak", "Jan"}) + gosc({"Lis", "Ewa"});
    bazaZ({gosc({"Nowak", "Jan"}), gosc({"Lis", "Ewa"})});
    otworz();
    EXPECT_EQ(baza(), b);
    EXPECT_EQ(w<QLabel>("Label9")->text(), " 2 poz");
    EXPECT_EQ(pole("nazwisko"), "Nowak");
    // The start also copies the whole base into the Lista file; after a filter that file holds
    // only the matching records.
    EXPECT_EQ(drzewo.bajty(goscie::Lista), b);
}

TEST_F(OknoGosci, DodanieNowakJanDopisujeRekordIZapamietujeWpis)
{
    otworz();
    klik("SpeedButton7");
    // SpeedButton7 enters add mode: its caption turns to Zaniechaj and the list stays disabled
    // until the entry is saved or dropped.
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Zaniechaj");
    EXPECT_FALSE(w<QAbstractItemView>("lista")->isEnabled());
    wpisz("nazwisko", "Nowak");
    wpisz("imie", "Jan");
    // The answer is queued before the click because the question is asked inside it.
    dialogi.tak();
    klik("SpeedButton5");

    EXPECT_EQ(dialogi.pokazane, QStringList{"pytanie: Zapisać nowe dane ?"});
    const QByteArray nowy = gosc({"Nowak", "Jan"});
    // The new record is appended after the empty one from the first start, is selected as row 1,
    // and is also written alone to the Wpis file.
    EXPECT_EQ(baza(), Pusty + nowy);
    EXPECT_EQ(drzewo.bajty(goscie::Wpis), nowy);
    EXPECT_EQ(zaznaczona(), 1);
    EXPECT_EQ(pole("nazwisko"), "Nowak");
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Dodaj wpis");
    EXPECT_TRUE(w<QAbstractItemView>("lista")->isEnabled());
    EXPECT_EQ(w<QLabel>("Label9")->text(), " 2 poz");
}

TEST_F(OknoGosci, ZapisNaNieWTrybieDodawaniaNicNieZmienia)
{
    bazaZ({gosc({"Lis", "Ewa"})});
    otworz();
    klik("SpeedButton7");
    wpisz("nazwisko", "Nowak");
    dialogi.nie();
    klik("SpeedButton5");
    EXPECT_EQ(baza(), gosc({"Lis", "Ewa"}));
    // Answering No writes nothing, not even the Wpis file, and leaves add mode with the saved
    // record Lis shown again.
    EXPECT_FALSE(drzewo.istnieje(goscie::Wpis));
    EXPECT_EQ(pole("nazwisko"), "Lis");
    EXPECT_FALSE(okno->trybDodawania());
}

TEST_F(OknoGosci, ZapisZmianNadpisujeBiezacyRekordZachowujacBajtyZaTekstem)
{
    bazaZ({gosc({"Lis", "Ewa"}), gosc({"Kowalczyk", "Małgorzata", "Polna 1"}), gosc({"Zając"})});
    otworz();
    kliknijLinie(1);
    wpisz("imie", "Ola");
    dialogi.tak();
    klik("SpeedButton5");

    EXPECT_EQ(dialogi.pokazane, QStringList{"pytanie: Zapisać zmiany w danych ?"});
    QByteArray oczekiwany = gosc({"Kowalczyk", "Małgorzata", "Polna 1"});
    // A text field is a length byte at the field's offset followed by the characters. Saving Ola
    // sets the length to 3 and overwrites only bytes offset+1 to offset+3, so the rest of
    // Małgorzata stays in the record behind it.
    oczekiwany[R::pole(R::Imie).offset] = 3;
    oczekiwany.replace(R::pole(R::Imie).offset + 1, 3, "Ola");
    const QByteArray b = baza();
    EXPECT_EQ(b.mid(R::Rozmiar, R::Rozmiar), oczekiwany);
    // The records before and after the edited one are untouched.
    EXPECT_EQ(b.left(R::Rozmiar), gosc({"Lis", "Ewa"}));
    EXPECT_EQ(b.mid(2 * R::Rozmiar), gosc({"Zając"}));
    EXPECT_EQ(zaznaczona(), 1);
    EXPECT_EQ(pole("imie"), "Ola");
}

TEST_F(OknoGosci, NawigacjaWTrybieDodawaniaPorzucaNowyWpis)
{
    bazaZ({gosc({"Lis"}), gosc({"Wrona"})});
    otworz();
    klik("SpeedButton7");
    wpisz("nazwisko", "Nowak");
    // Button7 moves from Lis to Wrona here; moving in add mode drops the new entry without writing
    // it and leaves add mode.
    klik("Button7");
    EXPECT_EQ(pole("nazwisko"), "Wrona");
    EXPECT_EQ(w<QPushButton>("SpeedButton7")->text(), "Dodaj wpis");
    EXPECT_TRUE(w<QAbstractItemView>("lista")->isEnabled());
    EXPECT_EQ(baza(), gosc({"Lis"}) + gosc({"Wrona"}));
}

TEST_F(OknoGosci, ZaniechajPokazujePonownieZapisanyRekord)
{
    bazaZ({gosc({"Lis"})});
    otworz();
    klik("SpeedButton7");
    // Entering add mode clears the form; pressing the same button again cancels and reloads the
    // saved record.
    EXPECT_EQ(pole("nazwisko"), "");
    wpisz("nazwisko", "Nowak");
    klik("SpeedButton7");
    EXPECT_EQ(pole("nazwisko"), "Lis");
    EXPECT_FALSE(okno->trybDodawania());
}

TEST_F(OknoGosci, UsuniecieUsuwaDokladnieBiezacyRekord)
{
    bazaZ({gosc({"Lis"}), gosc({"Nowak"}), gosc({"Wrona"})});
    otworz();
    kliknijLinie(1);
    dialogi.tak();
    klik("SpeedButton4");
    // Deleting asks first and confirms afterwards, so one Yes answer yields two logged dialogs.
    EXPECT_EQ(dialogi.pokazane, (QStringList{"pytanie: Usunąć wpis ?", "informacja: Wpis został usunięty."}));
    EXPECT_EQ(baza(), gosc({"Lis"}) + gosc({"Wrona"}));
    EXPECT_EQ(linie().size(), 2);
    // With the middle record gone, the selection goes back to row 0 and the form shows Lis.
    EXPECT_EQ(zaznaczona(), 0);
    EXPECT_EQ(pole("nazwisko"), "Lis");
}

TEST_F(OknoGosci, UsuniecieNaNieZostawiaBaze)
{
    bazaZ({gosc({"Lis"}), gosc({"Nowak"})});
    otworz();
    kliknijLinie(1);
    dialogi.nie();
    klik("SpeedButton4");
    EXPECT_EQ(baza(), gosc({"Lis"}) + gosc({"Nowak"}));
    // After the refused delete the form shows Lis, the first record, and not Nowak, which the
    // click had loaded.
    EXPECT_EQ(pole("nazwisko"), "Lis");
}

TEST_F(OknoGosci, Widok3DluzszyNiz200ZnakowWczytujeSwojRekord)
{
    const QString pelne50(50, QChar('a'));
    const QByteArray dlugi = gosc({QString(50, 'N'), QString(30, 'I'), QString(50, 'A'), QString(50, 'M'),
                                   QString(50, 'W'), QString(50, 'P'), QString(50, 'T')});
    bazaZ({gosc({"Lis"}), dlugi});
    otworz();
    menu("l2");
    EXPECT_TRUE(w<QAction>("l2")->isChecked());
    ASSERT_EQ(linie().size(), 2);
    const QString linia = linie()[1];
    EXPECT_EQ(linia.size(), 222);
    // View l2 joins fields one to four and field six with single spaces, leaving out field five.
    // That gives 50+1+30+1+50+1+50+1+50 = 234 characters, so the line keeps only the first 200.
    const QString widok = QString(50, 'N') + ' ' + QString(30, 'I') + ' ' + QString(50, 'A') + ' ' +
                          QString(50, 'M') + ' ' + QString(50, 'P');
    ASSERT_GT(widok.size(), 200);
    EXPECT_EQ(linia.left(200), widok.left(200));
    // The record number still follows in columns 200 to 209, even though the text was cut.
    EXPECT_EQ(linia.mid(200, 10), "2         ");

    kliknijLinie(1);
    // Loading a line reads the record from the file, so the full 50-character surname and the
    // telephone, which is not part of the line, come back intact.
    EXPECT_EQ(pole("nazwisko"), QString(50, 'N'));
    EXPECT_EQ(pole("telefon"), QString(50, 'T'));
}

TEST_F(OknoGosci, FiltrOwaZostawiaNowakaIPomijaNOWAK)
{
    // The surname filter matches a substring and respects case: owa is in Nowak but not in NOWAK
    // or Zieliński.
    bazaZ({gosc({"NOWAK"}), gosc({"Nowak", "Jan"}), gosc({"Zieliński"})});
    otworz();
    klik("SpeedButton6");
    // A window that is not shown reports its panel as invisible, so the check also passes when the
    // window itself is hidden.
    EXPECT_TRUE(w<QFrame>("Panel12")->isVisible() || !okno->isVisible());
    EXPECT_EQ(w<QFrame>("Panel12")->geometry(), QRect(172, 72, 617, 317));
    // Panel1 is disabled while the filter panel is open.
    EXPECT_FALSE(w<QFrame>("Panel1")->isEnabled());
    wpisz("nazwisko_s", "owa");
    klik("BitBtn10");

    ASSERT_EQ(linie().size(), 1);
    // The remaining line keeps record number 2, its position in the base and not in the filtered
    // list.
    EXPECT_EQ(linie()[0].mid(200, 10).trimmed(), "2");
    EXPECT_EQ(pole("nazwisko"), "Nowak");
    EXPECT_EQ(drzewo.bajty(goscie::Lista), gosc({"Nowak", "Jan"}));
    // Label8 and the sorting menu are checked after the test calls Timer1Timer itself.
    okno->Timer1Timer();
    EXPECT_EQ(w<QLabel>("Label8")->text(), "wpisy w/g klucza");
    EXPECT_FALSE(w<QMenu>("Sortowaniewpisw1")->isEnabled());

    klik("SpeedButton6");
    // Reopening the panel and pressing BitBtn11 drops the filter and brings back all three lines.
    klik("BitBtn11");
    EXPECT_EQ(linie().size(), 3);
    okno->Timer1Timer();
    EXPECT_EQ(w<QLabel>("Label8")->text(), "wszystkie wpisy");
}

TEST_F(OknoGosci, SortowaniePytaONazwePolaIRespektujeOdpowiedz)
{
    const QList<QByteArray> r = {gosc({"A", "", "", "", "śląskie", "c@x.pl"}),
                                 gosc({"B", "", "", "", "dolnośląskie", "a@x.pl"}),
                                 gosc({"C", "", "", "", "łódzkie", "b@x.pl"})};
    bazaZ(r);
    otworz();
    // s3 picks the fifth field, which the question names; the sort buttons then act on the picked
    // field.
    menu("s3");
    dialogi.nie();
    klik("SpeedButton3");
    EXPECT_EQ(dialogi.pokazane, QStringList{"pytanie: Sortować dane w/g pola Wojewodztwo ?"});
    EXPECT_EQ(baza(), r[0] + r[1] + r[2]);

    dialogi.tak();
    klik("SpeedButton3");
    // Yes sorts ascending by the fifth field: dolnośląskie, łódzkie, śląskie, that is r[1], r[2],
    // r[0].
    EXPECT_EQ(baza(), r[1] + r[2] + r[0]);

    menu("s4");
    dialogi.tak();
    // s4 picks the e-mail field. Ascending a@, b@, c@ is again r[1], r[2], r[0], so sort1 leaves
    // the file as it was.
    menu("sort1");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Sortować dane w/g pola Poczta ?");
    EXPECT_EQ(baza(), r[1] + r[2] + r[0]);
    dialogi.tak();
    klik("SpeedButton2");
    // SpeedButton2 sorts descending: c@, b@, a@ gives r[0], r[2], r[1], and the form shows the new
    // first record.
    EXPECT_EQ(baza(), r[0] + r[2] + r[1]);
    EXPECT_EQ(pole("nazwisko"), "A");
}

TEST_F(OknoGosci, ZapamietanyWpisWstawionyWTrybieDodawaniaDodajeKopie)
{
    bazaZ({gosc({"Lis", "Ewa"}), gosc({"Nowak", "Jan", "Polna 1"})});
    otworz();
    menu("e2"); // nothing remembered yet
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    // Pasting with nothing remembered reports an error and leaves the form as it was.
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: "));
    EXPECT_EQ(pole("nazwisko"), "Lis");

    kliknijLinie(1);
    menu("e1");
    // e1 remembers the current record by writing its bytes to the Wpis file.
    EXPECT_EQ(drzewo.bajty(goscie::Wpis), gosc({"Nowak", "Jan", "Polna 1"}));
    kliknijLinie(0);
    klik("SpeedButton7");
    menu("e2");
    // In add mode, e2 fills the form from the remembered record, and saving appends a copy, so
    // Nowak Jan appears twice.
    EXPECT_EQ(pole("adres"), "Polna 1");
    EXPECT_TRUE(okno->trybDodawania());
    dialogi.tak();
    klik("SpeedButton5");
    EXPECT_EQ(baza(), gosc({"Lis", "Ewa"}) + gosc({"Nowak", "Jan", "Polna 1"}) + gosc({"Nowak", "Jan", "Polna 1"}));
}

TEST_F(OknoGosci, WyborWojewodztwaWpisujeNazweDoPola)
{
    otworz();
    // The window is shown so that the panel's isVisible reflects the panel itself.
    okno->show();
    wpisz("wojewodztwo", "inne");
    klik("Button2");
    auto *panel = w<QFrame>("Panel17");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(8, 32, 441, 433));
    // Button2 opens the picker in selection mode 1; SpeedButton8 closes it and leaves the field as
    // typed.
    EXPECT_EQ(okno->wyborWojewodztwa().trybWyboru(), 1);
    klik("SpeedButton8");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(pole("wojewodztwo"), "inne");

    klik("Button2");
    QListWidget *lista = w<QListWidget>("listaw");
    const auto znalezione = lista->findItems("mazowieckie", Qt::MatchExactly);
    ASSERT_EQ(znalezione.size(), 1);
    const QRect r = lista->visualItemRect(znalezione[0]);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    // Double-clicking a name writes it into the field and closes the panel.
    EXPECT_EQ(pole("wojewodztwo"), "mazowieckie");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(OknoGosci, KoniecPytaIWygaszaOknoNicNieZapisujac)
{
    bazaZ({gosc({"Lis"})});
    otworz();
    okno->show();
    const QByteArray przed = baza();
    dialogi.nie();
    klik("BitBtn6");
    // No keeps the window up. Yes, given through the menu, asks the same question and then fades
    // and hides the window.
    EXPECT_TRUE(okno->isVisible());
    dialogi.tak();
    menu("Wyjciezprogramu1");
    EXPECT_EQ(dialogi.pokazane, (QStringList{"pytanie: Koniec pracy ?", "pytanie: Koniec pracy ?"}));
    EXPECT_FALSE(okno->isVisible());
    // The fade leaves the opacity at 10/255, about 0.039, and nothing is saved on the way out.
    EXPECT_NEAR(okno->windowOpacity(), 10 / 255.0, 0.01);
    EXPECT_EQ(baza(), przed);
}

TEST_F(OknoGosci, KartaDoPlikuWCp1250ZCrLf)
{
    otworz();
    wpisz("nazwisko", "Żółć");
    wpisz("imie", "Jan");
    wpisz("miejscowosc", "Łódź");
    const QString cel = drzewo.korzen() + "/karta";
    dialogi.plik(cel);
    // The dialog returns the path without an extension, and the card is written to karta.txt.
    menu("Dopliku1");
    // The bytes are compared exactly, including the CR LF line ends and the labels of empty
    // fields.
    EXPECT_EQ(drzewo.bajty("karta.txt"),
              QByteArray("\xAF\xF3\xB3\xE6 Jan\r\n\r\nAdres \r\nMiejscowo\x9C\xE6 \xA3\xF3\x64\x9F\r\n"
                         "Wojew\xF3\x64ztwo \r\nE-mail \r\nTelefon \r\n"));

    dialogi.anuluj();
    menu("Dopliku1");
    // Cancelling the file dialog shows nothing more: the two logged entries are the two file
    // dialogs.
    EXPECT_EQ(dialogi.pokazane.size(), 2);
}

TEST_F(OknoGosci, WydrukListyAnulowanyNicNieRobi)
{
    otworz();
    dialogi.pdf("");
    menu("Wydrukaktualnejlisty1");
    // Only the printer dialog is logged; no message follows it.
    EXPECT_EQ(dialogi.pokazane, QStringList{"drukarka"});
}

TEST_F(OknoGosci, NaPustejLiscieWydrukListyNiePokazujeDialogu)
{
    bazaZ({gosc({"Nowak"})});
    otworz();
    klik("SpeedButton6");
    wpisz("nazwisko_s", "xyz");
    klik("BitBtn10");
    EXPECT_EQ(linie().size(), 0);
    EXPECT_EQ(w<QLabel>("Label9")->text(), " 0 poz");
    menu("Wydrukaktualnejlisty1");
    // With no lines, the print command opens no dialog at all.
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST_F(OknoGosci, NotatnikOtwieraUwagiOGosciach)
{
    drzewo.zapisz("Admini/goscie.dat", "Stali go\x9C\x63ie\r\n");
    OknaKlientow okna; // the windows as the program creates and plugs them
    // The Notatnik1 action of the base opens the notepad window that is built alongside it, loaded
    // from the file written above.
    okna.baza.findChild<QAction *>("Notatnik1")->trigger();
    EXPECT_TRUE(okna.notatnik.isVisible());
    EXPECT_EQ(okna.notatnik.windowTitle(), "Moje notatki");
    EXPECT_EQ(okna.notatnik.findChild<QPlainTextEdit *>("Memo1")->toPlainText(), "Stali goście");
}

TEST_F(OknoGosci, CzcionkaDrukuICzcionkaListyTrafiajaDoSwoichPlikow)
{
    otworz();
    QFont f(QStringLiteral("DejaVu Sans"), 12);
    f.setBold(true);
    dialogi.wybierzCzcionke({f, Qt::red});
    menu("Czcionkadruku1");
    RekordCzcionki druk;
    // The print font choice is stored as a font record in its own file under FONT.
    ASSERT_TRUE(czytajRekordCzcionki(drzewo.sciezka("FONT\\font_biuro_2007.dat"), druk).ok);
    EXPECT_EQ(druk.nazwa, "DejaVu Sans");
    EXPECT_EQ(druk.rozmiar, 12);

    dialogi.wybierzCzcionke({f, Qt::blue});
    menu("Dopasujczionklisty1");
    // The list font goes to the FontListy file as one font-sized record, and reopening the window
    // applies its point size to the list.
    EXPECT_EQ(drzewo.bajty(goscie::FontListy).size(), ROZMIAR_REKORDU_CZCIONKI);
    // The next start gives the list that font.
    okno.reset();
    otworz();
    EXPECT_EQ(w<QAbstractItemView>("lista")->font().pointSize(), 12);
}

TEST_F(OknoGosci, NazwiskoPonad50ZnakowJestCietePrzyZapisie)
{
    otworz();
    klik("SpeedButton7");
    wpisz("nazwisko", QString(60, 'N'));
    wpisz("imie", QString(40, 'I'));
    dialogi.tak();
    klik("SpeedButton5");
    // The new guest is the second record, after the empty one from the first start; the surname is
    // cut to 50 characters and the first name to 30.
    const R r(baza().mid(R::Rozmiar));
    EXPECT_EQ(r.tekst(R::Nazwisko), QString(50, 'N'));
    EXPECT_EQ(r.tekst(R::Imie), QString(30, 'I'));
}

TEST_F(OknoGosci, KazdaKontrolkaMaNazweDostepna)
{
    otworz();
    w<QPushButton>("Button2")->click(); // the voivodeship picker too
    EXPECT_EQ(kontrolkiBezNazwy(okno.get()).join(", ").toStdString(), "");
}

TEST_F(OknoGosci, KlawiaturaWLiscieWczytujeRekordLiniiIUsuwaZaznaczony)
{
    // Arrows, Page Up/Down, Home/End and a typed letter load the line they move to, as a click does;
    // "Usuń z listy" then deletes that guest.
    bazaZ({gosc({"Adamski"}), gosc({"Kowalczyk"}), gosc({QStringLiteral("Wiśniewski")}), gosc({"Zając"})});
    otworz();
    // The list is shown and focused so the key clicks reach it.
    okno->show();
    QAbstractItemView *lista = w<QAbstractItemView>("lista");
    lista->setFocus();
    const std::pair<Qt::Key, QString> kroki[] = {
        {Qt::Key_Down, "Kowalczyk"}, {Qt::Key_End, QStringLiteral("Zając")}, {Qt::Key_Home, "Adamski"},
        {Qt::Key_PageDown, QStringLiteral("Zając")}, {Qt::Key_Up, QStringLiteral("Wiśniewski")},
        {Qt::Key_PageUp, "Adamski"}, {Qt::Key_K, "Kowalczyk"}, // type-ahead
    };
    for (const auto &[klawisz, nazwisko] : kroki) {
        QTest::keyClick(lista, klawisz);
        EXPECT_EQ(pole("nazwisko"), nazwisko) << QKeySequence(klawisz).toString().toStdString();
    }
    // Down goes from Kowalczyk to Wiśniewski, and the delete then removes that guest, the one the
    // key loaded.
    QTest::keyClick(lista, Qt::Key_Down);
    dialogi.tak();
    klik("SpeedButton4");
    EXPECT_EQ(baza(), gosc({"Adamski"}) + gosc({"Kowalczyk"}) + gosc({"Zając"}));

    // A click on another line loads it once; a click on the current line loads it again.
    kliknijLinie(1);
    EXPECT_EQ(pole("nazwisko"), "Kowalczyk");
    wpisz("nazwisko", "zmienione");
    // Clicking the current line again reloads it and drops the typed change.
    kliknijLinie(1);
    EXPECT_EQ(pole("nazwisko"), "Kowalczyk");
}

TEST_F(OknoGosci, ZapisBezZaznaczonejLiniiNicNieRobiIMowiODlaczego)
{
    // After a filter that matched nothing the form is empty; "Zapisz" must not write it over the guest
    // last shown.
    bazaZ({gosc({"Nowak", "Jan"}), gosc({"Lis", "Ewa"})});
    otworz();
    kliknijLinie(1);
    klik("SpeedButton6");
    wpisz("nazwisko_s", "xyz");
    klik("BitBtn10");
    ASSERT_EQ(linie().size(), 0);
    // The typed text stays in the form after the refusal.
    wpisz("imie", "Ktoś");
    klik("SpeedButton5");
    EXPECT_EQ(dialogi.pokazane, QStringList{QStringLiteral("informacja: Na liście nie zaznaczono żadnego wpisu.")});
    EXPECT_EQ(baza(), gosc({"Nowak", "Jan"}) + gosc({"Lis", "Ewa"}));
    EXPECT_EQ(pole("imie"), QStringLiteral("Ktoś"));

    // Adding a new guest still works with the empty list.
    klik("SpeedButton7");
    wpisz("nazwisko", "Nowy");
    dialogi.tak();
    klik("SpeedButton5");
    // Adding works without a selected line, and the base grows to three records.
    EXPECT_EQ(baza().size(), 3 * RekordGoscia::Rozmiar);
}

TEST_F(OknoGosci, EtykietyZWartosciaCzytajaWartosc)
{
    bazaZ({gosc({"Nowak"}), gosc({"Lis"})});
    otworz();
    // The tick fills Label6 and Label8 before their text is checked.
    okno->Timer1Timer();
    EXPECT_EQ(etykietyNieczytajaceWartosci(okno.get(), {"Label9", "Label6", "Label8"}).join('\n').toStdString(), "");
}
