// Cash slips from the settlement: the cash document window opened with the issuer, the guest and the
// summary's category sums.
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/korzen.h"
#include "common/okna/notatnik.h"
#include "lokatio/okna/baza_koszty.h"
#include "lokatio/okna/panel_kosztow.h"
#include "lokatio/okna/podlacz_rozliczenie.h"
#include "okno_bazy.h"
#include "lokatio/okna/kasowe_z_rozliczenia.h"
#include "lokatio/okna/wkp.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTableWidget>
#include "common/sesja.h"

#include <gtest/gtest.h>

namespace {

// Consumption 100.00 at 23 %, transport 50.00 at 8 %, internet 20.00 at 5 % (every rate counts).
koszty::Podsumowanie podsumowanie()
{
    // Each register holds one line. The slip later shows 100.00, 50.00 and 20.00 for these
    // categories, so each amount reaches its category sum as written, whatever its rate.
    koszty::RejestrKosztow konsumpcja, transport, internet;
    konsumpcja.linie[0] = {"Obiad", "  100.00", "23.00"};
    transport.linie[0] = {"Taxi", "   50.00", " 8.00"};
    internet.linie[0] = {"Wi-Fi", "   20.00", " 5.00"};
    koszty::Podsumowanie p;
    // The category number n matches table row n of the slip, with row 0 being the lodging.
    // Categories 3, 5 and 6 get an empty summary, so their rows read 0.00.
    p.dodaj(1, koszty::podsumujRejestr(konsumpcja));
    p.dodaj(2, koszty::podsumujRejestr(transport));
    p.dodaj(3, {});
    p.dodaj(4, koszty::podsumujRejestr(internet));
    p.dodaj(5, {});
    p.dodaj(6, {});
    return p;
}

// The last field, 300.00, becomes the Noclegi row. First and last name are joined with one space
// into the first counterparty line, and the counterparty's fourth line stays empty.
GoscSlipu gosc() { return {"Jan", "Kowalski", "ul. Polna 7", "31-000 Kraków", "  300.00"}; }

// A cell with no item reads as an empty string, so a cleared row and a never-created item compare
// alike.
QString komorka(QTableWidget *t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }

} // namespace

TEST(KasoweZRozliczenia, OknoKpWypelnioneZPodsumowania)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    StalyZegar zegar;
    DaneFirmy firma;
    // Six company lines are written, but only the first four reach the slip as its issuer block.
    firma.linie = {"Pensjonat", "ul. Leśna 1", "Zakopane", "736-000-11-22", "konto", "bank"};
    // Without the company file the slip is refused, as the next test shows, so the file is written
    // before the loop.
    ASSERT_TRUE(plikFirmy(drzewo.korzen()).zapisz(firma));

    // Both kinds take the same path; only the title and the numbering file differ between them.
    for (const kasa::Rodzaj rodzaj : {kasa::KP, kasa::KW}) {
        // What an earlier document left in rows 7 to 9 is not carried into the slip.
        Tkp_f okno{sesja};
        // Rows 7 to 9 lie below the seven category rows. They are filled here so the checks below
        // prove the call clears them.
        for (int r = 7; r < 10; ++r) {
            okno.tabela()->item(r, 0)->setText("poprzedni");
            okno.tabela()->item(r, 1)->setText("   12.50");
        }
        // On success the call sets the kind, the issuer, the counterparty and rows 0 to 6, creates
        // the numbering file for the kind and shows the window.
        ASSERT_TRUE(kasoweZRozliczenia(okno, rodzaj, drzewo.korzen(), gosc(), podsumowanie()));
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(okno.rodzaj(), rodzaj);
        EXPECT_EQ(okno.windowTitle(), rodzaj == kasa::KP ? "Dokument Kp" : "Dokument Kw");
        EXPECT_EQ(okno.wystawca(), (std::array<QString, 4>{"Pensjonat", "ul. Leśna 1", "Zakopane", "736-000-11-22"}));
        EXPECT_EQ(okno.kontrahent(), (std::array<QString, 4>{"Jan Kowalski", "ul. Polna 7", "31-000 Kraków", ""}));
        const std::pair<QString, QString> wiersze[] = {
            {"Noclegi", "  300.00"},    {"Konsumpcja", "  100.00"}, {"Transport", "   50.00"},
            {"Sala konferencyjna", "    0.00"}, {"Internet", "   20.00"}, {"Serwis kawowy", "    0.00"},
            {"Inne", "    0.00"},
        };
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(komorka(okno.tabela(), i, 0), wiersze[i].first) << i;
            EXPECT_EQ(komorka(okno.tabela(), i, 1), wiersze[i].second) << i;
        }
        for (int r = 7; r < 10; ++r) {
            EXPECT_EQ(komorka(okno.tabela(), r, 0), "") << r;
            EXPECT_EQ(komorka(okno.tabela(), r, 1), "") << r;
        }
        // The numbering file for the chosen kind exists only after a successful fill; the next
        // test checks that a refused one leaves it absent.
        EXPECT_TRUE(drzewo.istnieje(rodzaj == kasa::KP ? "\\DOKUMENTY\\nrkp.dat" : "\\DOKUMENTY\\nrkw.dat"));
        // The total is filled by the timer handler, not by the fill, so it is run by hand: 300 +
        // 100 + 50 + 0 + 20 + 0 + 0 gives 470.00.
        okno.Timer1Timer();
        EXPECT_EQ(okno.findChild<QLineEdit *>("razem")->text(), "  470.00");
    }
}

TEST(KasoweZRozliczenia, BrakPlikuFirmyNieOtwieraOkna)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    SkryptDialogow skrypt;
    Tkp_f okno{sesja};
    // On a fresh tree with no company file, the call returns false, shows exactly one error and
    // leaves the window hidden.
    EXPECT_FALSE(kasoweZRozliczenia(okno, kasa::KP, drzewo.korzen(), gosc(), podsumowanie()));
    EXPECT_FALSE(okno.isVisible());
    ASSERT_EQ(skrypt.pokazane.size(), 1);
    EXPECT_TRUE(skrypt.pokazane[0].startsWith("blad: "));
    // A refused slip creates no numbering file.
    EXPECT_FALSE(drzewo.istnieje("\\DOKUMENTY\\nrkp.dat"));
}

// ---- Joined to the real main window -----------------------------------------------------------------

TEST_F(OknoBazy, RozliczenieIKasoweZOknaGlownego)
{
    // There is one stay in the base, and its guest's name becomes the counterparty's first line.
    bazaZ({pobyt("1", "12", "Kowalski", "Jan")});
    DaneFirmy firma;
    firma.linie = {"Pensjonat", "ul. Leśna 1", "Zakopane", "736-000-11-22", "", ""};
    ASSERT_TRUE(plikFirmy(drzewo.korzen()).zapisz(firma));
    // The main window is built only after the base and the company file exist, and FormCreate runs
    // before the wiring below.
    okno = std::make_unique<Tbaza_f>(sesja);
    PanelKosztow *panel = &okno->panelKosztow();
    okno->FormCreate();
    Tkp_f kp{sesja};
    // The notepad's root callback hands back the data tree's root and reports success, so the
    // fixed-content editor opens there.
    Tlogowania_f notatnik(sesja, [this](QString &k) {
        k = drzewo.korzen();
        return true;
    });
    // After this wiring, the main window's menu and buttons drive kp and notatnik, as the checks
    // below show.
    podlaczRozliczenie(sesja, *okno, *panel, kp, notatnik);
    koszty::RejestrKosztow konsumpcja;
    konsumpcja.linie[0] = {"Obiad", "  100.00", "23.00"};
    // A consumption register is stored for the stay. It must show in row 1 of the slip, so the
    // summary is built from the stored registers when the slip opens.
    ASSERT_TRUE(koszty::PlikRejestru(drzewo.korzen(), "1", 1).zastap(konsumpcja));
    // The lodging total typed into the form becomes row 0.
    pole("razem")->setText("  300.00");

    menu("Kw1");
    ASSERT_TRUE(kp.isVisible());
    EXPECT_EQ(kp.windowTitle(), "Dokument Kw");
    EXPECT_EQ(kp.kontrahent()[0], "Jan Kowalski");
    EXPECT_EQ(kp.wystawca()[3], "736-000-11-22");
    EXPECT_EQ(komorka(kp.tabela(), 0, 1), "  300.00");
    EXPECT_EQ(komorka(kp.tabela(), 1, 1), "  100.00") << "the summary ran before the slip";

    // For a Kw slip, this button opens the fixed-content editor and creates kwtresc.dat.
    kp.SpeedButton5Click();
    EXPECT_EQ(notatnik.windowTitle(), QStringLiteral("Edytor stałej treści"));
    EXPECT_TRUE(drzewo.istnieje("\\DOKUMENTY\\kwtresc.dat"));

    dialogi.pdf(QString()); // "Rozliczenie": the print dialog is cancelled
    kliknij("SpeedButton21");
    // The cancelled file dialog still leads to the printer dialog, which is the last one recorded.
    EXPECT_EQ(dialogi.pokazane.last(), "drukarka");
}

TEST_F(OknoBazy, RozliczenieIKasoweBioraNocleginZDatICenyWChwiliDruku)
{
    // A price typed just before "Rozliczenie" or "Kp", before the form's timer has run: the lodging
    // printed and put on the slip is the one the dates and that price give.
    QByteArray r = pobyt("1", "12", "Kowalski", "Jan", "2007-06-19");
    // The departure set through Dodaty lies three days after the arrival, giving three nights.
    // That makes 3 × 100 = 300.00 after the tick and 3 × 150 = 450.00 for the price typed later.
    RekordPobytu rekord(r);
    rekord.ustaw(RekordPobytu::Dodaty, "2007-06-22");
    bazaZ({rekord.bajty()});
    DaneFirmy firma;
    firma.linie = {"Pensjonat", "ul. Leśna 1", "Zakopane", "736-000-11-22", "", ""};
    ASSERT_TRUE(plikFirmy(drzewo.korzen()).zapisz(firma));
    okno = std::make_unique<Tbaza_f>(sesja);
    PanelKosztow *panel = &okno->panelKosztow();
    okno->FormCreate();
    Tkp_f kp{sesja};
    Tlogowania_f notatnik(sesja, [this](QString &k) {
        k = drzewo.korzen();
        return true;
    });
    podlaczRozliczenie(sesja, *okno, *panel, kp, notatnik);
    pole("cena")->setText("100");
    // tiknij runs the form's timer, which recomputes razem from the dates and the price.
    tiknij();
    ASSERT_EQ(pole("razem")->text(), "  300.00");
    // The price is changed after the tick, so razem still reads 300.00. The slip and the printout
    // must compute the lodging themselves, not read razem.
    pole("cena")->setText("150");

    menu("Kp1");
    EXPECT_EQ(komorka(kp.tabela(), 0, 1), "  450.00");

    const QString pdf = QDir(drzewo.korzen()).filePath("rozliczenie.pdf");
    // The scripted dialogs give the PDF path and answer the next question No.
    dialogi.pdf(pdf).nie();
    kliknij("SpeedButton21");
    const QString tekst = tekstPdf(pdf);
    // Text extraction needs an outside tool, so an empty result skips the checks instead of
    // failing them.
    if (tekst.isEmpty())
        GTEST_SKIP() << "pdftotext is not available here";
    EXPECT_TRUE(tekst.contains("X150)")) << tekst.toStdString();
    // The printed row shows the price of 150 closing its parenthesis, followed by the 450.00
    // lodging. The amount in words below must match it.
    EXPECT_TRUE(tekst.contains(QRegularExpression("X150\\) +450\\.00"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("czterysta pięćdziesiąt +złotych")))) << tekst.toStdString();
}
