// The window of skrzyniak driven by its controls: a copy of the data root lokatio's first start left,
// restored byte for byte; asking before a non-empty folder; keeping the newest copies; a missing
// configuration.
#include "skrzyniak/pomoc_kopii.h"

#include "common/korzen.h"

#include "lokatio/okna/okna.h"
#include "skrzyniak/okna/skrzyniak_f.h"
#include "skrzyniak/opis_kopii.h"
#include "skrzyniak/ustawienia_kopii.h"
#include "support/dostepnosc.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets its own data root, a temporary folder for copies and a script of dialog answers.
// The window under test is built on that data root by uruchom and driven only through its named
// controls and the scripted dialogs.
class OknoKopii : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    // The expectations below take every copy made through the window to be stamped 2008-03-05
    // 12:00:00, whatever day the tests run.
    StalyZegar zegar;
    QTemporaryDir kopie;
    SkryptDialogow dialogi;
    // Declared last, so it is destroyed first, while the data root, the copies folder and the
    // dialog script it was used with still exist.
    std::unique_ptr<Tskrzyniak_f> okno;

    // After every test the script's wszystkieZuzyte() must hold; on failure the message lists the
    // dialogs pokazane recorded, one per line.
    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()) << dialogi.pokazane.join('\n').toStdString(); }

    // lokatio started once in the data root, all its windows created, then a day's work.
    void pierwszyStartLokatio()
    {
        {
            // The block ends before dzienPracy, so lokatio's windows are gone before the day's
            // records are written into the tree.
            OknaLokatio lokatio;
            ASSERT_TRUE(lokatio.gotowe());
        }
        // dzienPracy takes the current directory as the data root; it does not use
        // drzewo.korzen().
        dzienPracy();
    }
    void uruchom()
    {
        // Each call builds a new window on the data root, and a window made by an earlier call is
        // destroyed when the pointer is replaced.
        okno = std::make_unique<Tskrzyniak_f>(drzewo.korzen());
        ASSERT_TRUE(okno->otworz());
    }
    // Looks a control up by its object name, with T defaulting to QWidget; a missing control is
    // reported by name and comes back as null.
    template <class T = QWidget> T *w(const QString &nazwa) const
    {
        T *x = okno->findChild<T *>(nazwa);
        EXPECT_NE(x, nullptr) << nazwa.toStdString();
        return x;
    }
    void kliknij(const QString &nazwa) const { w<QPushButton>(nazwa)->click(); }
    // Each top-level row as "name | time", e.g. "kopia_lokatio_2008-03-05_120000.zip | 2008-03-05
    // 12:00:00"; the remark in column 3 is read separately by the tests.
    QStringList wiersze() const
    {
        QStringList l;
        auto *lista = w<QTreeWidget>("listaKopii");
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *e = lista->topLevelItem(i);
            l.append(e->text(0) + " | " + e->text(1));
        }
        return l;
    }
};

} // namespace

TEST_F(OknoKopii, KopiaDanychLokatioIPrzywrocenieDoNowegoFolderu)
{
    pierwszyStartLokatio();
    uruchom();
    // A fresh window shows the data root it was given and no copies folder, and every one of its
    // controls carries a name the tests can find it by.
    EXPECT_EQ(w<QLabel>("folderDanych")->text(), drzewo.korzen());
    EXPECT_EQ(w<QLabel>("folderKopii")->text(), "(nie wybrano)");
    EXPECT_TRUE(kontrolkiBezNazwy(okno.get()).isEmpty()) << kontrolkiBezNazwy(okno.get()).join(", ").toStdString();

    // Answers are queued before the click that shows their dialogs. Here the folder picker is the
    // only dialog, since szyfruj is left unchecked and no passphrase is asked for.
    dialogi.folder(kopie.path());
    kliknij("utworzKopie");
    EXPECT_EQ(dialogi.pokazane, QStringList{"folder: Folder kopii"});
    EXPECT_EQ(wiersze(), QStringList{"kopia_lokatio_2008-03-05_120000.zip | 2008-03-05 12:00:00"});
    // The progress bar ends at 1000, and the chosen folder is saved in the data root's copy
    // settings.
    EXPECT_EQ(w<QProgressBar>("postep")->value(), 1000);
    EXPECT_EQ(w<QLabel>("stan")->text(), "Kopia zapisana i sprawdzona: kopia_lokatio_2008-03-05_120000.zip");
    skrzyniak::UstawieniaKopii u;
    ASSERT_TRUE(skrzyniak::czytajUstawienia(drzewo.korzen(), u).ok);
    EXPECT_EQ(u.folder, kopie.path());
    // Once the copy is done, every push button of the window is enabled.
    for (QWidget *k : okno->findChildren<QPushButton *>())
        EXPECT_TRUE(k->isEnabled());

    // A new, empty folder takes the copy without a question and afterwards holds the same files,
    // folders and bytes as the data root.
    QTemporaryDir cel;
    dialogi.folder(cel.path());
    kliknij("przywrocKopie");
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Kopia kopia_lokatio_2008-03-05_120000.zip została przywrócona "
                                       "do folderu " + cel.path() + ".");
    const QMap<QString, QByteArray> dane = zawartoscDrzewa(drzewo.korzen());
    EXPECT_TRUE(dane.contains("Admini/firma.dat")); // left by lokatio's company data window
    EXPECT_EQ(zawartoscDrzewa(cel.path()), dane);

    // The same again, now into a folder that is no longer empty: asked first; No leaves it as it is.
    QFile::remove(cel.filePath("Dane/umowy_n.dat"));
    dialogi.folder(cel.path()).nie();
    kliknij("przywrocKopie");
    EXPECT_TRUE(dialogi.pokazane.last().startsWith("pytanie: Folder " + cel.path() + " nie jest pusty."));
    EXPECT_FALSE(QFile::exists(cel.filePath("Dane/umowy_n.dat")));
    // Yes restores into the non-empty folder and brings the removed file back.
    dialogi.folder(cel.path()).tak();
    kliknij("przywrocKopie");
    QMap<QString, QByteArray> przywrocone = zawartoscDrzewa(cel.path());
    EXPECT_TRUE(przywrocone.remove("Admini/uzycie.lck")); // the data root's "in use" lock, held while restoring
    EXPECT_EQ(przywrocone, dane);
}

TEST_F(OknoKopii, UsunStarszeZostawiaNajnowszeTegoFolderuIPamietaIle)
{
    // Configuration and settings are written directly, so no copy is made through the window. The
    // root's identity id goes into the descriptions of four copies of this root, dated 1 to 4
    // March, while a fifth copy, dated 1 February, names another identity.
    ASSERT_TRUE(zapiszKonfiguracjeKopii(drzewo.korzen()).ok);
    skrzyniak::UstawieniaKopii u;
    u.folder = kopie.path();
    ASSERT_TRUE(skrzyniak::zapiszUstawienia(drzewo.korzen(), u).ok);
    QString id;
    ASSERT_TRUE(skrzyniak::tozsamoscKorzenia(drzewo.korzen(), true, id).ok);
    for (int dzien = 1; dzien <= 4; ++dzien)
        kopiaZOpisem(kopie.filePath(QStringLiteral("kopia_lokatio_2008-03-0%1_120000.zip").arg(dzien)), id,
                     QDateTime(QDate(2008, 3, dzien), QTime(12, 0)));
    kopiaZOpisem(kopie.filePath("kopia_lokatio_2008-02-01_120000.zip"), "0b0b0b0b-0000-4000-8000-00000000000b",
                 QDateTime(QDate(2008, 2, 1), QTime(12, 0)));
    uruchom();
    // Rows run newest first, so the February copy of the other root is row 4, and its remark says
    // it belongs to another data folder.
    ASSERT_EQ(wiersze().size(), 5);
    EXPECT_EQ(w<QTreeWidget>("listaKopii")->topLevelItem(4)->text(3), "innego folderu danych");

    // Zero is refused with a message. The input dialog is recorded as title, prompt and offered
    // default (10), joined by '|'.
    dialogi.tekst("0");
    kliknij("usunStarsze");
    EXPECT_EQ(dialogi.pokazane.first(), "wprowadz: Usuń starsze kopie|Ile najnowszych kopii zostawić ?|10");
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Podaj liczbę kopii większą od zera.");

    // With 2 to keep, only this root's four copies count: the two oldest, 1 and 2 March, are named
    // for deletion, and answering No keeps all five rows.
    dialogi.tekst("2").nie();
    kliknij("usunStarsze");
    EXPECT_EQ(dialogi.pokazane.last(), "pytanie: Usunąć starsze kopie (2), od 2008-03-01 12:00 do 2008-03-02 12:00 ?\n"
                                       "Zostaną najnowsze (2).");
    EXPECT_EQ(wiersze().size(), 5);

    // Yes deletes those two copies, the other root's February copy stays, and the number kept is
    // saved as zostaw.
    dialogi.tekst("2").tak();
    kliknij("usunStarsze");
    EXPECT_EQ(wiersze(), (QStringList{"kopia_lokatio_2008-03-04_120000.zip | 2008-03-04 12:00:00",
                                      "kopia_lokatio_2008-03-03_120000.zip | 2008-03-03 12:00:00",
                                      "kopia_lokatio_2008-02-01_120000.zip | 2008-02-01 12:00:00"}));
    EXPECT_EQ(w<QLabel>("stan")->text(), "Usunięto starsze kopie: 2.");
    ASSERT_TRUE(skrzyniak::czytajUstawienia(drzewo.korzen(), u).ok);
    EXPECT_EQ(u.zostaw, 2);

    // This root now has just the two copies being kept, so nothing is offered for deletion.
    dialogi.tekst("2");
    kliknij("usunStarsze");
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Nie ma kopii do usunięcia: w folderze jest ich 2 z tego folderu danych.");
}

TEST_F(OknoKopii, ZaszyfrowanaKopiaHasloDwaRazyPrzyTworzeniuIRazPrzyPrzywracaniu)
{
    pierwszyStartLokatio();
    skrzyniak::UstawieniaKopii u;
    u.folder = kopie.path();
    ASSERT_TRUE(skrzyniak::zapiszUstawienia(drzewo.korzen(), u).ok);
    uruchom();
    // Checking szyfruj is saved to the settings at once, before any copy is made.
    w<QCheckBox>("szyfruj")->click();
    ASSERT_TRUE(skrzyniak::czytajUstawienia(drzewo.korzen(), u).ok);
    EXPECT_TRUE(u.szyfruj); // remembered for the next copies

    // Too short, then typed differently the second time: no copy.
    dialogi.tekst("krotkie");
    // "krotkie" has 7 characters, one short of 8, so the first entry is refused and only one
    // answer is queued.
    kliknij("utworzKopie");
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Hasło musi mieć co najmniej 8 znaków; kopia nie została utworzona.");
    // The repeat differs in two letters, so no copy is written and the list stays empty.
    dialogi.tekst("Zielona łąka 12").tekst("Zielona laka 12");
    kliknij("utworzKopie");
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Powtórzone hasło jest inne; kopia nie została utworzona.");
    EXPECT_TRUE(wiersze().isEmpty());

    dialogi.tekst("Zielona łąka 12").tekst("Zielona łąka 12");
    kliknij("utworzKopie");
    ASSERT_EQ(wiersze().size(), 1) << dialogi.pokazane.join('\n').toStdString();
    EXPECT_EQ(w<QLabel>("stan")->text(),
              "Kopia zapisana i sprawdzona: kopia_lokatio_2008-03-05_120000.zip (zaszyfrowana)");
    EXPECT_EQ(w<QTreeWidget>("listaKopii")->topLevelItem(0)->text(3), "zaszyfrowana");

    // A wrong passphrase says so and writes nothing; the right one restores byte for byte.
    QTemporaryDir cel;
    // The folder answer comes before the passphrase. A wrong passphrase leaves the new folder
    // uncreated.
    dialogi.folder(cel.filePath("nowy")).tekst("Zielona łąka 13");
    kliknij("przywrocKopie");
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Nieprawidłowe hasło kopii kopia_lokatio_2008-03-05_120000.zip; nic "
                                       "nie zostało przywrócone.");
    EXPECT_FALSE(QFileInfo::exists(cel.filePath("nowy")));
    dialogi.folder(cel.filePath("nowy")).tekst("Zielona łąka 12");
    kliknij("przywrocKopie");
    EXPECT_TRUE(dialogi.pokazane.last().startsWith("informacja: Kopia kopia_lokatio_2008-03-05_120000.zip została "
                                                   "przywrócona"));
    EXPECT_EQ(zawartoscDrzewa(cel.filePath("nowy")), zawartoscDrzewa(drzewo.korzen()));
}

TEST_F(OknoKopii, BezKonfiguracjiKomunikatNazywaPlikIKopiiNieMa)
{
    uruchom();
    // Without skrzyniak_config.dat, the status names the missing file as soon as the window opens.
    EXPECT_TRUE(w<QLabel>("stan")->text().startsWith("skrzyniak_config.dat: Brak pliku konfiguracji kopii."));
    dialogi.folder(kopie.path());
    kliknij("utworzKopie");
    // The two dialogs are the folder picker and then an error naming the file, and nothing is
    // written to the copies folder.
    ASSERT_EQ(dialogi.pokazane.size(), 2);
    EXPECT_TRUE(dialogi.pokazane[1].startsWith("blad: ")) << dialogi.pokazane[1].toStdString();
    EXPECT_TRUE(dialogi.pokazane[1].contains("skrzyniak_config.dat"));
    EXPECT_EQ(w<QLabel>("stan")->text(), "Kopia nie została utworzona.");
    EXPECT_TRUE(QDir(kopie.path()).isEmpty());

    kliknij("przywrocKopie"); // nothing listed, nothing chosen
    EXPECT_EQ(dialogi.pokazane.last(), "informacja: Wybierz z listy kopię do przywrócenia.");
}

TEST_F(OknoKopii, KoniecZamykaOkno)
{
    uruchom();
    ASSERT_TRUE(okno->isVisible());
    kliknij("koniec");
    EXPECT_FALSE(okno->isVisible());
}

TEST_F(OknoKopii, ObrazOknaZKopiami)
{
    pierwszyStartLokatio();
    skrzyniak::UstawieniaKopii u;
    u.folder = kopie.path();
    ASSERT_TRUE(skrzyniak::zapiszUstawienia(drzewo.korzen(), u).ok);
    uruchom();
    // No folder answer is queued, because the folder comes from the settings written above and
    // encryption is off.
    kliknij("utworzKopie");
    kopiaZOpisem(kopie.filePath("kopia_lokatio_2008-02-01_120000.zip"), "0b0b0b0b-0000-4000-8000-00000000000b",
                 QDateTime(QDate(2008, 2, 1), QTime(12, 0)));
    // Calling FormCreate again lists the copies folder anew, so the copy written behind the
    // window's back appears: two rows, with the other root's older copy second.
    okno->FormCreate();
    okno->grab().save(katalogArtefaktow() + "/skrzyniak_okno.png"); // to look at
    ASSERT_EQ(wiersze().size(), 2);
    // A remark longer than its column is whole in the row's tip.
    EXPECT_EQ(w<QTreeWidget>("listaKopii")->topLevelItem(1)->toolTip(3), "innego folderu danych");
}
