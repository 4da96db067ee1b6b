// The envelope window Tkoperta_f: its first opening on a fresh data root, the defaults and profiles
// through the window, the logo picture, the printout to PDF, and the stay form's "Koperta" and "E-mail".
#include "common/firma.h"
#include "common/okna/okno_pomocnicze.h"
#include "lokatio/koperta_ustawienia.h"
#include "lokatio/okna/baza.h"
#include "common/sesja.h"
#include "lokatio/okna/koperta.h"
#include "lokatio/okna/podlacz_koperte.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A failed open is recorded as a test failure, but the function still returns whatever was read,
// which is empty.
QByteArray plikTestowy(const QString &nazwa)
{
    QFile f(QStringLiteral(KATALOG_DANYCH_TESTOW "/") + nazwa);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa.toStdString();
    return f.readAll();
}

// The window as the program creates it at start on a fresh data tree.
struct OknoKoperty : ::testing::Test {
    // Members are built in declaration order, so the tree, session, dialogs and clock all exist
    // before the window is constructed.
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    SkryptDialogow dialogi;
    StalyZegar zegar;
    Tkoperta_f okno{sesja};

    // FormCreate runs before every test, and it alone writes the defaults files that the first
    // test checks.
    void SetUp() override { okno.FormCreate(); }
    // Every scripted answer queued in a test must be used by its end; the messages shown are
    // printed on failure.
    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()) << dialogi.pokazane.join('\n').toStdString(); }

    // A widget missing under the given name is recorded as a failure, and the null pointer is
    // returned as found.
    template <class T = QLineEdit> T *w(const QString &nazwa) const
    {
        T *x = okno.findChild<T *>(nazwa);
        EXPECT_NE(x, nullptr) << nazwa.toStdString();
        return x;
    }
    QString tekst(const QString &nazwa) const { return w(nazwa)->text(); }
    void wpisz(const QString &nazwa, const QString &t) const { w(nazwa)->setText(t); }
    void kliknij(const QString &nazwa) const { w<QPushButton>(nazwa)->click(); }
    QCheckBox *logo() const { return w<QCheckBox>("logo"); }
    QCheckBox *poziomo() const { return w<QCheckBox>("poziomo"); }
    QRadioButton *rozmiar(int i) const { return w<QRadioButton>(QStringLiteral("RadioButton%1").arg(i)); }
    QString etykieta7() const { return w<QLabel>("Label7")->text(); }
    // A copy of the test logo in the data tree, by its full path.
    QString logoWDrzewie(const QString &nazwa = "logo.jpg") const
    {
        // The logo bytes are written into the data tree, and the full path is returned so the
        // window stores a path it can later reload.
        drzewo.zapisz(nazwa, plikTestowy("logo.jpg"));
        return drzewo.sciezka(nazwa);
    }
    void dolacz(const QString &sciezka)
    {
        // This queues the file the open dialog returns and then presses SpeedButton6, which
        // attaches the picture.
        dialogi.plik(sciezka);
        kliknij("SpeedButton6");
    }
};

} // namespace

TEST_F(OknoKoperty, FirstOpeningOnAFreshDataRoot)
{
    // FormCreate alone has already written both files: the logo file as 243 zero bytes and the
    // defaults as the built-in defaults.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_log_1.dat"), QByteArray(243, '\0'));
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_1.dat"), koperta::Ustalenia::domyslne().doBajtow());
    // After otworz the fields reflect those defaults: size 1, positions 50 to 200 on both axes,
    // and spacing 5.
    ASSERT_TRUE(okno.otworz());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.windowTitle(), "Wydruk kopert");
    EXPECT_TRUE(rozmiar(1)->isChecked());
    const char *lewe[] = {"50", "100", "150", "200"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tekst(QStringLiteral("l%1").arg(i + 1)), lewe[i]);
        EXPECT_EQ(tekst(QStringLiteral("g%1").arg(i + 1)), lewe[i]);
    }
    for (const char *p : {"od", "l_n", "g_n"})
        EXPECT_EQ(tekst(p), "5") << p;
    for (const char *p : {"o1", "nazwa", "l_log", "g_log"})
        EXPECT_TRUE(tekst(p).isEmpty()) << p;
    // The size label reads the left and top fields of the chosen size: size 1 gives 50X50, and
    // size 3 gives 150X150.
    EXPECT_EQ(etykieta7(), "Rozmiar 50X50");
    EXPECT_FALSE(logo()->isEnabled());
    EXPECT_FALSE(logo()->isChecked());
    EXPECT_FALSE(poziomo()->isChecked());
    // The logo path field is read-only, so a path gets in only through the attach dialog.
    EXPECT_TRUE(w<QLineEdit>("nazwa")->isReadOnly());

    rozmiar(3)->click();
    EXPECT_EQ(etykieta7(), "Rozmiar 150X150");

    // The fixed clock makes the timer handler write a known time into Label5.
    okno.Timer1Timer();
    EXPECT_EQ(w<QLabel>("Label5")->text(), "12:00:00");

    // Help panel and the fixed note, word for word.
    EXPECT_FALSE(w<QWidget>("Panel1")->isVisible());
    kliknij("SpeedButton9");
    EXPECT_TRUE(w<QWidget>("Panel1")->isVisible());
    EXPECT_EQ(w<QWidget>("Panel1")->geometry(), QRect(93, 62, 636, 390));
    const QStringList pomoc = w<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
    ASSERT_EQ(pomoc.size(), 16);
    EXPECT_EQ(pomoc[5], QStringLiteral("6.Jeżeli na kopercia chcesz wydrukować logo, odszukaj właściwy obrazek."));
    EXPECT_EQ(pomoc[9], QStringLiteral("10.Po ustaleniu nadawcy, jego parametrów oraz parametrów odbiorcy i definicji "
                                       "dotyczących logo, możesz "));
    EXPECT_EQ(pomoc[10], QStringLiteral("stworzyć włąsny profil podając jego przyjazną nazwę."));
    EXPECT_TRUE(pomoc[13].isEmpty());
    EXPECT_EQ(pomoc[15], QStringLiteral("wierszami."));
    kliknij("SpeedButton8");
    EXPECT_FALSE(w<QWidget>("Panel1")->isVisible());
    EXPECT_EQ(w<QLabel>("Memo2")->text(),
              QStringLiteral("Po zdefiniowanu parametrów nadawcy, odbiorcy oraz logo zapisz definicje \nw postaci profilu "
                             "któremu nadaj przyjazną nazwę. W każdej chwili możesz \ntaki profil wczytać i drukować "
                             "koperty na jego podstawie."));

    // "Koniec" asks; No keeps the window, Yes hides it and saves nothing.
    const QByteArray przed = drzewo.bajty("\\ADMINI\\dane_kop_1.dat");
    wpisz("l1", "77");
    dialogi.nie();
    // SpeedButton1 asks the same question each time it is pressed; No leaves the window open.
    kliknij("SpeedButton1");
    EXPECT_TRUE(okno.isVisible());
    dialogi.tak();
    kliknij("SpeedButton1");
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(dialogi.pokazane, QStringList({"pytanie: Koniec pracy ?", "pytanie: Koniec pracy ?"}));
    // Although l1 was changed to 77 before the window closed, the defaults file is byte for byte
    // unchanged.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_1.dat"), przed);
}

TEST_F(OknoKoperty, SavedSenderLinesComeBackOnlyThroughReadingTheDefaults)
{
    for (int i = 1; i <= 4; ++i)
        wpisz(QStringLiteral("n%1").arg(i), QStringLiteral("Nadawca %1").arg(i));
    // Six digits are typed, but the saved value below is 12345, so this field is stored with at
    // most five characters.
    wpisz("l2", "123456");
    wpisz("od", "6");
    const QString plik = logoWDrzewie();
    dolacz(plik);
    wpisz("l_log", "10");
    // SpeedButton2 saves the defaults and the logo settings, each into its own file.
    kliknij("SpeedButton2");
    // The expected defaults differ from the built-in ones only in the sender, l2 and spacing. The
    // logo file holds the path, a left position of 10 and an empty top.
    koperta::Ustalenia u = koperta::Ustalenia::domyslne();
    u.nadawca = {"Nadawca 1", "Nadawca 2", "Nadawca 3", "Nadawca 4"};
    u.lewe[1] = "12345";
    u.odstep = "6";
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_1.dat"), u.doBajtow());
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_log_1.dat"), (koperta::Logo{plik, "10", ""}.doBajtow()));

    // A new opening shows the sender the caller gave (the company), not the stored one.
    okno.ustawNadawce({"Firma", "", "", ""});
    okno.otworz();
    EXPECT_EQ(tekst("n1"), "Firma");
    EXPECT_EQ(tekst("l2"), "12345");
    EXPECT_EQ(tekst("nazwa"), plik);
    EXPECT_TRUE(logo()->isEnabled());

    rozmiar(2)->click();
    poziomo()->setChecked(true);
    dialogi.nie();
    // SpeedButton12 reloads the defaults only after a Yes; the No here keeps the current sender
    // and size 2.
    kliknij("SpeedButton12");
    EXPECT_EQ(tekst("n1"), "Firma");
    EXPECT_TRUE(rozmiar(2)->isChecked());
    dialogi.tak();
    kliknij("SpeedButton12");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Wczytać ustawienia domyślne ?");
    // Yes brings back the stored sender, resets the size to 1 and clears the horizontal box.
    EXPECT_EQ(tekst("n1"), "Nadawca 1");
    EXPECT_EQ(tekst("n4"), "Nadawca 4");
    EXPECT_TRUE(rozmiar(1)->isChecked());
    EXPECT_FALSE(poziomo()->isChecked());
    EXPECT_EQ(etykieta7(), "Rozmiar 50X50");
    // Reading the defaults leaves the program's current directory at the data root, compared after
    // resolving the path.
    EXPECT_EQ(QDir::currentPath(), QDir(okno.korzen()).canonicalPath());
}

TEST_F(OknoKoperty, DefaultsSavedOnAnotherDeskMeanwhileAreNotOverwritten)
{
    // A second window on the same session stands for another desk. It saves od = 7 after this
    // window has already read the defaults.
    Tkoperta_f drugie(sesja);
    drugie.FormCreate();
    drugie.findChild<QLineEdit *>("od")->setText("7");
    drugie.SpeedButton2Click();

    wpisz("od", "9");
    wpisz("n1", "Moje");
    // The save finds the file changed since this window read it. It then writes nothing, shows one
    // notice and reloads the stored values, so od reads 7.
    okno.SpeedButton2Click();
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("informacja: Ustalenia domyślne zapisano w międzyczasie"));
    EXPECT_EQ(tekst("od"), "7");
    EXPECT_EQ(koperta::Ustalenia::zBajtow(drzewo.bajty("\\ADMINI\\dane_kop_1.dat")).odstep, "7");

    // Now that the window holds what is stored, its save goes through.
    wpisz("od", "9");
    okno.SpeedButton2Click();
    EXPECT_EQ(koperta::Ustalenia::zBajtow(drzewo.bajty("\\ADMINI\\dane_kop_1.dat")).odstep, "9");
}

TEST_F(OknoKoperty, ProfileRestoresEveryFieldAndChoice)
{
    const QString plik = logoWDrzewie();
    wpisz("n1", QStringLiteral("Pensjonat Łąka"));
    wpisz("g4", "210");
    wpisz("g_n", "20");
    dolacz(plik);
    wpisz("l_log", "10");
    wpisz("g_log", "12");
    rozmiar(4)->click();
    logo()->setChecked(true);
    poziomo()->setChecked(true);
    // The name is given without its extension; the window adds .pro.
    dialogi.plik(drzewo.sciezka("\\Koperty\\biuro")); // the extension is added
    kliknij("SpeedButton11");
    const QByteArray zapisany = drzewo.bajty("\\Koperty\\biuro.pro");
    // A complete profile is 726 bytes, and its last three bytes are checked as written. The
    // 700-byte copy further down is rejected.
    ASSERT_EQ(zapisany.size(), 726);
    EXPECT_EQ(zapisany.right(3), QByteArray("\x04\x01\x01"));

    // Calling FormCreate again brings back the opening state, so the load below must restore every
    // field from the profile itself.
    okno.FormCreate(); // a new opening: size 1, boxes off, positions from the defaults
    // n1 is cleared so that restoring it can be seen.
    wpisz("n1", "");
    EXPECT_EQ(tekst("g4"), "200");
    EXPECT_FALSE(logo()->isChecked());
    dialogi.plik(drzewo.sciezka("\\Koperty\\biuro.pro"));
    // SpeedButton10 loads the profile chosen in the file dialog.
    kliknij("SpeedButton10");
    EXPECT_EQ(tekst("n1"), QStringLiteral("Pensjonat Łąka"));
    EXPECT_EQ(tekst("g4"), "210");
    EXPECT_EQ(tekst("g_n"), "20");
    EXPECT_EQ(tekst("nazwa"), plik);
    EXPECT_EQ(tekst("g_log"), "12");
    EXPECT_TRUE(rozmiar(4)->isChecked());
    // Size 4 takes l4 = 200 and g4 = 210 from the profile, giving 200X210.
    EXPECT_EQ(etykieta7(), "Rozmiar 200X210");
    EXPECT_TRUE(logo()->isChecked());
    EXPECT_TRUE(logo()->isEnabled());
    EXPECT_TRUE(poziomo()->isChecked());
    // The loaded logo is prepared for printing at 120 × 60.
    EXPECT_EQ(okno.obrazDruku().size(), QSize(120, 60));

    // Saving over an existing name given without its extension asks first.
    dialogi.plik(drzewo.sciezka("\\Koperty\\biuro")).nie();
    wpisz("n1", "inny");
    kliknij("SpeedButton11");
    EXPECT_TRUE(dialogi.pokazane.last().startsWith("pytanie: Plik "));
    // With No, the profile on disk is unchanged, even though n1 was edited.
    EXPECT_EQ(drzewo.bajty("\\Koperty\\biuro.pro"), zapisany);

    // The picture deleted since: the box stays off and nothing is drawn.
    QFile::remove(plik);
    dialogi.plik(drzewo.sciezka("\\Koperty\\biuro.pro"));
    kliknij("SpeedButton10");
    EXPECT_FALSE(logo()->isEnabled());
    EXPECT_FALSE(logo()->isChecked());
    // With the picture gone, the print data carries no logo.
    EXPECT_TRUE(okno.daneKoperty().logo.isNull());

    // A profile cut short is a file error and changes nothing.
    drzewo.zapisz("\\Koperty\\krotki.pro", zapisany.left(700));
    wpisz("n1", "bez zmian");
    dialogi.plik(drzewo.sciezka("\\Koperty\\krotki.pro"));
    kliknij("SpeedButton10");
    EXPECT_TRUE(dialogi.pokazane.last().startsWith("blad: ")) << dialogi.pokazane.last().toStdString();
    // A rejected profile leaves every field as it was.
    EXPECT_EQ(tekst("n1"), "bez zmian");

    // Cancelled dialogs do nothing.
    dialogi.anuluj().anuluj();
    kliknij("SpeedButton10");
    kliknij("SpeedButton11");
}

TEST_F(OknoKoperty, LogoAttachedDetachedAndRefused)
{
    const QString plik = logoWDrzewie();
    dolacz(plik);
    EXPECT_EQ(tekst("nazwa"), plik);
    EXPECT_TRUE(logo()->isEnabled());
    EXPECT_FALSE(w<QLabel>("Image2")->pixmap().isNull());
    logo()->setChecked(true);
    // With the box ticked, the print data carries the logo at 120 × 60.
    EXPECT_EQ(okno.daneKoperty().logo.size(), QSize(120, 60));

    // Detached: nothing to print, even with the box ticked before.
    kliknij("SpeedButton7");
    EXPECT_TRUE(tekst("nazwa").isEmpty());
    EXPECT_FALSE(logo()->isEnabled());
    EXPECT_TRUE(okno.daneKoperty().logo.isNull());

    // Files that are no good pictures: a clear message, the path kept, the box off.
    const QByteArray jpeg = plikTestowy("logo.jpg");
    QByteArray olbrzym = jpeg;
    // This finds the JPEG baseline start-of-frame marker. After it come a two-byte length and a
    // one-byte precision, so bytes 5–6 hold the height and bytes 7–8 the width, big-endian.
    const qsizetype sof = olbrzym.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    olbrzym[sof + 5] = olbrzym[sof + 7] = char(0x4E); // 20000 x 20000
    olbrzym[sof + 6] = olbrzym[sof + 8] = char(0x20);
    const struct {
        const char *nazwa;
        QByteArray dane;
        const char *powod;
    } zle[] = {{"pusty.jpg", {}, "pusty"},
               {"tekst.jpg", "Ala ma kota", "nie jest obrazkiem JPEG"},
               {"urwany.jpg", jpeg.left(900), "niepełny"},
               {"olbrzym.jpg", olbrzym, "20000 × 20000"}};
    // Each round first attaches the good logo and ticks the box, so the checks prove that a bad
    // file turns both off again.
    for (const auto &z : zle) {
        dolacz(plik);
        logo()->setChecked(true);
        drzewo.zapisz(z.nazwa, z.dane);
        dolacz(drzewo.sciezka(z.nazwa));
        // The refused file's path stays in the field.
        EXPECT_EQ(tekst("nazwa"), drzewo.sciezka(z.nazwa)) << z.nazwa;
        EXPECT_FALSE(logo()->isEnabled()) << z.nazwa;
        EXPECT_FALSE(logo()->isChecked()) << z.nazwa;
        EXPECT_TRUE(okno.obrazDruku().isNull()) << z.nazwa;
        ASSERT_TRUE(dialogi.pokazane.last().startsWith("blad: Nie można wczytać obrazka")) << z.nazwa;
        // Each error message must contain its reason, taken from powod.
        EXPECT_TRUE(dialogi.pokazane.last().contains(QString::fromUtf8(z.powod)))
            << dialogi.pokazane.last().toStdString();
    }
}

TEST_F(OknoKoperty, PrintsTheEnvelopeToPdf)
{
    okno.ustawNadawce({QStringLiteral("Pensjonat „Łąka”"), QStringLiteral("ul. Źródlana 3"),
                       QStringLiteral("34-500 Zakopane"), QStringLiteral("NIP 736-000-11-22")});
    okno.ustawOdbiorce({QStringLiteral("Anna Żółkiewska"), QStringLiteral("Kraków"), QStringLiteral("ul. Długa 5/7"),
                        QStringLiteral("małopolskie")});
    // otworz keeps the sender and receiver given before it.
    ASSERT_TRUE(okno.otworz());
    wpisz("o1", "Pani");
    rozmiar(2)->click();
    wpisz("g_n", "8");
    dolacz(logoWDrzewie());
    wpisz("l_log", "10");
    wpisz("g_log", "60");
    wpisz("l_n", "45");
    logo()->setChecked(true);

    // An empty PDF path cancels the print, and nothing is written.
    dialogi.pdf({}); // cancelled
    kliknij("SpeedButton4");
    const QString pdf = katalogArtefaktow() + "/koperta.pdf";
    // The old file is removed first, so the check below sees only this run's output.
    QFile::remove(pdf);
    dialogi.pdf(pdf);
    kliknij("SpeedButton4");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the PDF signature is checked, not the layout.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST(OtwarcieKoperty, StayFormFillsSenderAndReceiverAndStartsTheMailCompanion)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    ZapisUruchomien uruchomienia;
    Sesja sesja(drzewo.korzen());
    Tbaza_f baza(sesja);
    baza.FormCreate();
    Tkoperta_f koperta(sesja);
    koperta.FormCreate();
    // After this wiring, the stay form's SpeedButton19 opens the envelope and SpeedButton18 starts
    // the mail program, as the checks below show.
    podlaczKoperte(baza, koperta);
    DaneFirmy firma;
    firma.linie = {QStringLiteral("Pensjonat Łąka"), "sp. j.", "Zakopane", "736-000-11-22", "", ""};
    ASSERT_TRUE(plikFirmy(koperta.korzen()).zapisz(firma));

    using P = RekordPobytu;
    baza.findChild<QLineEdit *>("imie")->setText("Jan");
    baza.findChild<QLineEdit *>("nazwisko")->setText("Kowalski");
    baza.findChild<QLineEdit *>("miejscowosc")->setText(QStringLiteral("Łódź"));
    baza.findChild<QLineEdit *>("adres")->setText("ul. Piotrkowska 1");
    baza.findChild<QLineEdit *>("wojewodztwo")->setText(QStringLiteral("łódzkie"));
    // n4 ends up empty although the company's fourth line holds a number, so only the first three
    // company lines become sender lines, replacing the stale one.
    koperta.findChild<QLineEdit *>("n4")->setText("stary");
    baza.findChild<QPushButton *>("SpeedButton19")->click();
    EXPECT_TRUE(koperta.isVisible());
    const auto tekst = [&](const char *n) { return koperta.findChild<QLineEdit *>(n)->text(); };
    EXPECT_EQ(tekst("n1"), QStringLiteral("Pensjonat Łąka"));
    EXPECT_EQ(tekst("n2"), "sp. j.");
    EXPECT_EQ(tekst("n3"), "Zakopane");
    EXPECT_EQ(tekst("n4"), "");
    // Receiver lines start at o2: the joined name, then the town, the address and the region.
    EXPECT_EQ(tekst("o2"), "Jan Kowalski");
    EXPECT_EQ(tekst("o3"), QStringLiteral("Łódź"));
    EXPECT_EQ(tekst("o4"), "ul. Piotrkowska 1");
    EXPECT_EQ(tekst("o5"), QStringLiteral("łódzkie"));
    // Positions come from the defaults.
    EXPECT_EQ(tekst("l1"), "50");

    // E-mail: nothing while the field is empty; the program's current directory is never changed.
    const QString gdzieIndziej = QDir(drzewo.korzen()).filePath("Dane");
    // The current directory is moved away from the root, to show that neither click changes it.
    QDir::setCurrent(gdzieIndziej);
    baza.findChild<QPushButton *>("SpeedButton18")->click();
    // With the mail field empty, no program is started.
    EXPECT_TRUE(uruchomienia.zapis.isEmpty());
    EXPECT_EQ(QDir::currentPath(), QDir(gdzieIndziej).canonicalPath());

    baza.findChild<QLineEdit *>("poczta")->setText("jan.kowalski@example.pl");
    baza.findChild<QPushButton *>("SpeedButton18")->click();
    // The mail program gets the address and then the data root after an @ sign.
    EXPECT_EQ(uruchomienia.zapis,
              QStringList({plikProgramu("listonek") + " jan.kowalski@example.pl @" + koperta.korzen()}));
    EXPECT_EQ(QDir::currentPath(), QDir(gdzieIndziej).canonicalPath()) << "the companion runs there; the program stays";
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();
}
