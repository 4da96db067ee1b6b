// Cash document window Tkp_f and its files: numbering, saved documents, fixed texts, the timer's
// arithmetic and the key rules of the grid.
#include "common/pole.h"
#include "lokatio/dokument_kasowy.h"
#include "lokatio/okna/wkp.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QFile>
#include "common/sesja.h"

#include <gtest/gtest.h>

namespace {

// Returns an empty string for a cell with no item, so reading an unfilled cell does not
// dereference null.
QString komorka(QTableWidget *t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }
// The item must already exist. The text goes straight onto the item, so no editor opens and no
// cell change takes place.
void wpiszKomorke(QTableWidget *t, int r, int c, const QString &s) { t->item(r, c)->setText(s); }

template <class T> T *kontrolka(QWidget &okno, const char *nazwa)
{
    // A missing child is recorded as a non-fatal failure naming the control, and the null pointer
    // is still returned to the caller.
    T *w = okno.findChild<T *>(QString::fromLatin1(nazwa));
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}

// A KP window opened on a fresh data tree, as the main window opens it.
struct OknoKp : ::testing::Test {
    // Members are built in declaration order, so the data tree exists before the session receives
    // its root.
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    // The clock is built before the window, whose date edit the opening test expects to read
    // 05-03-2008.
    StalyZegar zegar;
    Tkp_f okno{sesja};
    QTableWidget *tabela = nullptr;

    void SetUp() override
    {
        // The kind is set before FormCreate because FormCreate with no kind prepares no numbering
        // files, as OknoKpStart shows.
        okno.ustawRodzaj(kasa::KP);
        okno.FormCreate();
        // Fetched after FormCreate. Every cell read and write in these tests goes through this
        // pointer.
        tabela = okno.tabela();
    }
    QLineEdit *edit(const char *nazwa) { return kontrolka<QLineEdit>(okno, nazwa); }
    QPushButton *przycisk(const char *nazwa) { return kontrolka<QPushButton>(okno, nazwa); }
};

} // namespace

// ---- Files -------------------------------------------------------------------------------------

TEST(NumeracjaKasowa, NowyPlikTrzymaJedynkeIPusteRozszerzenie)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    // sciezkaNumeracji only builds the path. utworzGdyBrak writes the file, here with an empty
    // extension.
    const QString s = kasa::sciezkaNumeracji(drzewo.korzen(), kasa::KP);
    ASSERT_TRUE(kasa::plikNumeracji(s).utworzGdyBrak({}));
    // The 15 bytes are a 4-byte number at offset 0 and a 10-character field with its length byte
    // at offset 4 (4 + 1 + 10). A fresh file holds number 1, low byte first, and a zero-length
    // extension.
    QByteArray oczekiwane(15, '\0');
    oczekiwane[0] = 1;
    EXPECT_EQ(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), oczekiwane);
    EXPECT_TRUE(s.endsWith("Dokumenty/nrkp.dat")) << s.toStdString(); // the existing directory's spelling
}

TEST(NumeracjaKasowa, WzietyNumerPrzesuwaPlikOJedenZachowujacRozszerzenie)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    const QString s = kasa::sciezkaNumeracji(drzewo.korzen(), kasa::KW);
    // The file starts at 41 with extension "2008". wezNumer must hand out 41 and leave 42 behind,
    // with the extension untouched.
    kasa::Numeracja n{41, QStringLiteral("2008")};
    drzewo.zapisz("\\DOKUMENTY\\nrkw.dat", n.doBajtow());
    kasa::Numeracja wziety;
    ASSERT_TRUE(kasa::wezNumer(s, wziety));
    EXPECT_EQ(wziety.numer, 41);
    EXPECT_EQ(wziety.rozszerzenie, "2008");
    const QByteArray b = drzewo.bajty("\\DOKUMENTY\\nrkw.dat");
    ASSERT_EQ(b.size(), 15);
    EXPECT_EQ(czytajInt(b, 0), 42);
    EXPECT_EQ(czytajPole(b, 4, 10), "2008");
}

TEST(NumeracjaKasowa, KrotkiPlikToBladINicNieJestZuzyte)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    // Seven bytes are fewer than the 15 of a numbering record, so wezNumer has to fail.
    drzewo.zapisz("\\DOKUMENTY\\nrkp.dat", QByteArray(7, '\x05'));
    // Preset to 99 so the test can tell that a failed call leaves the output untouched.
    kasa::Numeracja wziety{99, {}};
    EXPECT_FALSE(kasa::wezNumer(kasa::sciezkaNumeracji(drzewo.korzen(), kasa::KP), wziety));
    EXPECT_EQ(wziety.numer, 99);
    EXPECT_EQ(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), QByteArray(7, '\x05'));
}

TEST(DokumentKpw, UkladRekorduIObciecieDo200Znakow)
{
    kasa::Tabela t;
    t.tytuly[0] = QStringLiteral("Zaliczka ł");
    // 250 characters, 50 more than a field holds, to exercise the cut to 200.
    t.tytuly[9] = QString(250, u'x');
    t.kwoty[0] = QStringLiteral("  123.45");
    t.kwoty[9] = QStringLiteral("    1.00");
    // Each field takes 201 bytes: a length byte, then 200 characters. Title i sits at 201*i and
    // amount i at 2010 + 201*i, so title 9 starts at 1809, amount 9 at 3819, and twenty fields
    // make 4020.
    const QByteArray b = kasa::doBajtow(t);
    ASSERT_EQ(b.size(), 4020);
    EXPECT_EQ(czytajPole(b, 0, 200), QStringLiteral("Zaliczka ł"));
    // The length byte of title 9 reads 200, not 250, after the cut.
    EXPECT_EQ(quint8(b[1809]), 200);
    EXPECT_EQ(czytajPole(b, 2010, 200), "  123.45");
    EXPECT_EQ(czytajPole(b, 3819, 200), "    1.00");
    kasa::Tabela z = kasa::tabelaZBajtow(b);
    EXPECT_EQ(z.tytuly[9], QString(200, u'x'));
    // Restoring the long title before comparing shows that the cut was the only loss in the round
    // trip.
    z.tytuly[9] = t.tytuly[9];
    EXPECT_EQ(z, t);
}

TEST(KwotyDokumentu, WyrownanieZostawiaZeraINiekwoty)
{
    // Amounts are right-aligned to eight characters with two decimals, so "12.5" becomes "
    // 12.50". A wider value such as 123456.79 keeps its nine characters. Empty text, zeros as
    // typed and anything that is not a number come back unchanged.
    const std::pair<QString, QString> przypadki[] = {
        {"12.5", "   12.50"}, {"1234.5", " 1234.50"}, {"  7", "    7.00"}, {"123456.789", "123456.79"},
        {"", ""},             {"0", "0"},             {"0.00", "0.00"},   {"abc", "abc"},
        {"12..5", "12..5"},   {"1.250.00", "1.250.00"}, // not a number: 0, left as it is
    };
    for (const auto &[przed, po] : przypadki)
        EXPECT_EQ(kasa::wyrownaj(przed), po) << przed.toStdString();
    // The cash variant differs: empty or unparsable text becomes "    0.00" instead of staying as
    // typed.
    EXPECT_EQ(kasa::wyrownajGotowke(""), "    0.00");
    EXPECT_EQ(kasa::wyrownajGotowke("12..5"), "    0.00");
    // Unparsable entries count as zero in the sum: 10.00 + 0 + 2.5 = 12.5.
    EXPECT_DOUBLE_EQ(kasa::suma({"   10.00", "12..5", "2.5"}), 12.5);
}

// ---- Window ------------------------------------------------------------------------------------

TEST_F(OknoKp, OtwarcieUstawiaRodzajNumeracjeIDateAleNieNumer)
{
    EXPECT_EQ(okno.windowTitle(), "Dokument Kp");
    EXPECT_EQ(kontrolka<QLabel>(okno, "Label8")->text(), "Od kogo");
    EXPECT_EQ(kontrolka<QLabel>(okno, "Panel1Caption")->text(), "Dowód wpłaty");
    // Opening a KP creates only the KP numbering file; the KW file appears once a KW is opened
    // below.
    EXPECT_TRUE(drzewo.istnieje("\\DOKUMENTY\\nrkp.dat"));
    EXPECT_FALSE(drzewo.istnieje("\\DOKUMENTY\\nrkw.dat"));
    EXPECT_EQ(edit("data")->text(), "05-03-2008");
    // The number edit stays empty on opening; the print tests show it filled only after a print.
    EXPECT_TRUE(edit("numerkp")->text().isEmpty());
    EXPECT_TRUE(kontrolka<QRadioButton>(okno, "k1")->isChecked());
    // The timer enables SpeedButton15 only while the number edit holds text. It is disabled here
    // with the edit empty and enabled after "7" is typed.
    okno.Timer1Timer();
    EXPECT_FALSE(przycisk("SpeedButton15")->isEnabled());
    edit("numerkp")->setText("7");
    okno.Timer1Timer();
    EXPECT_TRUE(przycisk("SpeedButton15")->isEnabled());

    // Calling FormCreate again on the same window switches it to a KW. The title, labels and
    // numbering file follow the new kind.
    okno.ustawRodzaj(kasa::KW);
    kontrolka<QRadioButton>(okno, "k2")->setChecked(true);
    okno.FormCreate();
    EXPECT_EQ(okno.windowTitle(), "Dokument Kw");
    EXPECT_EQ(kontrolka<QLabel>(okno, "Label8")->text(), "Komu");
    EXPECT_EQ(kontrolka<QLabel>(okno, "Panel1Caption")->text(), "Dowód wypłaty");
    EXPECT_TRUE(drzewo.istnieje("\\DOKUMENTY\\nrkw.dat"));
    EXPECT_TRUE(kontrolka<QRadioButton>(okno, "k1")->isChecked()) << "Czarny at every opening";
    EXPECT_EQ(edit("numerkp")->text(), "7") << "the number edit keeps what was there";
}

TEST(OknoKpStart, RodzajNieustawionyKonczyPrzygotowanieBezPlikow)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    Tkp_f okno{sesja}; // created at program start: kind 0
    // With kind 0, FormCreate still succeeds and resolves the data root, but it touches neither
    // numbering file.
    ASSERT_TRUE(okno.FormCreate());
    EXPECT_FALSE(drzewo.istnieje("\\DOKUMENTY\\nrkp.dat"));
    EXPECT_FALSE(drzewo.istnieje("\\DOKUMENTY\\nrkw.dat"));
    EXPECT_TRUE(drzewo.istnieje("\\Admini\\siec.dat")); // the data root was resolved
}

TEST_F(OknoKp, ZegarLiczyRazemIReszte)
{
    // 10 + 20.5 sums to 30.50, shown right-aligned as "   30.50".
    wpiszKomorke(tabela, 0, 1, "10");
    wpiszKomorke(tabela, 1, 1, "20.5");
    okno.Timer1Timer();
    EXPECT_EQ(edit("razem")->text(), "   30.50");
    EXPECT_TRUE(edit("reszta")->text().isEmpty()) << "empty cash leaves the change";

    edit("gotowka")->setText("50");
    // gotowkaKeyPress formats the cash field to "   50.00". The next tick then computes 50.00 -
    // 30.50 = 19.50.
    okno.gotowkaKeyPress();
    EXPECT_EQ(edit("gotowka")->text(), "   50.00");
    okno.Timer1Timer();
    EXPECT_EQ(edit("reszta")->text(), "   19.50");

    // The change is recomputed without reformatting the cash: 20 - 30.50 gives "  -10.50", still
    // eight characters wide.
    edit("gotowka")->setText("20");
    okno.Timer1Timer();
    EXPECT_EQ(edit("reszta")->text(), "  -10.50");

    edit("gotowka")->clear();
    // Leaving an empty cash field puts "    0.00" into it, following the wyrownajGotowke rule.
    okno.gotowkaExit();
    EXPECT_EQ(edit("gotowka")->text(), "    0.00");
}

TEST_F(OknoKp, ZmianaKomorkiWyrownujeKwotyWJednymTakcie)
{
    wpiszKomorke(tabela, 0, 1, "12.5");
    wpiszKomorke(tabela, 1, 1, "0");
    wpiszKomorke(tabela, 2, 1, "0.00");
    // The first tick only notes the current cell. Amounts are normalised on a later tick that
    // finds the current cell has moved.
    okno.Timer1Timer();
    EXPECT_EQ(komorka(tabela, 0, 1), "12.5") << "no cell change yet";
    tabela->setCurrentCell(3, 1);
    okno.Timer1Timer();
    EXPECT_EQ(komorka(tabela, 0, 1), "   12.50");
    // Zeros stay as typed, just as wyrownaj leaves them.
    EXPECT_EQ(komorka(tabela, 1, 1), "0");
    EXPECT_EQ(komorka(tabela, 2, 1), "0.00");
}

namespace {
// Sends press and release straight to the widget, then processes events. An editor opened by the
// key therefore exists and holds focus before the next key is sent.
void nacisnij(QWidget *cel, Qt::Key klawisz, const QString &tekst)
{
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(cel, &e);
    QKeyEvent p(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(cel, &p);
    QApplication::processEvents();
}
void pisz(QTableWidget *t, const QString &tekst)
{
    for (const QChar c : tekst) {
        // The first character opens the cell editor, which takes focus, so each later character
        // goes to whichever widget has focus. The table is used only when no widget has focus.
        QWidget *cel = QApplication::focusWidget() ? QApplication::focusWidget() : t;
        nacisnij(cel, Qt::Key_unknown, QString(c));
    }
}
} // namespace

TEST_F(OknoKp, KlawiszeKolumnyKwotIKolumnyTytulow)
{
    okno.show();
    QApplication::setActiveWindow(&okno);
    tabela->setFocus();
    tabela->setCurrentCell(0, 1);
    QApplication::processEvents();
    // Trace: "12" is accepted and "," becomes the decimal point, then "5" is accepted. "a", "b"
    // and ";" are refused, and "." and "," are refused because a point is already there, leaving
    // "12.5".
    pisz(tabela, "12,5ab;.,");
    QWidget *edytor = QApplication::focusWidget();
    auto *pole = qobject_cast<QLineEdit *>(edytor);
    ASSERT_NE(pole, nullptr) << "the cell editor is open";
    EXPECT_EQ(pole->text(), "12.5") << "no second point";
    pole->insert("7x"); // what pasting does: refused when it makes no number
    EXPECT_EQ(pole->text(), "12.5");
    // The timer must see the amount cell as current before the move. Otherwise the next tick finds
    // no cell change and does not normalise.
    okno.Timer1Timer(); // the timer sees the amount cell current
    tabela->setCurrentCell(0, 0); // leaving the cell commits it
    // Committing alone does not format: the text stays "12.5" until the timer's next tick.
    EXPECT_EQ(komorka(tabela, 0, 1), "12.5");
    okno.Timer1Timer();
    EXPECT_EQ(komorka(tabela, 0, 1), "   12.50");

    tabela->setFocus();
    // Typed into row 0, column 0, which became current above.
    pisz(tabela, "Kawa, 2x");
    tabela->setCurrentCell(1, 0);
    EXPECT_EQ(komorka(tabela, 0, 0), "Kawa, 2x") << "the title column takes any character";

    // Enter: the cash field takes the amount format and the amounts are normalised.
    tabela->setFocus();
    tabela->setCurrentCell(2, 1);
    pisz(tabela, "3");
    // Enter normalises the pending "3" to "    3.00" and also formats the empty cash field.
    nacisnij(QApplication::focusWidget(), Qt::Key_Return, "\r");
    EXPECT_EQ(komorka(tabela, 2, 1), "    3.00");
    EXPECT_EQ(edit("gotowka")->text(), "    0.00");
}

TEST_F(OknoKp, ZapisWyczyszczenieIOdczytDokumentu)
{
    // Amounts run from 0.00 to 13.50 in steps of 1.5, each formatted by formatKwoty.
    for (int i = 0; i < 10; ++i) {
        wpiszKomorke(tabela, i, 0, QStringLiteral("Pozycja %1 ż").arg(i + 1));
        wpiszKomorke(tabela, i, 1, kasa::formatKwoty(i * 1.5));
    }
    // Row 4's title gets 230 characters, 30 over a field's 200, to show that the save cuts only
    // the file and not the cell.
    wpiszKomorke(tabela, 4, 0, QString(230, u'a'));
    const kasa::Tabela przed = okno.komorki();
    SkryptDialogow skrypt;
    const QString plik = drzewo.sciezka("\\Dokumenty\\zaliczka"); // no extension typed
    // Two scripted answers. The save dialog gets the name without extension, and the file lands as
    // zaliczka.kpw; the open dialog then gets the full name.
    skrypt.plik(plik).plik(plik + ".kpw");
    okno.SpeedButton3Click();
    EXPECT_EQ(drzewo.bajty("\\Dokumenty\\zaliczka.kpw").size(), 4020);
    EXPECT_EQ(komorka(tabela, 4, 0), QString(230, u'a')) << "the cell keeps its long text";

    // SpeedButton14 empties every title and amount, so the load below must restore them all.
    okno.SpeedButton14Click();
    EXPECT_EQ(okno.komorki(), kasa::Tabela{});
    okno.SpeedButton4Click();
    kasa::Tabela oczekiwana = przed;
    oczekiwana.tytuly[4] = QString(200, u'a');
    EXPECT_EQ(okno.komorki(), oczekiwana);
    // After the dialogs, the working directory is back at the window's data root.
    EXPECT_EQ(QDir::currentPath(), QDir(okno.korzen()).absolutePath());
    EXPECT_TRUE(skrypt.wszystkieZuzyte());
}

TEST_F(OknoKp, KrotkiLubBrakujacyDokumentNieZmieniaTabeli)
{
    wpiszKomorke(tabela, 0, 0, "Zostaje");
    // 4019 bytes, one short of the 4020-byte record.
    drzewo.zapisz("\\Dokumenty\\krotki.kpw", QByteArray(4019, '\0'));
    SkryptDialogow skrypt;
    // Three scripted answers for three clicks: the short file, a missing file and a cancel.
    skrypt.plik(drzewo.sciezka("\\Dokumenty\\krotki.kpw")).plik(drzewo.sciezka("\\Dokumenty\\brak.kpw")).anuluj();
    okno.SpeedButton4Click();
    // pokazane records each dialog shown: first the file dialog, then the error message for the
    // short file.
    ASSERT_EQ(skrypt.pokazane.size(), 2);
    EXPECT_TRUE(skrypt.pokazane[1].startsWith("blad: ")) << skrypt.pokazane[1].toStdString();
    okno.SpeedButton4Click(); // a name that does not exist
    okno.SpeedButton4Click(); // cancelled
    // Two more file dialogs make four in total, so neither the missing file nor the cancel adds a
    // message.
    EXPECT_EQ(skrypt.pokazane.size(), 4);
    EXPECT_EQ(komorka(tabela, 0, 0), "Zostaje");
}

TEST_F(OknoKp, StaleTresciPosortowaneWybierane)
{
    // Entries are separated by CR LF and stored unsorted, with mixed case.
    drzewo.zapisz("\\DOKUMENTY\\kptresc.dat", QByteArray("zwrot kaucji\r\nOp\xb3" "ata klimatyczna\r\nakonto\r\n"));
    tabela->setCurrentCell(3, 1);
    okno.SpeedButton6Click();
    auto *lista = kontrolka<QListWidget>(okno, "lista");
    ASSERT_FALSE(lista->isHidden());
    QStringList pozycje;
    for (int i = 0; i < lista->count(); ++i)
        pozycje << lista->item(i)->text();
    // The list is sorted without regard to case, so "akonto" comes before "Opłata klimatyczna".
    EXPECT_EQ(pozycje, (QStringList{"akonto", "Opłata klimatyczna", "zwrot kaucji"}));
    lista->setCurrentRow(1);
    // The chosen text goes into the title column of the current row (row 3), even though the
    // amount column was current.
    okno.listaDblClick();
    EXPECT_TRUE(lista->isHidden());
    EXPECT_EQ(komorka(tabela, 3, 0), "Opłata klimatyczna");

    okno.SpeedButton6Click();
    // Escape closes the list and leaves the cell as it was.
    nacisnij(lista, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_TRUE(lista->isHidden());
    EXPECT_EQ(komorka(tabela, 3, 0), "Opłata klimatyczna");

    okno.ustawRodzaj(kasa::KW); // only kptresc.dat exists
    okno.FormCreate();
    // For a KW with no text file of its own, the button shows no list.
    okno.SpeedButton6Click();
    EXPECT_TRUE(lista->isHidden());
}

TEST_F(OknoKp, EdytorBlokowWstawiaLubZaniechuje)
{
    okno.ustawWystawce({"Pensjonat", "ul. Leśna 1", "Zakopane", "NIP 1"});
    // SpeedButton7 opens Panel2 for the issuer, filled from wystawca. SpeedButton9 stores the
    // edits and hides the panel.
    okno.SpeedButton7Click();
    auto *panel = kontrolka<QWidget>(okno, "Panel2");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->geometry(), QRect(96, 56, 413, 273));
    EXPECT_EQ(kontrolka<QLabel>(okno, "Label21")->text(), "Kto");
    EXPECT_EQ(edit("pole2")->text(), "ul. Leśna 1");
    edit("pole2")->setText("ul. Górska 2");
    okno.SpeedButton9Click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(okno.wystawca()[1], "ul. Górska 2");

    // SpeedButton8 opens the same panel for the contractor under another caption. SpeedButton10
    // drops the edits, so the first contractor line stays empty.
    okno.SpeedButton8Click();
    EXPECT_EQ(kontrolka<QLabel>(okno, "Label21")->text(), "Komu/Od kogo");
    edit("pole1")->setText("Ktoś");
    okno.SpeedButton10Click();
    EXPECT_TRUE(okno.kontrahent()[0].isEmpty());
    okno.SpeedButton8Click();
    edit("pole1")->setText("Jan Kowalski");
    okno.SpeedButton9Click();
    EXPECT_EQ(okno.kontrahent()[0], "Jan Kowalski");
    // Editing the contractor leaves the issuer as it was.
    EXPECT_EQ(okno.wystawca()[0], "Pensjonat");
}

TEST_F(OknoKp, PrzyciskiPomocnicze)
{
    SkryptDialogow skrypt;
    // Collects in zapis the paths of the programs the window launches.
    ZapisUruchomien uruchomienia;
    {
        // The desktop's calculator from the search path; with none there, nothing starts.
        QTemporaryDir katalog;
        const QByteArray path = qgetenv("PATH");
        // PATH points at an empty directory, so no calculator is found and nothing is launched.
        qputenv("PATH", katalog.path().toLocal8Bit());
        okno.SpeedButton2Click();
        EXPECT_TRUE(uruchomienia.zapis.isEmpty());
        QFile kcalc(katalog.path() + "/kcalc");
        ASSERT_TRUE(kcalc.open(QIODevice::WriteOnly));
        // The owner execute bit makes the empty file count as a program on the search path.
        kcalc.setPermissions(kcalc.permissions() | QFileDevice::ExeOwner);
        okno.SpeedButton2Click();
        qputenv("PATH", path);
        EXPECT_EQ(uruchomienia.zapis, QStringList{katalog.path() + "/kcalc"});
        uruchomienia.zapis.clear();
    }

    const QByteArray numeracja = drzewo.bajty("\\DOKUMENTY\\nrkp.dat");
    edit("numerkp")->setText("50");
    // This session lacks the boss level, so the button only shows the permission message and the
    // numbering file keeps its bytes.
    okno.SpeedButton15Click();
    EXPECT_EQ(skrypt.pokazane, QStringList{"informacja: Nie masz uprawnień do tej operacji. Jest ona dostępna "
                                           "jedynie z poziomu Szefa."});
    EXPECT_EQ(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), numeracja);

    QString plik, tytul;
    // The editor request is caught from the edytorTresci signal, which carries the text file's
    // path and the dialog title.
    QObject::connect(&okno, &Tkp_f::edytorTresci, [&](const QString &p, const QString &t) { plik = p, tytul = t; });
    okno.SpeedButton5Click();
    EXPECT_EQ(plik, "\\DOKUMENTY\\kptresc.dat");
    EXPECT_EQ(tytul, "Edytor stałej treści");

    // SpeedButton11 shows the help panel at a fixed geometry, and SpeedButton12 hides it.
    okno.SpeedButton11Click();
    auto *pomoc = kontrolka<QWidget>(okno, "Panel3");
    EXPECT_FALSE(pomoc->isHidden());
    EXPECT_EQ(pomoc->geometry(), QRect(8, 8, 613, 293));
    okno.SpeedButton12Click();
    EXPECT_TRUE(pomoc->isHidden());

    okno.show();
    // Closing the window both hides and disables it.
    okno.SpeedButton1Click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(okno.isEnabled());
}

TEST_F(OknoKp, KazdaKontrolkaMaNazweDostepnaIMiesciSieWOknie)
{
    okno.show();
    for (QWidget *w : okno.findChildren<QWidget *>()) {
        // Controls without a name, and Qt's internal qt_ children, are skipped.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        // A label is spoken by its text unless it has a name of its own (labels that show a value keep none).
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->text().isEmpty()) {
                EXPECT_FALSE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name).isEmpty())
                    << w->objectName().toStdString();
            }
        } else {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
        // Only direct children are checked against the 629 x 515 area.
        if (w->parentWidget() == &okno) {
            EXPECT_TRUE(QRect(0, 0, 629, 515).contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    okno.ustawWystawce({"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "NIP 736-000-11-22"});
    okno.ustawKontrahenta({"Jan Kowalski", "ul. Polna 7", "Kraków", ""});
    // When LOKATIO_ZRZUTY names a directory, a picture of the filled window is saved there as
    // tkp_f.png.
    if (const QByteArray d = qgetenv("LOKATIO_ZRZUTY"); !d.isEmpty())
        okno.grab().save(QString::fromLocal8Bit(d) + "/tkp_f.png");
}
