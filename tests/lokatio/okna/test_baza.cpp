// The main window: start-up, the stay form, the timers, print settings and the end of the program.
#include "okno_bazy.h"

#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace {
QByteArray ustawienie(const QByteArray &tekst)
{
    // A 61-byte setting: a length byte, the text, then zero padding; ustawienie("35") is 02 '3'
    // '5' followed by 58 zeros.
    QByteArray b(61, '\0');
    b[0] = char(tekst.size());
    b.replace(1, tekst.size(), tekst);
    return b;
}
} // namespace

TEST_F(OknoBazy, PierwszyStartWPustymDrzewie)
{
    uruchom();
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();

    // An empty tree gets one 819-byte stay whose identifier field is a length byte 1 and the text
    // "1"; the list copy is the same.
    QByteArray baza(819, '\0');
    baza[0] = 1;
    baza[1] = '1';
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n.dat"), baza);
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n_lista.dat"), baza);
    // Identifier 1 went to that first stay, so the counter stands at 2.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(2));
    EXPECT_EQ(drzewo.bajty("\\Admini\\noclegi_vat.dat"), ustawienie("22.00"));
    EXPECT_EQ(drzewo.bajty("\\Admini\\wiersze.dat"), ustawienie("35"));
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\druk.dat"), QByteArray(1, '\1'));
    EXPECT_EQ(drzewo.bajty("\\Admini\\historia.dat"), QByteArray(79, '\0'));
    EXPECT_EQ(drzewo.bajty("\\DANE\\formyplatnosci.dat"), doCp1250("Gotówka\r\nPrzelew\r\nKarta\r\n"));
    EXPECT_EQ(drzewo.bajty("skrzyniak_config.dat").size(), 10452);
    EXPECT_FALSE(drzewo.istnieje("\\DANE\\umowy_ar.dat"));
    // Six ledgers, each 76500 zero bytes, are made for the first stay's identifier.
    for (const char *s : {"konsumpcja", "transport", "konferencja", "internet", "kawa", "inne"})
        EXPECT_EQ(drzewo.bajty(QStringLiteral("\\KOSZTY\\1_%1_vat.dat").arg(s)), QByteArray(76500, '\0')) << s;

    ASSERT_EQ(linie().size(), 1);
    // A list line is 120 characters, with the identifier from column 100 on.
    EXPECT_EQ(linie()[0], QStringLiteral("  ") + QString(98, ' ') + "1" + QString(19, ' '));
    EXPECT_EQ(etykieta("Label9"), " 1 poz");
    EXPECT_EQ(etykieta("Label12"), "1");
    EXPECT_EQ(etykieta("Label1"), "Baza apartamentów");
    EXPECT_EQ(etykieta("Label28"), "Druk PL");
    EXPECT_TRUE(w<QAction>("dr1")->isChecked());
    EXPECT_TRUE(w<QAction>("l2")->isChecked());
    EXPECT_TRUE(w<QAction>("s2")->isChecked());
    EXPECT_TRUE(w<QAction>("d2")->isChecked());
    EXPECT_EQ(okno->windowTitle(), "Lokatio v 1.14");
    EXPECT_EQ(okno->centralWidget()->size(), QSize(994, 648));
    EXPECT_EQ(okno->minimumSize(), okno->maximumSize());
    EXPECT_FALSE(okno->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(okno->menu("Baza1")->menuAction()->isEnabled());
    QStringList formy;
    for (int i = 0; i < w<QComboBox>("formaplatnosci")->count(); ++i)
        formy << w<QComboBox>("formaplatnosci")->itemText(i);
    // The combo lists the forms sorted, not in the file's order.
    EXPECT_EQ(formy, QStringList({"Gotówka", "Karta", "Przelew"}));

    okno->show();
    // The real timers run once the window is shown; the fixed clock gives the time shown in
    // Label6.
    QTest::qWait(250); // both 100 ms timers run on their own
    EXPECT_EQ(etykieta("Label8"), "wszystkie umowy");
    EXPECT_EQ(etykieta("Label6"), "12:00:00");
    EXPECT_TRUE(w<QPlainTextEdit>("Memo1")->isVisible());
    EXPECT_TRUE(w<QPlainTextEdit>("Memo1")->toPlainText().startsWith("Aktualnie apartament jest wolny.\n\nAby"));
    EXPECT_FALSE(w<QFrame>("Panel3")->isVisible());
    EXPECT_FALSE(w<QPushButton>("SpeedButton12")->isVisible());
    EXPECT_FALSE(w<QPushButton>("SpeedButton22")->isVisible());

    // A surname typed into the free entry brings the cost area within 100 ms; deleting it hides it again.
    pole("nazwisko")->setText("Nowak");
    QTest::qWait(150);
    EXPECT_FALSE(w<QPlainTextEdit>("Memo1")->isVisible());
    EXPECT_TRUE(w<QFrame>("Panel3")->isVisible());
    for (const char *b : {"SpeedButton12", "SpeedButton11", "SpeedButton14", "SpeedButton10", "SpeedButton15",
                          "SpeedButton16", "SpeedButton13", "SpeedButton22"})
        EXPECT_TRUE(w<QPushButton>(b)->isVisible()) << b;
    pole("nazwisko")->clear();
    QTest::qWait(150);
    EXPECT_TRUE(w<QPlainTextEdit>("Memo1")->isVisible());
    EXPECT_FALSE(w<QPushButton>("SpeedButton13")->isVisible());
}

TEST_F(OknoBazy, DrugiStartNieZmieniaPlikowDomyslnych)
{
    // Stored settings, a changed print mode and a larger counter must all survive start-up
    // untouched.
    drzewo.zapisz("\\Admini\\noclegi_vat.dat", ustawienie("8.00"));
    drzewo.zapisz("\\ADMINI\\druk.dat", QByteArray(1, '\0'));
    drzewo.zapisz("\\ADMINI\\id_n.dat", licznik(40));
    drzewo.zapisz("skrzyniak_config.dat", "zmieniona przez kogoś");
    bazaZ({pobyt("7", "12", "Kowalski"), pobyt("9", "14", "")});
    uruchom();
    // The backup configuration is written again at every start.
    EXPECT_EQ(drzewo.bajty("skrzyniak_config.dat").size(), 10452);
    EXPECT_EQ(drzewo.bajty("\\Admini\\noclegi_vat.dat"), ustawienie("8.00"));
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\id_n.dat"), licznik(40));
    EXPECT_EQ(rekordyBazy().size(), 2);
    EXPECT_EQ(etykieta("Label28"), "Druk bez PL");
    EXPECT_TRUE(w<QAction>("dr2")->isChecked());
    EXPECT_FALSE(w<QAction>("dr1")->isChecked());
    EXPECT_EQ(etykieta("Label12"), "7");
    EXPECT_EQ(pole("nazwisko")->text(), "Kowalski");
    EXPECT_EQ(etykieta("Label9"), " 2 poz");
    // Ledgers are made for the entry shown first, identifier 7, and not for 9.
    EXPECT_TRUE(drzewo.istnieje("\\KOSZTY\\7_inne_vat.dat"));
    EXPECT_FALSE(drzewo.istnieje("\\KOSZTY\\9_inne_vat.dat"));
}

TEST_F(OknoBazy, BrakKataloguDaneDajeKomunikatAOknoDziala)
{
    // Removing Dane before start-up makes FormCreate report an error through the dialog script;
    // the window is still built, with an empty list.
    QDir(drzewo.korzen()).rmdir("Dane");
    uruchom();
    ASSERT_FALSE(dialogi.pokazane.isEmpty());
    EXPECT_TRUE(dialogi.pokazane.first().startsWith("blad: ")) << dialogi.pokazane.first().toStdString();
    EXPECT_EQ(okno->windowTitle(), "Lokatio v 1.14");
    EXPECT_TRUE(linie().isEmpty());
    dialogi.pokazane.clear();
}

TEST_F(OknoBazy, NoceIRazemZWzoruIOstatniejPelnejPary)
{
    uruchom();
    // Before any pair of dates there are no nights: a price typed first totals 0.00.
    pole("cena")->setText("100");
    okno->Timer2Timer();
    // The total keeps the eight-wide, two-decimal form even at zero.
    EXPECT_EQ(pole("razem")->text(), "    0.00");

    struct Przypadek {
        const char *od, *do_, *cena, *ile, *razem;
    };
    // Nights follow the calendar: 2008 is a leap year, so 28 February to 1 March is 2 nights, and
    // in 2007 only 1. Reversed dates give -7 nights and a negative total, and a price that is not
    // a number gives 0.00.
    const Przypadek przypadki[] = {
        {"2007-06-19", "2007-06-26", "100", "7", "  700.00"},
        {"2008-02-28", "2008-03-01", "50", "2", "  100.00"},
        {"2007-02-28", "2007-03-01", "50", "1", "   50.00"},
        {"2007-06-26", "2007-06-19", "10", "-7", "  -70.00"},
        {"2007-06-19", "2007-06-26", "abc", "7", "    0.00"},
    };
    for (const Przypadek &p : przypadki) {
        pole("oddaty")->setText(p.od);
        pole("dodaty")->setText(p.do_);
        pole("cena")->setText(p.cena);
        okno->Timer2Timer();
        EXPECT_EQ(pole("ilenocy")->text(), p.ile) << p.od << " " << p.do_;
        EXPECT_EQ(pole("razem")->text(), p.razem) << p.od << " " << p.do_;
    }
    // Clearing the departure empties the nights, the total goes on from the last complete pair.
    pole("cena")->setText("20");
    pole("dodaty")->clear();
    okno->Timer2Timer();
    EXPECT_EQ(pole("ilenocy")->text(), "");
    // The last complete pair was 7 nights, so 20 × 7 = 140.00.
    EXPECT_EQ(pole("razem")->text(), "  140.00");
    // An empty price leaves the total as it stands.
    pole("cena")->clear();
    okno->Timer2Timer();
    EXPECT_EQ(pole("razem")->text(), "  140.00");
}

TEST_F(OknoBazy, CenaPrzyjmujeCyfryIPrzecinekJakoKropke)
{
    uruchom();
    // Letters are dropped and a comma is taken as a dot, so "1a2,5x" becomes "12.5".
    QTest::keyClicks(pole("cena"), "1a2,5x");
    EXPECT_EQ(pole("cena")->text(), "12.5");
    QTest::keyClick(pole("cena"), Qt::Key_Backspace);
    EXPECT_EQ(pole("cena")->text(), "12.");
    const QString razem = pole("razem")->text(); // follows the price at once
    QTest::keyClicks(pole("razem"), "7,");
    EXPECT_EQ(pole("razem")->text(), razem); // read-only
    QTest::keyClick(pole("cena"), Qt::Key_5);
    // The answer is queued before the click whose confirmation it answers; the saved price is
    // stored and shown eight wide with two decimals.
    dialogi.tak();
    kliknij("SpeedButton5");
    EXPECT_EQ(tekst(rekordyBazy()[0], RekordPobytu::Cena), "   12.50");
    EXPECT_EQ(pole("cena")->text(), "   12.50");
}

TEST_F(OknoBazy, CenaNieBedacaLiczbaToZeroIPoleNiePrzyjmujeDrugiejKropki)
{
    uruchom();
    // Once a dot is in, further dots and commas are refused, so "12..5,3" keeps only the first
    // separator.
    QTest::keyClicks(pole("cena"), "12..5,3");
    EXPECT_EQ(pole("cena")->text(), "12.53");
    pole("cena")->insert("x"); // what pasting does: refused when it makes no number
    // Inserting "0.1" would add a second dot and is refused as well.
    pole("cena")->insert("0.1");
    EXPECT_EQ(pole("cena")->text(), "12.53");
    pole("cena")->setText("1.250.00"); // as another program may have stored it
    // QLineEdit does not validate text set with setText; a text with two dots is not a number, so
    // the saved price is 0.00.
    okno->Timer2Timer();
    dialogi.tak();
    kliknij("SpeedButton5");
    EXPECT_EQ(tekst(rekordyBazy()[0], RekordPobytu::Cena), "    0.00");
}

TEST_F(OknoBazy, PrzyciskiDatyIZegar)
{
    uruchom();
    zegar.chwila = QDateTime(QDate(2008, 3, 6), QTime(0, 0, 5)); // past midnight: the start date stays
    // At five seconds past midnight on the 6th, both date buttons fill 2008-03-05.
    kliknij("Button1");
    kliknij("Button2");
    EXPECT_EQ(pole("oddaty")->text(), "2008-03-05");
    EXPECT_EQ(pole("dodaty")->text(), "2008-03-05");
    okno->Timer1Timer();
    EXPECT_EQ(etykieta("Label6"), "00:00:05");
    // d1 and d2 are exclusive: after d1 the next Timer1 tick shows the date with dashes, and after
    // d2 it shows the time again.
    menu("d1");
    okno->Timer1Timer();
    EXPECT_EQ(etykieta("Label6"), "06-03-2008");
    EXPECT_TRUE(w<QAction>("d1")->isChecked());
    EXPECT_FALSE(w<QAction>("d2")->isChecked());
    menu("d2");
    okno->Timer1Timer();
    EXPECT_EQ(etykieta("Label6"), "00:00:05");
    EXPECT_FALSE(w<QAction>("d1")->isChecked());
}

TEST_F(OknoBazy, KoniecZapisujeHistorieAWyjscieNie)
{
    uruchom();
    okno->show();
    // close() is refused, so only the program's own end actions hide the window.
    EXPECT_FALSE(okno->close()); // no other way out
    EXPECT_TRUE(okno->isVisible());

    // A refused end question leaves the window up and the history file as created.
    dialogi.nie();
    kliknij("BitBtn6");
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(drzewo.bajty("\\Admini\\historia.dat"), QByteArray(79, '\0'));

    dialogi.tak();
    // Exiting from the menu hides the window and leaves the history unwritten, with the opacity
    // faded to about 10 of 255.
    menu("Wyjciezprogramu1");
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(drzewo.bajty("\\Admini\\historia.dat"), QByteArray(79, '\0'));
    EXPECT_NEAR(okno->windowOpacity(), 10 / 255.0, 0.01);

    uruchom();
    dialogi.tak();
    kliknij("BitBtn6");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Koniec pracy ?");
    EXPECT_FALSE(okno->isVisible());
    // Ending with BitBtn6 writes the history: the fixed clock's date as a length byte and text at
    // offset 0, the time at 16 and the identifier shown at 32.
    const QByteArray h = drzewo.bajty("\\Admini\\historia.dat");
    EXPECT_EQ(h.mid(0, 11), QByteArray("\x0a" "05-03-2008"));
    EXPECT_EQ(h.mid(16, 9), QByteArray("\x08" "12:00:00"));
    EXPECT_EQ(h.mid(32, 2), QByteArray("\x01" "1"));
}

TEST_F(OknoBazy, UstawieniaDrukuZMenuEdycja)
{
    uruchom();
    dialogi.anuluj();
    menu("StawkaVatnoclegw1");
    // Cancelling keeps 22.00; the dialog entry carries the title, prompt and current value joined
    // by '|'.
    EXPECT_EQ(dialogi.pokazane.last(), "wprowadz: Vat noclegów|Podaj stawkę|22.00");
    EXPECT_EQ(drzewo.bajty("\\Admini\\noclegi_vat.dat"), ustawienie("22.00"));
    dialogi.tekst(QString(70, '8'));
    menu("StawkaVatnoclegw1");
    // Of the seventy characters typed, only the first 60 are stored, all that fits after the
    // length byte.
    EXPECT_EQ(drzewo.bajty("\\Admini\\noclegi_vat.dat"), ustawienie(QByteArray(60, '8')));
    dialogi.tekst("40");
    menu("Dugostrony1");
    EXPECT_EQ(dialogi.pokazane.last(), "wprowadz: Długość strony|Podaj liczbę wierszy|35");
    EXPECT_EQ(drzewo.bajty("\\Admini\\wiersze.dat"), ustawienie("40"));

    menu("dr2");
    // dr2 stores 0 and dr1 stores 1 in the one-byte mode file.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\druk.dat"), QByteArray(1, '\0'));
    EXPECT_EQ(etykieta("Label28"), "Druk bez PL");
    EXPECT_TRUE(w<QAction>("dr2")->isChecked());
    EXPECT_FALSE(w<QAction>("dr1")->isChecked());
    uruchom(); // the next start shows the stored mode
    EXPECT_EQ(etykieta("Label28"), "Druk bez PL");
    menu("dr1");
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\druk.dat"), QByteArray(1, '\1'));
    EXPECT_EQ(okno->trybDruku(), 1);

    QFont f(QStringLiteral("DejaVu Sans"), 12);
    f.setBold(true);
    dialogi.wybierzCzcionke({f, QColor(0, 0, 128)});
    menu("Czcionkadruku1");
    // The chosen font is kept as a 76-byte record.
    EXPECT_EQ(drzewo.bajty("FONT\\font_biuro_2007.dat").size(), 76);
}

TEST_F(OknoBazy, NazwyDostepneIMnemoniki)
{
    uruchom();
    const QList<QPair<const char *, const char *>> nazwy = {
        {"apartament", "Nr apartamentu"}, {"imie", "Imię"},       {"nazwisko", "Nazwisko"}, {"adres", "Adres"},
        {"miejscowosc", "Miejscowość"},   {"wojewodztwo", "Województwo"}, {"poczta", "E-mail"},
        {"telefon", "Telefon"},           {"oddaty", "Od daty"},   {"dodaty", "Do daty"},   {"ilenocy", "Ile nocy"},
        {"cena", "Cena"},                 {"razem", "Razem"},      {"uwaga1", "Uwagi"},     {"uwaga4", "Uwagi"},
        {"nazwisko_s", "nazwisko"},       {"miejscowosc_s", "miejscowość"}, {"uwaga3_s", "Uwagi"},
    };
    for (const auto &[nazwa, opis] : nazwy)
        EXPECT_EQ(pole(nazwa)->accessibleName(), QString::fromUtf8(opis)) << nazwa;
    for (QLineEdit *e : okno->findChildren<QLineEdit *>()) {
        // The line edit owned by the editable combo is left out; every other line edit and every
        // button must have an accessible name.
        if (e->parent() != w<QComboBox>("formaplatnosci")) {
            EXPECT_FALSE(e->accessibleName().isEmpty()) << e->objectName().toStdString();
        }
    }
    for (QPushButton *b : okno->findChildren<QPushButton *>())
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w<QPushButton>("BitBtn6")->accessibleName(), "Koniec");
    EXPECT_EQ(w<QPushButton>("SpeedButton22")->accessibleName(), "Wymeldowanie");
    EXPECT_EQ(w<QComboBox>("formaplatnosci")->accessibleName(), "Forma płatności");
    EXPECT_EQ(w<QAbstractItemView>("lista")->accessibleName(), "wszystkie umowy");

    // Alt+K is "&Koniec".
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    // The end question is answered no, so the window stays and TearDown finds the answer used.
    dialogi.nie();
    pole("nazwisko")->setFocus();
    QTest::keyClick(okno->windowHandle(), Qt::Key_K, Qt::AltModifier);
    QTest::qWait(300); // a mnemonic presses the button with a short animation
    EXPECT_EQ(dialogi.pokazane.value(0), "pytanie: Koniec pracy ?");
}
