// The personal data window driven through klienci's menu on a data tree that holds one guest everywhere:
// the places found, the information printed to PDF and exported, erasing after the question (a No changes
// nothing), the retention list and its erasure; and lokatio's way in, by a stay's identifier.
#include "../dane_osobowe_drzewo.h"

#include "klienci/dane_osobowe_argumenty.h"
#include "klienci/okna/dane_osobowe.h"
#include "klienci/okna/okna.h"
#include "browser/okna/przegladarka.h"
#include "support/dostepnosc.h"
#include "support/skrypt_dialogow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace danych_osobowych;
using namespace dane_osobowe;

namespace {
// Each test builds its own windows with OknaKlientow, so the fixture only gives the laid-out tree,
// the dialog script, the clock, and lookups by objectName on a given window.
class OknoDanychOsobowych : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    // A fixed moment keeps the export names predictable: its date and time become their suffix,
    // with the time written as hhmmss.
    StalyZegar zegar{QDateTime(QDate(2026, 12, 17), QTime(14, 5, 9))};
    // Declared after drzewo, so poloz lays out a tree that is already built.
    Uklad uklad = poloz(drzewo);

    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()); }

    // Returns the window that OknaKlientow owns and wires to the base, instead of building a
    // separate one.
    static klienci::Tdane_osobowe_f &okno(OknaKlientow &o) { return o.daneOsobowe; }
    template <class T = QWidget> static T *w(QWidget &okno, const QString &nazwa)
    {
        T *x = okno.findChild<T *>(nazwa);
        EXPECT_NE(x, nullptr) << nazwa.toStdString();
        return x;
    }
    static void klik(QWidget &okno, const QString &nazwa) { w<QPushButton>(okno, nazwa)->click(); }
    static int wiersze(QWidget &okno) { return w<QTreeWidget>(okno, "trafienia")->topLevelItemCount(); }
    static QString opis(QWidget &okno) { return w<QLabel>(okno, "opisWyniku")->text(); }
};
} // namespace

TEST_F(OknoDanychOsobowych, OdGosciaPrzezWydrukIEksportDoUsuniecia)
{
    OknaKlientow o;
    klienci::Tdane_osobowe_f &d = okno(o);
    EXPECT_FALSE(d.isVisible());
    // Jan is the second guest of the list; the menu opens the window on him and looks at once.
    o.baza.przegladarka().zaznacz(1);
    o.baza.przegladarka().listaClick();
    o.baza.findChild<QAction *>("DaneGoscia1")->trigger();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Dane osobowe gości");
    EXPECT_EQ(w<QLineEdit>(d, "nazwisko")->text(), Nazwisko);
    EXPECT_EQ(w<QLineEdit>(d, "imie")->text(), Imie);
    // The search finds 25 places that hold his data across the tree.
    EXPECT_EQ(wiersze(d), 25);
    EXPECT_TRUE(opis(d).startsWith("Dane osoby Grzegżółka Jan: 25 miejsc w ")) << opis(d).toStdString();
    EXPECT_EQ(kontrolkiBezNazwy(&d), QStringList());
    EXPECT_EQ(etykietyNieczytajaceWartosci(&d, {"opisWyniku"}), QStringList());
    // The screenshot is kept as an artifact and is not compared.
    d.grab().save(katalogArtefaktow() + "/dane_osobowe_okno.png");

    // The information, printed through the print dialog into a PDF.
    const QString pdf = katalogArtefaktow() + "/dane_osobowe_informacja.pdf";
    // The old PDF is removed so the text read back comes from this print.
    QFile::remove(pdf);
    dialogi.pdf(pdf);
    klik(d, "DrukujInformacje");
    const QString tekst = tekstPdf(pdf);
    EXPECT_TRUE(tekst.contains("Informacja o przetwarzanych danych osobowych")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("dowód ABC123456"));
    EXPECT_TRUE(tekst.contains("Pensjonat Pod Lipą, ul. Lipowa 1, 34-500 Zakopane, NIP 736-000-00-00"));
    EXPECT_TRUE(tekst.contains("Archiwum pobytów – \\Dane\\umowy_ar.dat, rekord 2"));

    // The exports go into Dokumenty and are places of his data from then on.
    klik(d, "Eksportuj");
    // Both export files are named from the fixed clock and listed one per line in the message.
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Zapisano w folderze Dokumenty:\ndane_osobowe_2026-12-17_140509.csv\n"
                                   "dane_osobowe_2026-12-17_140509.json");
    // The two exports now count as places of his data, so 25 becomes 27.
    EXPECT_EQ(wiersze(d), 27);

    // No: nothing changes. Yes: every file but the copies is rid of him, and the list says so.
    const auto przed = stan(drzewo.korzen());
    dialogi.nie();
    klik(d, "UsunDane");
    EXPECT_TRUE(dialogi.pokazane.last().startsWith("pytanie: Usunąć dane osobowe: Grzegżółka Jan?\n\nZmienione zostaną"))
        << dialogi.pokazane.last().toStdString();
    EXPECT_TRUE(dialogi.pokazane.last().contains("z dnia 2026-11-03 02:30"));
    EXPECT_TRUE(stan(drzewo.korzen()) == przed);
    dialogi.tak();
    klik(d, "UsunDane");
    EXPECT_TRUE(dialogi.pokazane.last().startsWith("informacja: Usunięto dane osobowe: ")) << dialogi.pokazane.last().toStdString();
    EXPECT_EQ(plikiZJanem(drzewo.korzen()), QStringList());
    // After the erase the search finds nothing, and erasing is disabled.
    EXPECT_EQ(wiersze(d), 0);
    EXPECT_EQ(opis(d), "Nie znaleziono danych tej osoby.");
    EXPECT_FALSE(w<QPushButton>(d, "UsunDane")->isEnabled());

    klik(d, "Koniec");
    EXPECT_FALSE(d.isVisible());
}

TEST_F(OknoDanychOsobowych, PrzechowywaniePokazujeIUsuwaDanePoTerminie)
{
    OknaKlientow o;
    klienci::Tdane_osobowe_f &d = okno(o);
    o.baza.findChild<QAction *>("Przechowywanie1")->trigger();
    ASSERT_TRUE(d.isVisible());
    // Retention opens with 5 years in the field and lists at once what is past that term.
    EXPECT_EQ(w<QLineEdit>(d, "lata")->text(), "5");
    EXPECT_TRUE(opis(d).startsWith("Po terminie przechowywania (5 lat): 1 osoba w całości, 1 pojedynczy pobyt; "))
        << opis(d).toStdString();
    // Printing the information is disabled in this view.
    EXPECT_FALSE(w<QPushButton>(d, "DrukujInformacje")->isEnabled());
    d.grab().save(katalogArtefaktow() + "/dane_osobowe_przechowywanie.png");

    // Eight years: Anna's stay of 2020 is kept, nothing is past it.
    w<QLineEdit>(d, "lata")->setText("8");
    klik(d, "ZapiszLata");
    // The years are saved as a length byte of 1 followed by the text 8.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\przechowywanie.dat").left(2), QByteArray("\x01" "8"));
    klik(d, "PokazPoTerminie");
    EXPECT_EQ(opis(d), "Nie ma danych po terminie przechowywania (8 lat).");
    EXPECT_FALSE(w<QPushButton>(d, "UsunPoTerminie")->isEnabled());
    w<QLineEdit>(d, "lata")->setText("0");
    klik(d, "PokazPoTerminie");
    // Zero is outside 1 to 99 and is refused with a message.
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Podaj liczbę lat przechowywania danych od 1 do 99.");

    w<QLineEdit>(d, "lata")->setText("5");
    // With 8 years nothing was past the term; back at 5, the list is shown again before the erase.
    klik(d, "PokazPoTerminie");
    dialogi.tak();
    klik(d, "UsunPoTerminie");
    // The question is the second-to-last dialog, because one more message follows the erase.
    EXPECT_TRUE(dialogi.pokazane[dialogi.pokazane.size() - 2].startsWith(
        "pytanie: Usunąć dane osobowe po terminie przechowywania (5 lat): 1 osobę w całości i 1 pojedynczy pobyt?"))
        << dialogi.pokazane.join("\n---\n").toStdString();
    EXPECT_EQ(opis(d), "Nie ma danych po terminie przechowywania (5 lat).");
    QStringList log;
    ASSERT_TRUE(plik::czytajLinie(drzewo.sciezka("\\ADMINI\\usuwanie_danych.dat"), log).ok);
    // The erase leaves exactly one log line, which names the reason and the term.
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("(po terminie przechowywania, 5 lat)")) << log[0].toStdString();
}

TEST_F(OknoDanychOsobowych, LokatioOtwieraGoscPobytuPoIdentyfikatorze)
{
    // argumentyPobytu builds the command line for a stay and adds --archiwum for archived ones;
    // pobytZArgumentow reads that line back.
    EXPECT_EQ(argumentyPobytu("7", false), QStringList({"--dane-osobowe", "7"}));
    EXPECT_EQ(argumentyPobytu("2", true), QStringList({"--dane-osobowe", "2", "--archiwum"}));
    const auto p = pobytZArgumentow({"klienci", "--dane-osobowe", "2", "--archiwum"});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->id, "2");
    EXPECT_TRUE(p->archiwum);
    // An identifier that is a path, or a missing identifier, gives no stay.
    EXPECT_FALSE(pobytZArgumentow({"klienci", "--dane-osobowe", "../x"}).has_value());
    EXPECT_FALSE(pobytZArgumentow({"klienci", "--dane-osobowe"}).has_value());

    OknaKlientow o;
    // Stay 2 of the archive opens the window on its guest, who has the same 25 places.
    o.otworzDanePobytu("2", true);
    klienci::Tdane_osobowe_f &d = okno(o);
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(w<QLineEdit>(d, "nazwisko")->text(), Nazwisko);
    EXPECT_EQ(wiersze(d), 25);
    // An unknown identifier is reported in a message.
    o.otworzDanePobytu("99", false);
    ASSERT_FALSE(dialogi.pokazane.isEmpty());
    EXPECT_TRUE(dialogi.pokazane.last().contains("Nie ma pobytu z gościem o identyfikatorze 99.")) << dialogi.pokazane.last().toStdString();
}
