// What the main window bills comes from the model and the files as they are at that moment: a settlement
// or a cash slip printed after the kitchen booked onto the stay's ledger shows the kitchen's line; a
// stored price that is not a number is 0 on the form, the slip and the file alike; typed cost lines are
// never dropped without the question.
#include "okno_bazy.h"

#include "common/firma.h"
#include "common/okna/notatnik.h"
#include "common/plik_rejestru.h"
#include "common/ustawienia_druku.h"
#include "lokatio/okna/panel_kosztow.h"
#include "lokatio/okna/podlacz_rozliczenie.h"
#include "lokatio/okna/wkp.h"

#include <QDir>
#include <QRegularExpression>
#include <QTableWidget>

namespace {
using R = RekordPobytu;

QString komorka(QTableWidget *t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }

koszty::RejestrKosztow rejestr(const QList<koszty::LiniaKosztu> &linie)
{
    koszty::RejestrKosztow r;
    for (qsizetype i = 0; i < linie.size(); ++i)
        r.linie[i] = linie[i];
    return r;
}
} // namespace

// The main window with its cash document window and notepad, as the program joins them.
class Rachunki : public OknoBazy {
protected:
    std::unique_ptr<Tkp_f> kp;
    std::unique_ptr<Tlogowania_f> notatnik;

    void otworz(const QList<QByteArray> &pobyty)
    {
        bazaZ(pobyty);
        DaneFirmy firma;
        firma.linie = {"Pensjonat", "ul. Leśna 1", "Zakopane", "736-000-11-22", "", ""};
        ASSERT_TRUE(plikFirmy(drzewo.korzen()).zapisz(firma));
        uruchom();
        kp = std::make_unique<Tkp_f>(sesja);
        kp->FormCreate();
        notatnik = std::make_unique<Tlogowania_f>(sesja, [this](QString &k) {
            k = drzewo.korzen();
            return true;
        });
        podlaczRozliczenie(sesja, *okno, okno->panelKosztow(), *kp, *notatnik);
    }
    QString plik(const QString &klucz, int kod) const { return koszty::sciezkaRejestru(drzewo.korzen(), klucz, kod); }
    void kuchniaKsieguje(const QString &klucz, const koszty::LiniaKosztu &l) const
    {
        int numer = 0;
        koszty::RejestrKosztow teraz;
        ASSERT_TRUE(koszty::PlikRejestru(plik(klucz, koszty::Konsumpcja)).zaksieguj(l, numer, teraz).ok);
    }
};

TEST_F(Rachunki, RozliczenieDrukowanePoKsiegowaniuKuchniPokazujeJejLinie)
{
    QByteArray r = pobyt("7", "12", "Kowalski", "Jan", "2008-03-01");
    RekordPobytu rekord(r);
    rekord.ustaw(R::Dodaty, "2008-03-03");
    rekord.ustaw(R::Cena, "  100.00");
    otworz({rekord.bajty()});
    ASSERT_TRUE(koszty::PlikRejestru(plik("7", koszty::Konsumpcja))
                    .zastap(rejestr({{"Obiad", "   40.00", " 8.00"}})).ok);

    // The kitchen books while the print dialog is open: the bill drawn after it has the line.
    const QString pdf = QDir(drzewo.korzen()).filePath("rozliczenie.pdf");
    dialogi.wTrakcieDruku = [this] { kuchniaKsieguje("7", {"Kawa (X1)", "    9.50", " 8.00"}); };
    dialogi.pdf(pdf).tak();
    kliknij("SpeedButton21");
    const QString glowna = tekstPdf(pdf), szczegoly = tekstPdf(QDir(drzewo.korzen()).filePath("rozliczenie_szczegoly.pdf"));
    if (glowna.isEmpty())
        GTEST_SKIP() << "pdftotext is not available here";
    // Lodging 200.00, costs 49.50.
    EXPECT_TRUE(glowna.contains(QRegularExpression("249\\.50"))) << glowna.toStdString();
    EXPECT_TRUE(szczegoly.contains("Kawa (X1)")) << szczegoly.toStdString();
    EXPECT_EQ(dialogi.pokazane.filter("blad").size(), 0);
}

TEST_F(Rachunki, KpDrukowanyPoKsiegowaniuKuchniPokazujeKwotyZPliku)
{
    otworz({pobyt("7", "12", "Kowalski", "Jan")});
    ASSERT_TRUE(koszty::PlikRejestru(plik("7", koszty::Konsumpcja))
                    .zastap(rejestr({{"Obiad", "   40.00", " 8.00"}})).ok);
    menu("Kp1");
    ASSERT_TRUE(kp->isVisible());
    EXPECT_EQ(komorka(kp->tabela(), 1, 1), "   40.00");

    kuchniaKsieguje("7", {"Kawa (X1)", "    9.50", " 8.00"});
    dialogi.pdf(QDir(drzewo.korzen()).filePath("kp.pdf"));
    kp->SpeedButton13Click();
    EXPECT_EQ(komorka(kp->tabela(), 1, 1), "   49.50") << "printed as the ledger holds it now";
    const QString tekst = tekstPdf(QDir(drzewo.korzen()).filePath("kp.pdf"));
    if (!tekst.isEmpty())
        EXPECT_TRUE(tekst.contains("49.50")) << tekst.toStdString();

    // An amount the user typed in the slip is printed as typed.
    kuchniaKsieguje("7", {"Herbata", "    5.00", " 8.00"});
    kp->tabela()->item(1, 1)->setText("   45.00");
    dialogi.pdf(QDir(drzewo.korzen()).filePath("kp2.pdf"));
    kp->SpeedButton13Click();
    EXPECT_EQ(komorka(kp->tabela(), 1, 1), "   45.00");
}

TEST_F(Rachunki, CenaKtoraNieJestLiczbaToZeroNaFormularzuSlipieIWPliku)
{
    QByteArray r = pobyt("7", "12", "Kowalski", "Jan", "2008-03-01");
    RekordPobytu rekord(r);
    rekord.ustaw(R::Dodaty, "2008-03-04");
    rekord.ustaw(R::Cena, "189..99");
    rekord.ustaw(R::Razem, "  567.00");
    otworz({rekord.bajty()});
    EXPECT_EQ(pole("ilenocy")->text(), "3");
    EXPECT_EQ(pole("razem")->text(), "    0.00");
    menu("Kp1");
    EXPECT_EQ(komorka(kp->tabela(), 0, 1), "    0.00");
    kp->SpeedButton1Click();
    // The settlement charges and shows the same price.
    const QString pdf = QDir(drzewo.korzen()).filePath("rozliczenie.pdf");
    dialogi.pdf(pdf).nie();
    kliknij("SpeedButton21");
    const QString rozliczenie = tekstPdf(pdf);
    if (!rozliczenie.isEmpty()) {
        EXPECT_TRUE(rozliczenie.contains(QRegularExpression("Noclegi \\( 3 +X +0\\.00\\)"))) << rozliczenie.toStdString();
        EXPECT_FALSE(rozliczenie.contains("189")) << rozliczenie.toStdString();
        EXPECT_FALSE(rozliczenie.contains("567")) << rozliczenie.toStdString();
    }

    // A price typed with three decimals: the total is from the price as it will be stored.
    pole("cena")->setText("12.345");
    EXPECT_EQ(pole("razem")->text(), "   37.05");
    dialogi.tak();
    kliknij("SpeedButton5");
    EXPECT_EQ(tekst(rekordyBazy()[0], R::Cena), "   12.35");
    EXPECT_EQ(tekst(rekordyBazy()[0], R::Razem), "   37.05");
    EXPECT_EQ(pole("cena")->text(), "   12.35");
}

TEST_F(Rachunki, WpisaneKosztyNieZnikajaBezPytania)
{
    otworz({pobyt("7", "12", "Kowalski", "Jan"), pobyt("8", "14", "Nowak", "Anna")});
    kliknij("SpeedButton16"); // "Inne"
    auto *tabelka = w<QTableWidget>("tabelka");
    tabelka->item(0, 1)->setText("Parking");
    tabelka->item(0, 2)->setText("15");
    const QByteArray przed = drzewo.bajty("\\KOSZTY\\7_inne_vat.dat");

    // "Kp" of the menu, another entry in the list, "Dodaj wpis": each asks; Anuluj keeps everything.
    dialogi.anuluj();
    menu("Kp1");
    EXPECT_FALSE(kp->isVisible());
    dialogi.anuluj();
    const int zaznaczona = okno->przegladarka()->zaznaczona();
    QAbstractItemView *lista = okno->przegladarka()->lista();
    lista->setCurrentIndex(lista->model()->index(1, 0)); // as the arrow keys move it
    EXPECT_EQ(okno->pobyt().identyfikator(), "7");
    EXPECT_EQ(okno->przegladarka()->zaznaczona(), zaznaczona) << "the selection goes back to the stay shown";
    dialogi.anuluj();
    kliknij("SpeedButton7");
    EXPECT_FALSE(okno->dodawanie());
    EXPECT_EQ(komorka(tabelka, 0, 1), "Parking");
    EXPECT_EQ(drzewo.bajty("\\KOSZTY\\7_inne_vat.dat"), przed);

    // Tak saves them, then the slip opens.
    dialogi.tak();
    menu("Kp1");
    EXPECT_TRUE(kp->isVisible());
    EXPECT_EQ(komorka(kp->tabela(), 6, 1), "   15.00");
    EXPECT_EQ(dialogi.pokazane.filter(QStringLiteral("Zapisać zmiany kosztów ?")).size(), 4);
}
