// Guest data exchange of the stay form: the pick list, "Dopisz dane", starting the guest base, and an
// append racing with sorts of the guest base in another process.
#include "okno_bazy.h"

#include "browser/silnik_listy.h"
#include "browser/okna/wybor_wojewodztwa.h"
#include "common/rekord_goscia.h"
#include "common/sesja.h"
#include "lokatio/okna/wymiana_gosci.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QListWidget>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QStringListModel>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {
using R = RekordGoscia;
// A record of R::Rozmiar zero bytes; the tests expect a newly created guest base to begin with
// exactly one such record, ahead of anything appended.
const QByteArray Pusty(R::Rozmiar, '\0');

// Builds the raw bytes of one guest record from texts given in field order, so expectations can be
// written as a few names instead of byte strings.
QByteArray gosc(const QStringList &teksty)
{
    R r;
    r.ustawWszystkie(teksty);
    return r.bajty();
}

// A stay form in small: Panel2 with the seven guest edits and the apartment number beside them.
class FormularzPobytu : public ::testing::Test {
protected:
    // A temporary data tree; the session, the direct base writes and the child sorting process all
    // work under its root.
    DrzewoDanych drzewo;
    Sesja sesja{drzewo.korzen()};
    // Scripted dialog answers: each tak() or nie() answers one question in turn, and pokazane
    // records every dialog shown.
    SkryptDialogow dialogi;
    QWidget okno;
    // Stands for the form's Panel2; the tests check that the guest list is placed on this panel.
    QWidget *panel2 = new QWidget(&okno);
    // One edit per record field, in field order, so pola[i] matches R::Pole(i).
    QList<QLineEdit *> pola;
    // Kept outside pola so the tests can show that picking a guest changes only the guest fields.
    QLineEdit *apartament = new QLineEdit(panel2);
    std::unique_ptr<WymianaGosci> wymiana;

    void SetUp() override
    {
        okno.resize(1000, 660);
        panel2->setGeometry(330, 0, 660, 650);
        for (int i = 0; i < R::LiczbaPol; ++i) {
            auto *e = new QLineEdit(panel2);
            e->setObjectName(QString::fromLatin1(R::nazwa(R::Pole(i))));
            pola.append(e);
        }
        apartament->setText("12");
        // The form takes the guest picked, as the main window's model does.
        wymiana = std::make_unique<WymianaGosci>(panel2, sesja);
        // Copies every field of the picked guest into its edit; an empty guest therefore clears
        // the edits.
        QObject::connect(wymiana.get(), &WymianaGosci::wybrano, &okno, [this](const Gosc &g) {
            for (int i = 0; i < R::LiczbaPol; ++i)
                pola[i]->setText(g.tekst(R::Pole(i)));
        });
        okno.show();
    }
    // Fails any test that scripted more answers than dialogs were actually shown.
    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()); }

    QListView *lista() const { return okno.findChild<QListView *>("lista_gosci"); }
    // Assumes the list's model is a QStringListModel and returns the lines the user sees.
    QStringList linie() const { return static_cast<QStringListModel *>(lista()->model())->stringList(); }
    QStringList teksty() const
    {
        QStringList t;
        for (QLineEdit *e : pola)
            t.append(e->text());
        return t;
    }
    // The single click selects the row first; a double-click with nothing selected takes no guest,
    // as DwuklikBezZaznaczenia shows.
    void dwuklik(int wiersz) const
    {
        const QRect r = lista()->visualRect(lista()->model()->index(wiersz, 0));
        QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Writes the guest base file directly, past WymianaGosci, the way another process would.
    void baza(const QByteArray &b) const { drzewo.zapisz(goscie::Baza, b); }
};
} // namespace

TEST_F(FormularzPobytu, WstawDaneBezBazyTworzyJaIPustyWpisCzysciPola)
{
    for (QLineEdit *e : pola)
        e->setText("x");
    wymiana->SpeedButton23Click();
    // Opening the list with no guest base creates the base holding only the empty record.
    EXPECT_EQ(drzewo.bajty(goscie::Baza), Pusty);
    ASSERT_TRUE(lista()->isVisible());
    EXPECT_EQ(lista()->parentWidget(), panel2);
    EXPECT_EQ(lista()->geometry(), QRect(0, 0, 633, 600));
    // Four empty name fields joined by single spaces give three spaces, just as "Lis Ewa Leśna 2
    // Gdańsk" joins four filled ones.
    EXPECT_EQ(linie(), QStringList{"   "});
    dwuklik(0);
    // Seven empty strings: taking the empty record wipes the "x" put in every edit.
    EXPECT_EQ(teksty(), QStringList(7));
    EXPECT_FALSE(lista()->isVisible());
}

TEST_F(FormularzPobytu, DwuklikKopiujeSiedemPolIZostawiaReszteFormularza)
{
    const QStringList nowak = {"Nowak", "Jan", "Polna 1", "Kraków", QString(40, 'w'), "jan@x.pl", "123"};
    baza(gosc({"Lis", "Ewa", "Leśna 2", "Gdańsk"}) + gosc(nowak));
    wymiana->SpeedButton23Click();
    // Each line shows only the first four fields; the 40-character fifth field, the e-mail and the
    // phone are not listed.
    EXPECT_EQ(linie(), (QStringList{"Lis Ewa Leśna 2 Gdańsk", "Nowak Jan Polna 1 Kraków"}));
    dwuklik(1);
    EXPECT_EQ(teksty(), nowak); // the 40-character voivodeship is shown whole
    EXPECT_EQ(apartament->text(), "12");
    EXPECT_FALSE(lista()->isVisible());
    // Picking a guest asks no question and shows no message.
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST_F(FormularzPobytu, EscZamykaListeBezZmianFormularza)
{
    baza(gosc({"Lis"}));
    pola[0]->setText("Nowak");
    wymiana->SpeedButton23Click();
    lista()->setCurrentIndex(lista()->model()->index(0, 0));
    // Escape hides the list even though a row is current, and nothing is copied into the form.
    QTest::keyClick(lista(), Qt::Key_Escape);
    EXPECT_FALSE(lista()->isVisible());
    EXPECT_EQ(pola[0]->text(), "Nowak");
}

TEST_F(FormularzPobytu, DwuklikBezZaznaczeniaNicNieBierzeIListaZostaje)
{
    baza(gosc({"Lis"}));
    pola[0]->setText("Nowak");
    wymiana->SpeedButton23Click();
    lista()->selectionModel()->clearSelection();
    // Double-clicks empty space below the only row, then calls the handler directly; with no
    // selection neither path takes a guest or hides the list.
    QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, {}, QPoint(10, 500));
    wymiana->lista_gosciDblClick();
    EXPECT_TRUE(lista()->isVisible());
    EXPECT_EQ(pola[0]->text(), "Nowak");
}

TEST_F(FormularzPobytu, WyborBierzeGosciaZLinieNawetGdyBazePrzestawionoPoWstawieniu)
{
    baza(gosc({"Zając"}) + gosc({"Adamski"}));
    wymiana->SpeedButton23Click();
    // After the file is reordered, row 0 still yields Zając, so the pick uses the records read
    // when the list was filled, not the file's present order.
    baza(gosc({"Adamski"}) + gosc({"Zając"})); // sorted in the guest base meanwhile
    dwuklik(0);
    EXPECT_EQ(pola[0]->text(), "Zając");
}

TEST_F(FormularzPobytu, DopiszDaneDopisujeRekordZaKazdymPotwierdzeniem)
{
    baza(gosc({"Lis"}));
    pola[0]->setText("Kowalski");
    pola[1]->setText(QString(40, 'i'));
    // The first question is answered no, and the base stays as it was.
    dialogi.nie();
    wymiana->SpeedButton24Click(Gosc::zTekstow(teksty()));
    EXPECT_EQ(drzewo.bajty(goscie::Baza), gosc({"Lis"}));

    // Two yes answers for two clicks append the same record twice.
    dialogi.tak().tak();
    wymiana->SpeedButton24Click(Gosc::zTekstow(teksty()));
    wymiana->SpeedButton24Click(Gosc::zTekstow(teksty()));
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Dopisać dane do bazy gości?");
    // The expected record holds 30 of the 40 typed characters, so the append stores the second
    // field cut to 30.
    const QByteArray k = gosc({"Kowalski", QString(30, 'i')});
    EXPECT_EQ(drzewo.bajty(goscie::Baza), gosc({"Lis"}) + k + k);
}

TEST_F(FormularzPobytu, DopiszBezBazyTworzyJaNajpierw)
{
    pola[0]->setText("Kowalski");
    dialogi.tak();
    wymiana->SpeedButton24Click(Gosc::zTekstow(teksty()));
    // The created empty record comes first, the new guest after it.
    EXPECT_EQ(drzewo.bajty(goscie::Baza), Pusty + gosc({"Kowalski"}));
}

TEST_F(FormularzPobytu, BrakKataloguDaneToKomunikatBledu)
{
    // Removing the data directory makes both opening the list and appending fail on file access.
    QDir(drzewo.korzen()).rmdir("Dane");
    wymiana->SpeedButton23Click();
    dialogi.tak();
    wymiana->SpeedButton24Click(Gosc::zTekstow(teksty()));
    // Three dialogs: the list's error, the append question answered yes, then the append's error.
    ASSERT_EQ(dialogi.pokazane.size(), 3);
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: "));
    EXPECT_TRUE(dialogi.pokazane[2].startsWith("blad: "));
    // After its error the list is not shown.
    EXPECT_FALSE(lista()->isVisible());
}

TEST_F(FormularzPobytu, BazaGosciStartujeKlienciWKatalogDanych)
{
    // Records each program launch instead of starting it, as "program @directory".
    ZapisUruchomien zapis;
    wymiana->Bazagoci1Click();
    ASSERT_EQ(zapis.zapis.size(), 1);
    EXPECT_TRUE(zapis.zapis[0].endsWith(" @" + drzewo.korzen())) << zapis.zapis[0].toStdString();
    // The part before " @" must be the path of the klienci program.
    EXPECT_EQ(zapis.zapis[0].section(" @", 0, 0), plikProgramu("klienci"));
}

// --- An append from the stay form while the guest base sorts in another process. ---

namespace {
// Set in the child's environment to the data root; its presence is what turns PotomekSortuje from
// a skip into the sorting loop.
const char *const ZmiennaPotomka = "WYMIANA_GOSCI_SORTUJE_W";

// Sort settings for the guest base: two keys, surname and town, each given by its offset and
// capacity in the record, plus a work file for the sort.
ParametryPrzegladarki parametrySortowania()
{
    ParametryPrzegladarki p;
    p.rozmiarRekordu = R::Rozmiar;
    const PoleGoscia n = R::pole(R::Nazwisko), m = R::pole(R::Miejscowosc);
    p.klucze = {{"s1", "Personalia", "Nazwisko", {n.offset, n.pojemnosc}},
                {"s2", "Miejscowość", "Miejscowość", {m.offset, m.pojemnosc}}};
    p.plikRoboczy = QString::fromLatin1(goscie::Roboczy);
    return p;
}
} // namespace

// The child: sorts the guest base over and over, by turns on two keys and in both directions, with a
// breath between sorts, until told to stop. Skipped in a normal run.
TEST(WymianaGosciWspolbieznie, PotomekSortuje)
{
    const QString korzen = qEnvironmentVariable(ZmiennaPotomka);
    if (korzen.isEmpty())
        GTEST_SKIP() << "runs only as the sorting process of DopisanieWTrakcieSortowaniaNicNieGubi";
    const ParametryPrzegladarki p = parametrySortowania();
    const PlikiListy pliki{QString::fromLatin1(goscie::Baza), QString::fromLatin1(goscie::Lista), {}};
    QElapsedTimer czas;
    czas.start();
    int ile = 0;
    // Stops on the parent's stop file, or after 60 seconds if the parent never writes it.
    while (!QFile::exists(korzen + "/stop") && czas.elapsed() < 60000) {
        // ile 0, 1, 2, 3 gives key 1 direction 0, key 2 direction 0, key 1 direction 1, key 2
        // direction 1, so every four sorts cover each key both ways.
        const Wynik w = silnik::sortuj(p, korzen, pliki, 1 + ile % 2, (ile / 2) % 2);
        ASSERT_TRUE(w.ok) << w.powod.toStdString();
        // The sortuje file tells the parent that one sort has finished and the loop is running.
        if (++ile == 1) {
            QFile f(korzen + "/sortuje");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QThread::msleep(2);
    }
    // The count lets the parent check that more than one sort overlapped the appends.
    QFile wynik(korzen + "/sortowania");
    ASSERT_TRUE(wynik.open(QIODevice::WriteOnly));
    wynik.write(QByteArray::number(ile));
}

TEST_F(FormularzPobytu, DopisanieWTrakcieSortowaniaNicNieGubi)
{
    constexpr int Poczatkowe = 400, Dopisane = 30;
    QByteArray b;
    // 7919 shares no factor with 400, so (i * 7919) % 400 runs through 0..399 once each: 400
    // distinct surnames in scrambled order, i = 1 giving Gosc319; towns cycle over 13 values.
    for (int i = 0; i < Poczatkowe; ++i)
        b += gosc({QStringLiteral("Gosc%1").arg((i * 7919) % Poczatkowe), "", "", QStringLiteral("M%1").arg(i % 13)});
    baza(b);

    QProcess potomek;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(ZmiennaPotomka, drzewo.korzen());
    potomek.setProcessEnvironment(srodowisko);
    // Merged output lets a failure print whatever the child wrote.
    potomek.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test binary, filtered to PotomekSortuje.
    potomek.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=WymianaGosciWspolbieznie.PotomekSortuje"});
    ASSERT_TRUE(potomek.waitForStarted(10000));
    QElapsedTimer czas;
    czas.start();
    // Appending waits for the first sort so the appends cannot all land before sorting starts.
    while (!QFile::exists(drzewo.korzen() + "/sortuje") && czas.elapsed() < 20000)
        QThread::msleep(5);
    ASSERT_TRUE(QFile::exists(drzewo.korzen() + "/sortuje")) << potomek.readAll().toStdString();

    for (int i = 0; i < Dopisane; ++i) {
        pola[0]->setText(QStringLiteral("Dopisany%1").arg(i));
        dialogi.tak();
        // Each append is answered yes and spaced 3 ms apart so it falls between or during sorts.
        wymiana->SpeedButton24Click(Gosc::zTekstow(teksty()));
        QThread::msleep(3);
    }
    // Creating the stop file ends the child's loop.
    QFile(drzewo.korzen() + "/stop").open(QIODevice::WriteOnly);
    ASSERT_TRUE(potomek.waitForFinished(60000));
    EXPECT_EQ(potomek.exitCode(), 0) << potomek.readAll().toStdString();
    EXPECT_GT(drzewo.bajty("sortowania").toInt(), 1);
    EXPECT_EQ(dialogi.pokazane.filter("blad").size(), 0);

    QList<QByteArray> rekordy;
    ASSERT_TRUE(goscie::czytajWszystkie(drzewo.korzen(), rekordy).ok);
    // 400 + 30 records and every appended surname exactly once: no append lost or doubled by a
    // sort rewriting the base.
    EXPECT_EQ(rekordy.size(), Poczatkowe + Dopisane);
    QStringList nazwiska;
    for (const QByteArray &r : rekordy)
        nazwiska.append(R(r).tekst(R::Nazwisko));
    for (int i = 0; i < Dopisane; ++i)
        EXPECT_EQ(nazwiska.count(QStringLiteral("Dopisany%1").arg(i)), 1) << i;
}

// The exchange plugged into the main window: its buttons and menu entry drive it, and a picked guest
// reaches the stay record only through "Zapisz", the voivodeship cut to 30 characters.
TEST_F(OknoBazy, WymianaGosciNaOknieGlownym)
{
    drzewo.zapisz(goscie::Baza, gosc({"Nowak", "Jan", "Polna 1", "Kraków", QString(40, 'w'), "jan@x.pl", "123"}));
    uruchom();
    okno->show();
    // The stay-record file before the pick, to show that picking alone writes nothing to it.
    const QByteArray przed = drzewo.bajty("\\DANE\\umowy_n.dat");

    w<QPushButton>("SpeedButton23")->click();
    auto *lista = w<QListView>("lista_gosci");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->parentWidget(), w<QWidget>("Panel2"));
    const QRect r = lista->visualRect(lista->model()->index(0, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(pole("nazwisko")->text(), "Nowak");
    // The form shows the voivodeship whole; the cut to 30 happens only on saving.
    EXPECT_EQ(pole("wojewodztwo")->text(), QString(40, 'w'));
    EXPECT_EQ(drzewo.bajty("\\DANE\\umowy_n.dat"), przed);

    // Saving asks a question, answered yes here.
    dialogi.tak();
    w<QPushButton>("SpeedButton5")->click();
    EXPECT_EQ(tekst(rekordyBazy()[0], RekordPobytu::Wojewodztwo), QString(30, 'w'));

    // Button3 opens the voivodeship picker on Panel17; double-clicking an entry replaces the
    // 40-character text.
    w<QPushButton>("Button3")->click();
    auto *panel = w<QFrame>("Panel17");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(16, 16, 321, 593));
    auto *listaw = w<QListWidget>("listaw");
    const QRect m = listaw->visualItemRect(listaw->findItems("mazowieckie", Qt::MatchExactly).value(0));
    QTest::mouseClick(listaw->viewport(), Qt::LeftButton, {}, m.center());
    QTest::mouseDClick(listaw->viewport(), Qt::LeftButton, {}, m.center());
    EXPECT_EQ(pole("wojewodztwo")->text(), "mazowieckie");

    dialogi.tak();
    w<QPushButton>("SpeedButton24")->click();
    // The base held one guest, so one append makes it two records.
    EXPECT_EQ(drzewo.bajty(goscie::Baza).size(), 2 * R::Rozmiar);

    ZapisUruchomien zapis;
    w<QAction>("Bazagoci1")->trigger();
    EXPECT_EQ(zapis.zapis, QStringList{plikProgramu("klienci") + " @" + drzewo.korzen()});
}
