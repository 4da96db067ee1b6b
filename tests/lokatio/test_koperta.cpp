// Envelope settings files (defaults, logo, profiles) byte for byte, and the envelope printout on the
// recording canvas.
#include "common/cp1250.h"
#include "common/drukarka.h"
#include "common/plotno_zapis.h"
#include "lokatio/koperta_ustawienia.h"
#include "lokatio/koperta_wydruk.h"
#include "lokatio/poczta.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>

using namespace koperta;

namespace {

// A short text field of the given capacity holding the bytes, zero after them.
QByteArray pole(const QByteArray &tekst, int pojemnosc)
{
    // Capacity + 1 bytes: a length byte, the text, then zeros; pole("50", 5) is "\x02" "50"
    // followed by three zeros.
    QByteArray b(pojemnosc + 1, '\0');
    b[0] = char(tekst.size());
    b.replace(1, tekst.size(), tekst);
    return b;
}

// Layout of the 480-byte defaults: four empty 80-wide lines (324 bytes), four 6-byte left edges
// and four tops (up to 372), one 5-wide field, then two 50-wide ones, 372 + 6 + 102 = 480.
QByteArray domyslneBajty()
{
    QByteArray b = pole("", 80).repeated(4);
    for (const char *l : {"50", "100", "150", "200"})
        b += pole(l, 5);
    for (const char *g : {"50", "100", "150", "200"})
        b += pole(g, 5);
    return b + pole("5", 5) + pole("5", 50) + pole("5", 50);
}

// Polish letters in the sender and the logo path exercise the code page conversion; size, picture
// and landscape flags end the record as single bytes.
Profil przykladowyProfil()
{
    Profil p;
    p.ustalenia = Ustalenia::domyslne();
    p.ustalenia.nadawca = {QStringLiteral("Pensjonat Łąka"), QStringLiteral("ul. Źródlana 3"), "34-500 Zakopane", ""};
    p.ustalenia.lewe[3] = "210";
    p.ustalenia.odstep = "6";
    p.logo = {QStringLiteral("/dane/logo żółte.jpg"), "10", "12"};
    p.rozmiar = 4;
    p.drukujObrazek = 1;
    p.poziomo = 1;
    return p;
}

} // namespace

TEST(UstawieniaKoperty, FirstStartCreatesBothFilesAndLeavesExistingOnes)
{
    DrzewoDanych drzewo;
    ASSERT_TRUE(utworzGdyBrak(drzewo.korzen()));
    // The logo defaults are all zeros: empty name and position.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_log_1.dat"), QByteArray(243, '\0'));
    const QByteArray domyslne = drzewo.bajty("\\ADMINI\\dane_kop_1.dat");
    ASSERT_EQ(domyslne.size(), 480);
    EXPECT_EQ(domyslne, domyslneBajty());
    // Offsets as the file layout fixes them: the four left edges, then the four tops.
    EXPECT_EQ(domyslne.mid(324, 3), QByteArray("\x02" "50"));
    EXPECT_EQ(domyslne.mid(366, 4), QByteArray("\x03" "200"));
    EXPECT_EQ(domyslne.mid(429, 2), QByteArray("\x01" "5"));

    drzewo.zapisz("\\ADMINI\\dane_kop_1.dat", QByteArray(480, 'x'));
    ASSERT_TRUE(utworzGdyBrak(drzewo.korzen()));
    // An existing defaults file, even one of junk, is left untouched.
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_1.dat"), QByteArray(480, 'x'));

    Domyslne d;
    drzewo.zapisz("\\ADMINI\\dane_kop_1.dat", domyslneBajty());
    ASSERT_TRUE(czytajDomyslne(drzewo.korzen(), d));
    EXPECT_EQ(d.ustalenia, Ustalenia::domyslne());
    EXPECT_EQ(d.logo, Logo{});
}

TEST(UstawieniaKoperty, ProfileRoundTripByteForByte)
{
    const Profil p = przykladowyProfil();
    const QByteArray b = p.doBajtow();
    // 480 bytes of settings, 243 of logo and three flag bytes make 726.
    ASSERT_EQ(b.size(), 726);
    EXPECT_EQ(b.left(480), p.ustalenia.doBajtow());
    // "Pensjonat Łąka" is 14 characters, one byte each in the code page, so with its length byte
    // it fills the first 15 bytes.
    EXPECT_EQ(b.mid(0, 15), pole(doCp1250(QStringLiteral("Pensjonat Łąka")), 80).left(15));
    // 342 is 324 + 3 * 6, the fourth left edge.
    EXPECT_EQ(b.mid(342, 4), QByteArray("\x03" "210"));
    // The logo name is a 230-wide field right after the settings; its two 5-wide numbers follow at
    // 711 and 717.
    EXPECT_EQ(b.mid(480, 231), pole(doCp1250(QStringLiteral("/dane/logo żółte.jpg")), 230));
    EXPECT_EQ(b.mid(711, 6), pole("10", 5));
    EXPECT_EQ(b.mid(717, 6), pole("12", 5));
    EXPECT_EQ(b.right(3), QByteArray("\x04\x01\x01"));

    DrzewoDanych drzewo;
    const QString plik = drzewo.sciezka("\\Koperty\\biuro.pro");
    ASSERT_TRUE(plikProfilu(plik).zapisz(p));
    EXPECT_EQ(drzewo.bajty("\\Koperty\\biuro.pro"), b);
    const WynikZ<Profil> z = plikProfilu(plik).czytaj();
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, p);
}

TEST(UstawieniaKoperty, TextsAreCutToTheirWidths)
{
    Profil p;
    p.ustalenia.nadawca[0] = QString(100, 'N');
    p.ustalenia.lewe[0] = "123456";
    p.ustalenia.odstep = "1234567";
    p.ustalenia.gornyNadawcy = QString(60, '9');
    p.logo.nazwa = QString(300, 'a');
    p.logo.gorny = "999999";
    const Profil z = Profil::zBajtow(p.doBajtow());
    EXPECT_EQ(z.ustalenia.nadawca[0], QString(80, 'N'));
    EXPECT_EQ(z.ustalenia.lewe[0], "12345");
    EXPECT_EQ(z.ustalenia.odstep, "12345");
    EXPECT_EQ(z.ustalenia.gornyNadawcy, QString(50, '9'));
    EXPECT_EQ(z.logo.nazwa, QString(230, 'a'));
    EXPECT_EQ(z.logo.gorny, "99999");
    EXPECT_EQ(p.logo.doBajtow().size(), 243);
    EXPECT_EQ(p.ustalenia.doBajtow().size(), 480);
}

TEST(UstawieniaKoperty, ProfileShorterThanItsRecordIsRefused)
{
    DrzewoDanych drzewo;
    // One byte short of 726 is refused with a reason, as is a file that does not exist.
    drzewo.zapisz("\\Koperty\\krotki.pro", przykladowyProfil().doBajtow().left(725));
    const WynikZ<Profil> krotki = plikProfilu(drzewo.sciezka("\\Koperty\\krotki.pro")).czytaj();
    EXPECT_FALSE(krotki);
    EXPECT_FALSE(krotki.powod.isEmpty());
    EXPECT_FALSE(plikProfilu(drzewo.sciezka("\\Koperty\\brak.pro")).czytaj());
}

// zapiszDomyslne compares the files with the copy read earlier; when another desk changed them
// since, it writes nothing, still returns true and sets zmienione.
TEST(UstawieniaKoperty, SavingDefaultsKeepsWhatAnotherDeskSavedMeanwhile)
{
    DrzewoDanych drzewo;
    ASSERT_TRUE(utworzGdyBrak(drzewo.korzen()));
    Domyslne tu, tam;
    ASSERT_TRUE(czytajDomyslne(drzewo.korzen(), tu));
    ASSERT_TRUE(czytajDomyslne(drzewo.korzen(), tam));

    Ustalenia u = tam.ustalenia;
    u.odstep = "7";
    bool zmienione = true;
    // tam's copy still matches the files, so its change is saved.
    ASSERT_TRUE(zapiszDomyslne(drzewo.korzen(), u, tam.logo, tam, zmienione));
    EXPECT_FALSE(zmienione);
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_1.dat"), u.doBajtow());

    Ustalenia moje = tu.ustalenia;
    moje.odstep = "9";
    Logo mojeLogo{"x.jpg", "1", "2"};
    // tu was read before tam's save, so nothing is written: the defaults keep tam's spacing and
    // the logo stays zero.
    ASSERT_TRUE(zapiszDomyslne(drzewo.korzen(), moje, mojeLogo, tu, zmienione));
    EXPECT_TRUE(zmienione);
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_1.dat"), u.doBajtow());
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_log_1.dat"), QByteArray(243, '\0'));

    // Once read again, the same save goes through.
    ASSERT_TRUE(czytajDomyslne(drzewo.korzen(), tu));
    ASSERT_TRUE(zapiszDomyslne(drzewo.korzen(), moje, mojeLogo, tu, zmienione));
    EXPECT_FALSE(zmienione);
    EXPECT_EQ(drzewo.bajty("\\ADMINI\\dane_kop_log_1.dat"), mojeLogo.doBajtow());
}

TEST(UstawieniaKoperty, MissingAdminDirectoryIsAFileError)
{
    DrzewoDanych drzewo(false);
    EXPECT_FALSE(utworzGdyBrak(drzewo.korzen()));
    Domyslne d;
    bool zmienione = false;
    EXPECT_FALSE(zapiszDomyslne(drzewo.korzen(), Ustalenia::domyslne(), Logo{}, d, zmienione));
}

// --- the printout ---

namespace {

// The envelope with the created defaults, size 1.
Koperta domyslnaKoperta()
{
    // The created defaults: sender at 5 with spacing 5, receiver at 50.
    Koperta k;
    k.nadawca = {"Pensjonat", "ul. Polna 1", "Zakopane", "n4"};
    k.odbiorca = {"Pani", "Anna Nowak", "Kraków", "ul. Długa 5", "małopolskie"};
    k.lewyNadawcy = k.gornyNadawcy = k.odstep = 5;
    k.lewyOdbiorcy = k.gornyOdbiorcy = 50;
    return k;
}

QList<QPoint> miejscaTekstow(const PlotnoZapis &p)
{
    QList<QPoint> m;
    for (const auto &w : p.rodzaju(PlotnoZapis::Rodzaj::Tekst))
        m.append({w.x, w.y});
    return m;
}

CzcionkaDruku czcionka()
{
    CzcionkaDruku c;
    c.nazwa = "Liberation Serif";
    c.rozmiar = 12;
    c.styl = 2;
    c.kolor = QColor(0, 0, 128);
    return c;
}

} // namespace

TEST(WydrukKoperty, CreatedDefaultsPlaceSenderAndReceiver)
{
    PlotnoZapis p; // 25 dpi: one grid unit is one pixel
    Drukarka d(p);
    rysujKoperte(d, domyslnaKoperta(), czcionka());
    EXPECT_EQ(p.teksty(), QStringList({"Pensjonat", "ul. Polna 1", "Zakopane", "n4", "Pani", "Anna Nowak", "Kraków",
                                       "ul. Długa 5", "małopolskie"}));
    EXPECT_EQ(miejscaTekstow(p), QList<QPoint>({{5, 6}, {5, 11}, {5, 16}, {5, 21}, {50, 50}, {55, 60}, {55, 65},
                                                {55, 70}, {55, 75}}))
        << p.opis().join('\n').toStdString();
    const auto *t = p.znajdz("Pani");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->czcionka, "Liberation Serif");
    EXPECT_EQ(t->wysokosc, -4); // 12 points at 25 dpi
    EXPECT_EQ(t->styl, 2);
    EXPECT_EQ(t->kolorCzcionki, QColor(0, 0, 128));
    EXPECT_TRUE(p.rodzaju(PlotnoZapis::Rodzaj::Obraz).isEmpty());
    EXPECT_EQ(p.liczbaStron(), 1);
    EXPECT_TRUE(p.zakonczony());
}

TEST(WydrukKoperty, SenderTopShiftsTheReceiverLinesButNotTheFormOfAddress)
{
    Koperta k = domyslnaKoperta();
    k.gornyNadawcy = 20;
    PlotnoZapis p;
    Drukarka d(p);
    rysujKoperte(d, k, czcionka());
    const QList<QPoint> m = miejscaTekstow(p);
    // A sender top of 20 moves the receiver lines from 60 to 50 + 20 + 5 = 75, while the form of
    // address stays at (50, 50) and the first sender line goes to 21.
    EXPECT_EQ(m.mid(4), QList<QPoint>({{50, 50}, {55, 75}, {55, 80}, {55, 85}, {55, 90}}));
    EXPECT_EQ(m.first(), QPoint(5, 21));

    // No spacing prints every sender line on one line.
    k.odstep = 0;
    PlotnoZapis q;
    Drukarka e(q);
    rysujKoperte(e, k, czcionka());
    for (const QPoint &pt : miejscaTekstow(q).mid(0, 4))
        EXPECT_EQ(pt, QPoint(5, 21));
}

TEST(WydrukKoperty, GridUnitsFollowThePrinterResolution)
{
    PlotnoZapis p(600);
    Drukarka d(p);
    rysujKoperte(d, domyslnaKoperta(), czcionka());
    // One grid unit is 600 / 25 = 24 pixels here, so 50 becomes 1200.
    EXPECT_EQ(miejscaTekstow(p).at(4), QPoint(50 * 24, 50 * 24));
    EXPECT_EQ(p.znajdz("Pani")->wysokosc, -100); // 12 points at 600 dpi
}

TEST(WydrukKoperty, LogoAtTwoAndAHalfPrinterPixelsPerPicturePixelBeforeTheTexts)
{
    Koperta k = domyslnaKoperta();
    k.logo = QImage(200, 100, QImage::Format_RGB888);
    k.lewyLogo = k.gornyLogo = 10;
    for (const int dpi : {25, 600}) { // printer pixels, whatever the resolution
        PlotnoZapis p(dpi);
        Drukarka d(p);
        rysujKoperte(d, k, czcionka());
        const auto obrazy = p.rodzaju(PlotnoZapis::Rodzaj::Obraz);
        ASSERT_EQ(obrazy.size(), 1);
        // Picture pixels scale by 2.5 at any resolution: left 10 gives 25 and width 200 gives 500,
        // so the right edge is 525; top 25 plus 100 * 2.5 gives 275.
        EXPECT_EQ(QRect(QPoint(obrazy[0].x, obrazy[0].y), QPoint(obrazy[0].x2, obrazy[0].y2)),
                  QRect(QPoint(25, 25), QPoint(525, 275)));
        EXPECT_EQ(obrazy[0].rozmiarObrazu, QSize(200, 100));
        qsizetype obraz = -1, tekst = -1;
        for (qsizetype i = 0; i < p.wpisy.size(); ++i) {
            if (p.wpisy[i].rodzaj == PlotnoZapis::Rodzaj::Obraz)
                obraz = i;
            if (tekst < 0 && p.wpisy[i].rodzaj == PlotnoZapis::Rodzaj::Tekst)
                tekst = i;
        }
        // The logo is drawn before the first text.
        EXPECT_LT(obraz, tekst);
    }
    // Halves round to even on the near edges; the far edges drop the fraction.
    const struct {
        int x, w, x1, x2;
    } przypadki[] = {{1, 1, 2, 5}, {3, 1, 8, 10}, {5, 3, 12, 20}, {0, 1, 0, 2}, {7, 0, 18, 17}};
    // Near edge 2.5 * x: 1 → 2, 3 → 8, 5 → 12; far edge 2.5 * (x + w): 5, 10, 20; for x = 7, w = 0
    // the edges are 18 and 17, a width of -1.
    for (const auto &c : przypadki) {
        const QRect r = miejsceLogo(c.x, c.x, QSize(c.w, c.w));
        EXPECT_EQ(r.x(), c.x1) << c.x;
        EXPECT_EQ(r.x() + r.width(), c.x2) << c.x;
        EXPECT_EQ(r.y(), c.x1) << c.x;
    }
}

TEST(WydrukKoperty, LandscapeWhenTickedAndPortraitAfterwards)
{
    for (const bool poziomo : {true, false}) {
        Koperta k = domyslnaKoperta();
        k.poziomo = poziomo;
        PlotnoZapis p;
        Drukarka d(p);
        rysujKoperte(d, k, czcionka());
        const auto orientacje = p.rodzaju(PlotnoZapis::Rodzaj::Orientacja);
        // The first entry sets the chosen orientation before the job; the last puts the printer
        // back to portrait.
        ASSERT_EQ(orientacje.size(), 2);
        EXPECT_EQ(orientacje[0].pozioma, poziomo);
        EXPECT_EQ(orientacje[0].strona, 0); // set before the job begins
        EXPECT_FALSE(orientacje[1].pozioma);
        EXPECT_EQ(p.wpisy.last().rodzaj, PlotnoZapis::Rodzaj::Orientacja);
    }
}

TEST(WydrukKoperty, NumbersAreTheLeadingDigitsOfAnEdit)
{
    const struct {
        const char *tekst;
        int liczba;
    } przypadki[] = {{"12a", 12}, {"", 0}, {"   7", 7}, {"x5", 0}, {"-3", 0}, {"050", 50},
                     {"12 3", 12}, {"99999999999999999999", 99999}};
    // Leading spaces are skipped and digits read up to the first other character; a sign or letter
    // first gives 0, and twenty nines give 99999.
    for (const auto &c : przypadki)
        EXPECT_EQ(liczbaZPola(QString::fromLatin1(c.tekst)), c.liczba) << c.tekst;
}

TEST(WydrukKoperty, EmptyPrintFontFallsBackToAReadableOne)
{
    PlotnoZapis p;
    Drukarka d(p);
    // An empty font falls back to a fixed narrow face at 7 points.
    rysujKoperte(d, domyslnaKoperta(), CzcionkaDruku{});
    EXPECT_EQ(p.znajdz("Pani")->czcionka, "Arial Narrow");
    EXPECT_EQ(p.znajdz("Pani")->wysokosc, -2); // 7 points at 25 dpi
}

TEST(Poczta, CommandLineOfTheMailCompanionIsKeptTo200CharactersAndAnAddressIsNeverAnOption)
{
    EXPECT_EQ(argumentyPoczty("jan@example.pl"), QStringList{"jan@example.pl"});
    const QString dlugi = QString(250, 'a') + "@example.pl";
    // The address keeps 191 characters so the program name, a space and the address total 200.
    EXPECT_EQ(argumentyPoczty(dlugi), QStringList{dlugi.left(191)});
    EXPECT_EQ((QStringList{ProgramPoczty} + argumentyPoczty(dlugi)).join(' ').size(), 200);
    // An address starting with "-" gets "--" in front so it is never taken as an option.
    EXPECT_EQ(argumentyPoczty("-x@example.pl"), QStringList({"--", "-x@example.pl"}));
    EXPECT_EQ(argumentyPoczty("--help"), QStringList({"--", "--help"}));
    // With "--" added the address is cut shorter, keeping the whole line at 200.
    EXPECT_EQ((QStringList{ProgramPoczty} + argumentyPoczty('-' + dlugi)).join(' ').size(), 200);
}
