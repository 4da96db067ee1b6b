// Cash document printout: both copies on the recording canvas, colours, the amount line, numbering,
// and a real PDF through the print dialog seam.
#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/plotno_zapis.h"
#include "common/pole.h"
#include "lokatio/okna/wkp.h"
#include "lokatio/wydruk_kp.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableWidget>
#include "common/sesja.h"

#include <gtest/gtest.h>

namespace {

using Rodzaj = PlotnoZapis::Rodzaj;

// Two lines of 50.00 each, so the document's total is 100.00; the other eight lines are empty.
DokumentKasowy przykladowy(kasa::Rodzaj rodzaj = kasa::KP, bool kolor = false)
{
    DokumentKasowy d;
    d.rodzaj = rodzaj;
    d.numer = "17";
    d.rozszerzenie = "2008";
    d.data = "05-03-2008";
    d.wystawca = {"Pensjonat", "ul. Leśna 1", "Zakopane", "NIP 1"};
    d.kontrahent = {"Jan Kowalski", "ul. Polna 7", "Kraków", ""};
    for (int i = 0; i < 10; ++i) {
        d.tabela.tytuly[i] = i < 2 ? QStringLiteral("Tytuł %1").arg(i) : QString();
        d.tabela.kwoty[i] = i < 2 ? QStringLiteral("   50.00") : QString();
    }
    d.kolor = kolor;
    return d;
}

// Arial 10 black is the base print font. The tests below check which texts keep it and which
// switch to Courier New or a larger bold size.
CzcionkaDruku czcionka() { return {QStringLiteral("Arial"), 10, 0, Qt::black}; }

PlotnoZapis narysuj(const DokumentKasowy &d)
{
    // The Drukarka draws onto the recording canvas, whose entries are returned for inspection.
    PlotnoZapis p;
    Drukarka dr(p);
    rysujDokumentKasowy(dr, d, czcionka());
    return p;
}

// Font heights come out negative in canvas units. 10 pt gives -qRound(3.47) = -3, 15 pt gives
// -qRound(5.21) = -5, and 9 pt gives -qRound(3.13) = -3.
int wysokosc(int punkty) { return -qRound(punkty * 25 / 72.0); } // at the canvas's 25 dpi

// Texts of one copy at shift d: text, x, y.
QList<std::tuple<QString, int, int>> tekstyKopii(const DokumentKasowy &dok, int d)
{
    // Listed in drawing order, because the whole list is compared. d is 0 for the upper copy and
    // 140 for the lower.
    QList<std::tuple<QString, int, int>> t{
        {naglowekDokumentu(dok), 10, d + 6}, {dok.data, 155, d + 6},
        {"Wystawił :", 10, d + 12},           {dok.rodzaj == kasa::KW ? "Komu :" : "Od kogo :", 100, d + 12},
    };
    for (int i = 0; i < 4; ++i)
        t.append({dok.wystawca[i], 12, d + 17 + 4 * i});
    for (int i = 0; i < 4; ++i)
        t.append({dok.kontrahent[i], 102, d + 17 + 4 * i});
    t.append({"Tytułem", 12, d + 40});
    t.append({"Kwota", 152, d + 40});
    for (int i = 0; i < 10; ++i)
        t.append({dok.tabela.tytuly[i], 12, d + 46 + 5 * i});
    for (int i = 0; i < 10; ++i)
        t.append({dok.tabela.kwoty[i], 152, d + 46 + 5 * i});
    t.append({"Razem", 135, d + 96});
    t.append({dok.razem(), 152, d + 96});
    // The words line is drawn after the total, one unit above it.
    t.append({slownieDokumentu(dok.razem()), 12, d + 95});
    const int xs[] = {11, 36, 61, 86, 111};
    const char *podpisy[] = {"wystawił", "sprawdził", "zatwierdził", "raport kasowy", "pokwitowanie kwoty"};
    for (int k = 0; k < 5; ++k)
        t.append({QString::fromUtf8(podpisy[k]), xs[k], d + 106});
    return t;
}

// Frames of one copy at shift d as x1, y1, x2, y2, in drawing order.
QList<QRect> ramkiKopii(int d)
{
    // Built from corners so that x2 = x + w and y2 = y + h. This matches the canvas's recorded x2
    // and y2 rather than QRect's own width.
    auto r = [](int x, int y, int w, int h) { return QRect(QPoint(x, y), QPoint(x + w, y + h)); };
    QList<QRect> f{r(10, d + 3, 170, 1), r(10, d + 16, 80, 20), r(100, d + 16, 80, 20)};
    for (int i = 0; i < 10; ++i)
        f.append(r(10, d + 45 + 5 * i, 140, 5));
    // The amount column gets eleven frames against the title column's ten; the eleventh, at d +
    // 95, frames the total.
    for (int i = 0; i <= 10; ++i)
        f.append(r(150, d + 45 + 5 * i, 30, 5));
    const int xs[] = {10, 35, 60, 85, 110}, ws[] = {25, 25, 25, 25, 70};
    for (int k = 0; k < 5; ++k)
        f.append(r(xs[k], d + 105, ws[k], 5));
    for (int k = 0; k < 5; ++k)
        f.append(r(xs[k], d + 110, ws[k], 10));
    return f;
}

} // namespace

TEST(WydrukKp, DwieIdentyczneKopieWPolozeniachTabeli)
{
    for (const kasa::Rodzaj rodzaj : {kasa::KP, kasa::KW}) {
        const DokumentKasowy dok = przykladowy(rodzaj);
        const PlotnoZapis p = narysuj(dok);
        // Both copies share one page, the second 140 units below the first.
        ASSERT_EQ(p.liczbaStron(), 1);
        EXPECT_TRUE(p.zakonczony());
        QList<std::tuple<QString, int, int>> oczekiwane = tekstyKopii(dok, 0) + tekstyKopii(dok, 140);
        QList<std::tuple<QString, int, int>> teksty;
        for (const auto &w : p.tekstyNaStronie(1))
            teksty.append({w.tekst, w.x, w.y});
        EXPECT_EQ(teksty, oczekiwane) << p.opis().join('\n').toStdString();
        QList<QRect> ramki;
        for (const auto &w : p.prostokatyNaStronie(1))
            ramki.append(QRect(QPoint(w.x, w.y), QPoint(w.x2, w.y2)));
        EXPECT_EQ(ramki, ramkiKopii(0) + ramkiKopii(140));
    }
    EXPECT_EQ(naglowekDokumentu(przykladowy(kasa::KP)), "Dowód wpłaty KP nr 17/2008");
    EXPECT_EQ(naglowekDokumentu(przykladowy(kasa::KW)), "Dowód wypłaty KW nr 17/2008");
}

TEST(WydrukKp, CzcionkiNaglowkaTekstuIKwot)
{
    const PlotnoZapis p = narysuj(przykladowy());
    struct Przypadek { QString tekst; QString czcionka; int punkty; bool gruba; };
    const Przypadek przypadki[] = {
        {"Dowód wpłaty KP nr 17/2008", "Arial", 15, true}, {"05-03-2008", "Arial", 15, true},
        {"Wystawił :", "Arial", 10, false},                  {"Pensjonat", "Arial", 10, false},
        {"Tytułem", "Arial", 10, true},                       {"Tytuł 0", "Arial", 10, false},
        {"   50.00", "Courier New", 9, false},                {"Razem", "Courier New", 9, false},
        {slownieDokumentu("  100.00"), "Arial", 10, false},    {"pokwitowanie kwoty", "Arial", 10, false},
    };
    for (const Przypadek &c : przypadki) {
        for (int kopia = 0; kopia < 2; ++kopia) {
            // "   50.00" occurs twice in each copy, so the first one in copy k is occurrence 2k.
            // Other texts occur once per copy.
            const auto *w = p.znajdz(c.tekst, c.tekst == "   50.00" ? 2 * kopia : kopia);
            ASSERT_NE(w, nullptr) << c.tekst.toStdString();
            EXPECT_EQ(w->czcionka, c.czcionka) << c.tekst.toStdString();
            // Courier New 9 covers the amounts and "Razem", and the header and date are Arial 15
            // bold. Of the other texts, only "Tytułem" is bold.
            EXPECT_EQ(w->wysokosc, wysokosc(c.punkty)) << c.tekst.toStdString();
            EXPECT_EQ(w->pogrubiony(), c.gruba) << c.tekst.toStdString();
        }
    }
}

TEST(WydrukKp, KoloryTrybuKolorowegoICzarnego)
{
    const QColor czarny(Qt::black), czerwony(255, 0, 0), morski(0, 128, 128);
    const PlotnoZapis kolor = narysuj(przykladowy(kasa::KP, true));
    // In colour mode the header and date are teal, and the issuer and contractor lines and
    // signature captions are red. Fixed labels, titles and amounts stay black.
    const std::pair<QString, QColor> teksty[] = {
        {"Dowód wpłaty KP nr 17/2008", morski}, {"05-03-2008", morski}, {"Wystawił :", czarny},
        {"Od kogo :", czarny},                   {"Pensjonat", czerwony}, {"Kraków", czerwony},
        {"Tytułem", czarny},                     {"Tytuł 1", czarny},     {"   50.00", czarny},
        {"Razem", czarny},                       {"wystawił", czerwony},  {"pokwitowanie kwoty", czerwony},
    };
    for (const auto &[tekst, oczekiwany] : teksty)
        for (int kopia = 0; kopia < 2; ++kopia) {
            const auto *w = kolor.znajdz(tekst, kopia);
            ASSERT_NE(w, nullptr) << tekst.toStdString();
            EXPECT_EQ(w->kolorCzcionki, oczekiwany) << tekst.toStdString() << " kopia " << kopia;
        }
    // The words line stays black in colour mode. It is found by its prefix because its full text
    // depends on the total.
    EXPECT_EQ(kolor.znajdzZawierajacy("Słownie :")->kolorCzcionki, czarny);
    // Every frame is drawn with a red pen in colour mode.
    for (const auto &w : kolor.prostokatyNaStronie(1))
        EXPECT_EQ(w.kolorPiora, czerwony);

    const PlotnoZapis czarne = narysuj(przykladowy(kasa::KP, false));
    // In black mode, no entry carries any other font or pen colour.
    for (const auto &w : czarne.wpisy) {
        EXPECT_EQ(w.kolorCzcionki, czarny) << w.opis().toStdString();
        EXPECT_EQ(w.kolorPiora, czarny) << w.opis().toStdString();
    }
}

TEST(WydrukKp, LiniaSlownie)
{
    // Exact strings, including spacing. With no złoty part, the line starts with a space and a
    // double space comes before "groszy". A złoty-only total ends with a space, and a negative
    // total gives only the prefix and one space.
    const std::pair<QString, QString> przypadki[] = {
        {"  125.00", "Słownie :sto dwadzieścia pięć złotych "},
        {"    0.50", "Słownie : pięćdziesiąt  groszy"},
        {"    1.01", "Słownie :jeden złoty jeden grosz"},
        {"   22.00", "Słownie :dwadzieścia dwa złotych "},
        {"  -10.50", "Słownie : "},
    };
    for (const auto &[razem, linia] : przypadki)
        EXPECT_EQ(slownieDokumentu(razem), linia) << razem.toStdString();
}

// ---- Numbering ---------------------------------------------------------------------------------

struct NumeracjaWydruku : ::testing::Test {
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    // Only paths here. SetUp creates both files, each starting at number 1 with an empty
    // extension.
    QString kp = kasa::sciezkaNumeracji(drzewo.korzen(), kasa::KP);
    QString kw = kasa::sciezkaNumeracji(drzewo.korzen(), kasa::KW);
    void SetUp() override
    {
        ASSERT_TRUE(kasa::plikNumeracji(kp).utworzGdyBrak({}));
        ASSERT_TRUE(kasa::plikNumeracji(kw).utworzGdyBrak({}));
    }
    // Reads the 4-byte number at offset 0 of the named numbering file.
    qint32 numerWPliku(const char *plik) { return czytajInt(drzewo.bajty(plik), 0); }
};

TEST_F(NumeracjaWydruku, NumerZPlikuWNaglowkuIPlikPrzesuniety)
{
    DokumentKasowy d = przykladowy();
    d.numer = "99"; // typed into numerkp: ignored
    d.rozszerzenie = "x";
    PlotnoZapis p;
    Drukarka dr(p);
    // Printing takes the number from the file and writes it, with the file's extension, back into
    // the document: "1" and "" here, replacing "99" and "x".
    ASSERT_TRUE(wydrukujDokumentKasowy(dr, d, kp, czcionkaDruku()));
    EXPECT_EQ(d.numer, "1");
    EXPECT_EQ(d.rozszerzenie, "");
    EXPECT_NE(p.znajdz("Dowód wpłaty KP nr 1/"), nullptr) << p.teksty().join('|').toStdString();
    // The file moves on to 2 and keeps its empty extension.
    EXPECT_EQ(numerWPliku("\\DOKUMENTY\\nrkp.dat"), 2);
    EXPECT_EQ(czytajPole(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), 4, 10), "");

    PlotnoZapis p2;
    Drukarka dr2(p2);
    // The same document printed again takes 2, leaving 3 in the file.
    ASSERT_TRUE(wydrukujDokumentKasowy(dr2, d, kp, czcionkaDruku()));
    EXPECT_NE(p2.znajdz("Dowód wpłaty KP nr 2/"), nullptr);

    DokumentKasowy w = przykladowy(kasa::KW);
    PlotnoZapis p3;
    Drukarka dr3(p3);
    // KW uses its own file, so it starts at 1 while the KP file stays at 3.
    ASSERT_TRUE(wydrukujDokumentKasowy(dr3, w, kw, czcionkaDruku()));
    EXPECT_NE(p3.znajdz("Dowód wypłaty KW nr 1/"), nullptr);
    EXPECT_EQ(numerWPliku("\\DOKUMENTY\\nrkp.dat"), 3);
    EXPECT_EQ(numerWPliku("\\DOKUMENTY\\nrkw.dat"), 2);
}

TEST_F(NumeracjaWydruku, RozszerzenieZPlikuPrzechodziDalej)
{
    // A stored extension reaches the header as "12/2008" and is kept when the file moves on to 13.
    drzewo.zapisz("\\DOKUMENTY\\nrkp.dat", kasa::Numeracja{12, "2008"}.doBajtow());
    DokumentKasowy d = przykladowy();
    PlotnoZapis p;
    Drukarka dr(p);
    ASSERT_TRUE(wydrukujDokumentKasowy(dr, d, kp, czcionkaDruku()));
    EXPECT_NE(p.znajdz("Dowód wpłaty KP nr 12/2008"), nullptr);
    EXPECT_EQ(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), (kasa::Numeracja{13, "2008"}.doBajtow()));
}

TEST_F(NumeracjaWydruku, GdyNumeruNieDaSiePrzesunacNicNieJestDrukowane)
{
    // Unreadable: a file shorter than its record.
    drzewo.zapisz("\\DOKUMENTY\\nrkw.dat", QByteArray(3, '\x01'));
    DokumentKasowy w = przykladowy(kasa::KW);
    PlotnoZapis p;
    Drukarka dr(p);
    // With the number unreadable, nothing is drawn and the document keeps its own number.
    EXPECT_FALSE(wydrukujDokumentKasowy(dr, w, kw, czcionkaDruku()));
    EXPECT_TRUE(p.wpisy.isEmpty());
    EXPECT_EQ(w.numer, "17");

    // Readable but not writable: an immutable numbering file.
    const QString plik = drzewo.sciezka("\\DOKUMENTY\\nrkp.dat");
    const QByteArray przed = drzewo.bajty("\\DOKUMENTY\\nrkp.dat");
    // chattr +i makes the file immutable, so it can be read but not rewritten. When the command
    // fails, the test is skipped.
    if (QProcess::execute("chattr", {"+i", plik}) != 0)
        GTEST_SKIP() << "chattr is not available here";
    DokumentKasowy d = przykladowy();
    PlotnoZapis p2;
    Drukarka dr2(p2);
    const bool wydrukowano = wydrukujDokumentKasowy(dr2, d, kp, czcionkaDruku()).ok;
    // The flag is cleared straight after the print, before the checks, so the file can be changed
    // and deleted again.
    QProcess::execute("chattr", {"-i", plik});
    EXPECT_FALSE(wydrukowano);
    EXPECT_TRUE(p2.wpisy.isEmpty());
    // The print is refused as a whole: there are no page entries and the file is unchanged.
    EXPECT_EQ(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), przed);
}

// ---- From the window, through the print dialog -----------------------------------------------------

TEST(WydrukKpZOkna, AnulowanieNieZuzywaNumeruAPdfPokazujeNumer)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    StalyZegar zegar;
    SkryptDialogow skrypt;
    Tkp_f okno{sesja};
    okno.ustawRodzaj(kasa::KP);
    okno.ustawWystawce({"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "736-000-11-22"});
    okno.ustawKontrahenta({"Jan Kowalski", "ul. Polna 7", "31-000 Kraków", ""});
    okno.FormCreate();
    QTableWidget *t = okno.tabela();
    t->item(0, 0)->setText("Noclegi");
    t->item(0, 1)->setText("  300.00");
    t->item(1, 0)->setText("Konsumpcja");
    t->item(1, 1)->setText("  100.00");
    okno.Timer1Timer();
    okno.findChild<QRadioButton *>("k2")->setChecked(true);

    // An empty PDF name scripts a cancelled print dialog.
    skrypt.pdf(QString()); // cancelled
    okno.SpeedButton13Click();
    // A cancelled dialog consumes no number: the file stays at 1 and the number edit stays empty.
    EXPECT_EQ(czytajInt(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), 0), 1);
    EXPECT_TRUE(okno.findChild<QLineEdit *>("numerkp")->text().isEmpty());

    const QString pdf = katalogArtefaktow() + "/kp.pdf";
    QFile::remove(pdf);
    skrypt.pdf(pdf);
    okno.SpeedButton13Click();
    // After a real print, the window shows the number used and the file moves on to 2.
    EXPECT_EQ(okno.findChild<QLineEdit *>("numerkp")->text(), "1");
    EXPECT_EQ(czytajInt(drzewo.bajty("\\DOKUMENTY\\nrkp.dat"), 0), 2);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file begins with the "%PDF" signature.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_TRUE(skrypt.wszystkieZuzyte());
}

TEST(WydrukKpZOkna, KwotaWpisanaTuzPrzedDrukiemJestWSumieISlownie)
{
    // The total and the words are computed from the lines when the page is drawn, also for an amount
    // still in the cell's editor and never seen by the 100 ms timer.
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    StalyZegar zegar;
    SkryptDialogow skrypt;
    Tkp_f okno{sesja};
    okno.ustawRodzaj(kasa::KP);
    okno.FormCreate();
    QTableWidget *t = okno.tabela();
    t->item(0, 1)->setText("  300.00");
    okno.Timer1Timer();
    t->setCurrentCell(1, 1);
    // The amount is left in the open cell editor and not committed, so neither the item nor the
    // timer has seen it.
    t->editItem(t->item(1, 1));
    auto *edytor = qobject_cast<QLineEdit *>(t->indexWidget(t->currentIndex()));
    ASSERT_NE(edytor, nullptr);
    edytor->setText("25");

    const QString pdf = QDir(drzewo.korzen()).filePath("kp.pdf");
    skrypt.pdf(pdf);
    okno.SpeedButton13Click();
    // Printing first commits the editor's text and normalises it.
    EXPECT_EQ(t->item(1, 1)->text(), "   25.00");
    const QString tekst = tekstPdf(pdf);
    // tekstPdf gives empty text when pdftotext is missing, and the test is then skipped.
    if (tekst.isEmpty())
        GTEST_SKIP() << "pdftotext is not available here";
    // 300.00 + 25.00 = 325.00, found once per copy, and the words line likewise appears in both
    // copies.
    EXPECT_EQ(tekst.count("325.00"), 2) << tekst.toStdString();
    EXPECT_EQ(tekst.count(QStringLiteral("trzysta dwadzieścia pięć złotych")), 2) << tekst.toStdString();
}

TEST(WydrukKpZOkna, PodgladPokazujeNastepnyNumerINieZuzywaGo)
{
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    StalyZegar zegar;
    SkryptDialogow skrypt;
    Tkp_f okno{sesja};
    okno.ustawRodzaj(kasa::KW);
    okno.ustawWystawce({"Pensjonat Pod Jodłą", "ul. Leśna 1", "34-500 Zakopane", "736-000-11-22"});
    okno.FormCreate();
    okno.tabela()->item(0, 0)->setText("Zwrot zaliczki");
    okno.tabela()->item(0, 1)->setText("   50.00");
    okno.Timer1Timer();

    // A preview that is only closed draws the page with the next number, 1, but consumes nothing:
    // the file stays at 1 and the edit stays empty.
    skrypt.podglad(); // looked at and closed
    okno.SpeedButton13Click();
    ASSERT_EQ(skrypt.podglady.size(), 1);
    EXPECT_TRUE(skrypt.podglady[0].join('\n').contains("\"Dowód wypłaty KW nr 1/\""));
    EXPECT_EQ(czytajInt(drzewo.bajty("\\DOKUMENTY\\nrkw.dat"), 0), 1);
    EXPECT_TRUE(okno.findChild<QLineEdit *>("numerkp")->text().isEmpty());

    const QString pdf = QDir(drzewo.korzen()).filePath("kw.pdf");
    // Printing from the preview consumes the number like a direct print: the edit shows 1 and the
    // file moves on to 2.
    skrypt.podglad(pdf); // printed from the preview
    okno.SpeedButton13Click();
    EXPECT_TRUE(skrypt.podglady[1].join('\n').contains("\"Dowód wypłaty KW nr 1/\""));
    EXPECT_EQ(okno.findChild<QLineEdit *>("numerkp")->text(), "1");
    EXPECT_EQ(czytajInt(drzewo.bajty("\\DOKUMENTY\\nrkw.dat"), 0), 2);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(skrypt.wszystkieZuzyte());
}
