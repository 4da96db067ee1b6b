// The main window starts the companion programs with the stay of its record buffer, opens the manual
// and edits the per-entry notes in the notepad.
#include "common/rekord_pobytu.h"
#include "common/uruchamianie.h"
#include "lokatio/okna/okna.h"
#include "okno_bazy.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds one stay's record bytes. The surname goes before the first name in the pobyt call,
// although this helper takes them the other way round. The date's day is the last character of the
// identifier: id "17" gives "2008-03-07". Town and address are then set in the record.
QByteArray gosc(const QString &id, const QString &apartament, const QString &imie, const QString &nazwisko,
                const QString &miejscowosc, const QString &adres)
{
    RekordPobytu r(pobyt(id, apartament, nazwisko, imie, QStringLiteral("2008-03-0") + id.right(1)));
    r.ustaw(RekordPobytu::Miejscowosc, miejscowosc);
    r.ustaw(RekordPobytu::Adres, adres);
    return r.bajty();
}

// Collects the path of every file under the folder and its subfolders. The last test compares two
// such lists to show that no file was created anywhere in the data root.
QStringList wszystkiePliki(const QString &katalog)
{
    QStringList wynik;
    QDirIterator it(katalog, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        wynik << it.next();
    return wynik;
}
} // namespace

// Members are destroyed in reverse order of declaration. The program windows therefore go first,
// while the dialog script, clock and data tree they use still exist.
class Towarzyszace : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    std::unique_ptr<OknaLokatio> program;

    // The base file must be written before OknaLokatio is constructed, because the windows read
    // the stays while they are being made.
    void uruchom(const QList<QByteArray> &rekordy)
    {
        QByteArray b;
        for (const QByteArray &r : rekordy)
            b += r;
        drzewo.zapisz("\\DANE\\umowy_n.dat", b);
        program = std::make_unique<OknaLokatio>();
        ASSERT_TRUE(program->gotowe());
    }
    // Each test must consume every answer it scripted. On failure, the dialogs that were shown are
    // printed.
    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()) << dialogi.pokazane.join('\n').toStdString(); }
    void menu(const char *nazwa) const { program->baza.findChild<QAction *>(QString::fromLatin1(nazwa))->trigger(); }
    void kliknij(const char *nazwa) const { program->baza.findChild<QPushButton *>(QString::fromLatin1(nazwa))->click(); }
};

TEST_F(Towarzyszace, EveryMenuEntryStartsItsProgramWithTheRecordBuffersStay)
{
    uruchom({gosc("17", "12", "Jan", "Nowak", QStringLiteral("Kraków"), QStringLiteral("Długa 5"))});
    // Edits changed but not saved do not count.
    program->baza.findChild<QLineEdit *>("nazwisko")->setText("Kowalski");
    // Unsaved edits in the editors do not reach the programs. The expected arguments below still
    // carry "Nowak" and "Jan " from the stored record.
    program->baza.findChild<QLineEdit *>("imie")->clear();

    // Collects each start that is requested while it lives: the program, its arguments and its
    // working folder.
    ZapisUruchomien zapis;
    const QString korzen = drzewo.korzen();
    // The stay-bound arguments are: the identifier with ".apa", the first name with a trailing
    // space, the surname, and the town and address joined by one space.
    const QStringList naPobyt{"17.apa", "Jan ", "Nowak", QStringLiteral("Kraków Długa 5")};
    struct Przypadek {
        const char *menu;
        const char *program;
        QStringList argumenty;
    };
    // Each menu action name is paired with its program and the exact argument list expected.
    // "wgladek" gets a pattern instead of the stay, "kalendor" gets a fixed word, and the last two
    // get nothing.
    const Przypadek przypadki[] = {
        {"Komentarze1", "glosik", naPobyt},       {"Zestawdokumentw1", "teczun", naPobyt},
        {"Rejestrzada1", "planuk", naPobyt},      {"Vzytnikzada1", "wgladek", {"*.apa"}},
        {"Terminarzzaj1", "kalendor", {"Rezerwacja"}}, {"Ochronadanych1", "skrzyniak", {}},
        {"Papeteria1", "kartulo", {}},
    };
    for (const Przypadek &p : przypadki) {
        // The log is cleared each round, so exactly one start can be attributed to the menu entry
        // under test.
        zapis.starty.clear();
        menu(p.menu);
        ASSERT_EQ(zapis.starty.size(), 1) << p.menu;
        EXPECT_EQ(zapis.starty[0].program, plikProgramu(QString::fromLatin1(p.program))) << p.menu;
        EXPECT_EQ(zapis.starty[0].argumenty, p.argumenty) << p.menu;
        EXPECT_EQ(zapis.starty[0].katalog, korzen) << p.menu;
    }
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

namespace {
// A stand-in for a companion program: it writes down the arguments it got, one a line in brackets,
// into <name>.txt in its working directory.
void zapisujacyArgumenty(const QString &katalog, const QString &nazwa)
{
    QFile skrypt(katalog + '/' + nazwa);
    ASSERT_TRUE(skrypt.open(QIODevice::WriteOnly));
    // The script prints each argument as "[arg]" on its own line into a .tmp file, then renames it
    // to .txt. A waiter that sees the .txt therefore never reads a half-written file.
    skrypt.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > %1.tmp\n"
                                "mv %1.tmp %1.txt\n").arg(nazwa).toUtf8());
    skrypt.close();
    // Adds the owner-execute bit, so that the folder search can run the script.
    skrypt.setPermissions(skrypt.permissions() | QFileDevice::ExeOwner);
}
} // namespace

TEST_F(Towarzyszace, ACompanionReceivesEachArgumentWholeAndNoShellRunsIt)
{
    // The surname and address hold quotes, a semicolon and $(id). If a shell split or ran them,
    // the text would change or a file named "zlo" would appear.
    uruchom({gosc("17", "12", "Jan", "O'Hara; touch zlo", QStringLiteral("Kraków"), QStringLiteral("Długa \"5\" $(id)"))});
    QTemporaryDir programy;
    zapisujacyArgumenty(programy.path(), "glosik");
    zapisujacyArgumenty(programy.path(), "listonek");
    // The script folder comes first on the search path. /bin and /usr/bin follow, so that the
    // script's mv still resolves.
    SciezkaSzukania path(programy.path() + ":/bin:/usr/bin");

    menu("Komentarze1");
    // The companion runs on its own. The test waits for the renamed .txt, which lands in the data
    // root, the program's working folder.
    ASSERT_TRUE(czekajNa([&] { return drzewo.istnieje("glosik.txt"); }));
    EXPECT_EQ(QString::fromUtf8(drzewo.bajty("glosik.txt")),
              QStringLiteral("[17.apa]\n[Jan ]\n[O'Hara; touch zlo]\n[Kraków Długa \"5\" $(id)]\n"));
    EXPECT_FALSE(drzewo.istnieje("zlo"));

    // An e-mail address that begins with "-" reaches the mail companion after "--", never as an option.
    program->baza.findChild<QLineEdit *>("poczta")->setText("--help@example.pl");
    kliknij("SpeedButton18");
    ASSERT_TRUE(czekajNa([&] { return drzewo.istnieje("listonek.txt"); }));
    EXPECT_EQ(drzewo.bajty("listonek.txt"), "[--]\n[--help@example.pl]\n");
}

TEST_F(Towarzyszace, AProgramPlantedInTheSharedDataRootIsNeverRun)
{
    // Whoever can write the shared folder could put a "glosik" or "listonek" there for every desk:
    // programs are looked for beside this program and on the search path only.
    uruchom({gosc("17", "12", "Jan", "Nowak", "", "")});
    // The scripts are put into the data root, which is also the working folder of every start.
    zapisujacyArgumenty(drzewo.korzen(), "glosik");
    zapisujacyArgumenty(drzewo.korzen(), "listonek");
    QTemporaryDir pusty;
    // The search path holds only an empty folder, so neither name can be found there.
    SciezkaSzukania path(pusty.path());
    QList<ZapisUruchomien::Start> starty;
    {
        ZapisUruchomien zapis;
        menu("Komentarze1");
        program->baza.findChild<QLineEdit *>("poczta")->setText("jan@example.pl");
        kliknij("SpeedButton18");
        starty = zapis.starty;
    }
    // A start is still requested for both actions, even though neither program exists where it is
    // looked for.
    ASSERT_EQ(starty.size(), 2);
    for (const ZapisUruchomien::Start &s : starty) {
        EXPECT_FALSE(s.program.startsWith(drzewo.korzen())) << s.program.toStdString();
        EXPECT_TRUE(QFileInfo(s.program).isAbsolute()) << s.program.toStdString(); // no search by the system
        EXPECT_FALSE(uruchamianie().uruchom(s.program, s.argumenty, s.katalog)) << s.program.toStdString();
    }
    EXPECT_FALSE(drzewo.istnieje("glosik.txt"));
    EXPECT_FALSE(drzewo.istnieje("listonek.txt"));
}

TEST_F(Towarzyszace, ManualOpensOnlyWhenItIsThere)
{
    // With the variable empty, the two calls below depend only on LOKATIO.PDF in the data root:
    // absent, nothing is opened; present, it is opened.
    const ZmiennaSrodowiska bezPodrecznika("LOKATIO_PODRECZNIK", ""); // whether the build made one or not
    uruchom({gosc("17", "12", "Jan", "Nowak", "", "")});
    ZapisUruchomien zapis;
    menu("Opis1");
    EXPECT_TRUE(zapis.zapis.isEmpty());
    // Only the file's presence is needed. The expected open uses the root with a forward slash.
    drzewo.zapisz("LOKATIO.PDF", "%PDF-1.4");
    menu("Opis1");
    EXPECT_EQ(zapis.zapis, QStringList{"open: " + drzewo.korzen() + "/LOKATIO.PDF"});
}

TEST_F(Towarzyszace, NotesOfTheStayAndOfTheApartment)
{
    // Two stays share apartment 12, so both must reach the same apartment description.
    uruchom({gosc("17", "12", "Jan", "Nowak", "", ""), gosc("18", "12", "Anna", "Lis", "", "")});
    // The details notepad is named by the stay identifier: <id>_szczegoly.dat in OPISY.
    kliknij("SpeedButton9");
    Tlogowania_f &notatnik = program->pozostale().notatnik;
    ASSERT_TRUE(notatnik.isVisible());
    const QString id = program->baza.pobyt().identyfikator();
    EXPECT_EQ(notatnik.windowTitle(), QStringLiteral("Szczegóły"));
    EXPECT_EQ(notatnik.sciezkaPliku(), drzewo.sciezka("\\OPISY\\" + id + "_szczegoly.dat"));
    EXPECT_TRUE(drzewo.istnieje("\\Opisy\\" + id + "_szczegoly.dat"));
    notatnik.SpeedButton4Click();

    // The apartment description is named by the apartment number, so "12" gives 12_apartament.dat
    // in LOKATIO.
    kliknij("SpeedButton20");
    EXPECT_EQ(notatnik.windowTitle(), "Opis apartamentu");
    EXPECT_EQ(notatnik.sciezkaPliku(), drzewo.sciezka("\\LOKATIO\\12_apartament.dat"));
    notatnik.SpeedButton4Click();
    // The other stay in apartment 12 shares the description.
    program->baza.przegladarka()->zaznacz(1);
    program->baza.przegladarka()->listaClick();
    ASSERT_NE(program->baza.pobyt().identyfikator(), id);
    kliknij("SpeedButton20");
    EXPECT_EQ(notatnik.sciezkaPliku(), drzewo.sciezka("\\LOKATIO\\12_apartament.dat"));
    notatnik.SpeedButton4Click();
    EXPECT_TRUE(dialogi.pokazane.isEmpty());
}

TEST_F(Towarzyszace, ANameThatLeadsOutOfItsFolderOpensNoFile)
{
    // The identifier and the apartment both climb folders. Joined naively they would name
    // OPISY/../x_szczegoly.dat and LOKATIO/../../y_apartament.dat, which are the two paths checked
    // at the end.
    uruchom({gosc("../x", "../../y", "Jan", "Nowak", "", "")});
    // Showing the stay already refuses its costs: a ledger is named only by a decimal identifier.
    ASSERT_EQ(dialogi.pokazane.size(), 1);
    EXPECT_TRUE(dialogi.pokazane[0].contains(QStringLiteral("Niepoprawny identyfikator"))) << dialogi.pokazane[0].toStdString();
    dialogi.pokazane.clear();
    // A snapshot of the tree. After both refusals it must be unchanged, so nothing was created
    // even inside the root.
    const QStringList przed = wszystkiePliki(drzewo.korzen());
    kliknij("SpeedButton9");
    kliknij("SpeedButton20");
    ASSERT_EQ(dialogi.pokazane.size(), 2) << dialogi.pokazane.join(" / ").toStdString();
    EXPECT_TRUE(dialogi.pokazane[0].startsWith("blad: ")) << dialogi.pokazane[0].toStdString();
    EXPECT_TRUE(dialogi.pokazane[1].startsWith("blad: ")) << dialogi.pokazane[1].toStdString();
    EXPECT_FALSE(program->pozostale().notatnik.isVisible());
    EXPECT_EQ(wszystkiePliki(drzewo.korzen()), przed);
    EXPECT_FALSE(QFile::exists(drzewo.korzen() + "/x_szczegoly.dat"));
    EXPECT_FALSE(QFile::exists(drzewo.korzen() + "/../y_apartament.dat"));
}
