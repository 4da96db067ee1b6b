/*
 * Checks the maker's card window Tform3 as built for two programs with different close captions,
 * widths and colours. Its labels carry the build's name, address and contact lines plus a clock.
 * Its two link buttons hand the web and mail addresses to the launcher, and its third button hides
 * it without stopping the clock. StalyZegar pins the time the clock label reads, while
 * ZapisUruchomien and the local Pulpit catch what would be opened, so no browser or mail program
 * starts. Pulpit must outlive the clicks it records, because its destructor unregisters the scheme
 * handlers.
 */
#include "common/okna/wizytowka.h"
#include "support/dostepnosc.h"
#include "support/srodowisko.h"
#include "ustawienia_budowy.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Returns the named label's text, or a "<brak name>" marker when no such label exists, so a
// missing label fails an equality check with a readable value.
QString tekst(const QWidget &okno, const char *nazwa)
{
    const auto *l = okno.findChild<QLabel *>(QString::fromLatin1(nazwa));
    return l ? l->text() : QStringLiteral("<brak %1>").arg(QString::fromLatin1(nazwa));
}
void kliknij(const QWidget &okno, const char *nazwa) { okno.findChild<QPushButton *>(QString::fromLatin1(nazwa))->click(); }
} // namespace

TEST(Wizytowka, ShowsTheMakersCardAndSizeAndCloseCaptionOfEachProgram)
{
    // Fixed clock at 09:07:03, which Label7 must show at once, without waiting for a tick.
    StalyZegar zegar(QDateTime(QDate(2008, 3, 5), QTime(9, 7, 3)));
    // Caption, width and colour differ per program, while the height is 175 for both widths, as
    // the size checks below show.
    Tform3 lokatio(QStringLiteral("Powrót"), 349, Qt::darkGray);
    Tform3 kuchnia(QStringLiteral("Zamknij okno"), 317, Qt::darkBlue);
    EXPECT_FALSE(lokatio.isVisible());
    EXPECT_EQ(lokatio.size(), QSize(349, 175));
    EXPECT_EQ(kuchnia.size(), QSize(317, 175));
    EXPECT_EQ(lokatio.findChild<QPushButton *>("SpeedButton3")->text(), "Powrót");
    EXPECT_EQ(kuchnia.findChild<QPushButton *>("SpeedButton3")->text(), "Zamknij okno");

    // Expected order of Label1 to Label6; only the phone line carries a prefix, "tel ".
    const QStringList linie{budowa::autor(), budowa::ulica(), budowa::miejscowosc(), "tel " + budowa::telefon(),
                            budowa::www(), budowa::email()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tekst(lokatio, QStringLiteral("Label%1").arg(i + 1).toLatin1().constData()), linie[i]);
    EXPECT_EQ(tekst(lokatio, "Label7"), "09:07:03");
    EXPECT_FALSE(lokatio.findChild<QLabel *>("Image1")->pixmap().isNull());
    // An empty joined list means every control carries an object name, which the lookups by name
    // in these tests rely on.
    EXPECT_EQ(kontrolkiBezNazwy(&lokatio).join(", ").toStdString(), "");
    // Every visible direct child of either card must lie wholly inside the window, so nothing is
    // clipped at the narrower 317 width.
    for (const QWidget *okno : {&lokatio, &kuchnia})
        for (const QWidget *w : okno->findChildren<QWidget *>())
            if (w->isVisibleTo(okno) && w->parentWidget() == okno)
                EXPECT_TRUE(okno->rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST(Wizytowka, ButtonsOpenTheWebPageAndANewMailEveryTime)
{
    // Records each launch as "adres: " plus the URL, in click order.
    ZapisUruchomien zapis;
    Tform3 karta(QStringLiteral("Powrót"), 349, Qt::darkGray);
    kliknij(karta, "SpeedButton1");
    kliknij(karta, "SpeedButton2");
    // A second mail click records a second launch, so nothing suppresses a repeat.
    kliknij(karta, "SpeedButton2");
    EXPECT_EQ(zapis.zapis, QStringList({"adres: " + budowa::www(), "adres: mailto:" + budowa::email(),
                                        "adres: mailto:" + budowa::email()}));
}

namespace {
// Takes what the desktop would be asked to open, by scheme, instead of starting a browser.
class Pulpit : public QObject {
    Q_OBJECT
public:
    // Registers this object's otworz slot, by name, for four schemes, so QDesktopServices::openUrl
    // delivers those URLs here instead of to the system.
    Pulpit()
    {
        for (const char *schemat : {"https", "http", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schemat), this, "otworz");
    }
    // Unregisters all four schemes so later tests see the normal desktop again.
    ~Pulpit() override
    {
        for (const char *schemat : {"https", "http", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schemat));
    }
    QList<QUrl> otwarte;
public slots:
    void otworz(const QUrl &adres) { otwarte.append(adres); }
};
} // namespace

TEST(Wizytowka, ButtonsOpenTheBuildsAddressesNeverAFileOfThatName)
{
    // A shared data root (the current directory) holding a file named like the mail target and a folder
    // named like the web address: the real launcher opens the addresses, not those.
    DrzewoDanych drzewo;
    drzewo.zapisz("mailto:" + budowa::email(), "nie otwierać");
    // Collapsing "//" gives a relative path whose folders spell the web address, so a launcher
    // that treated the address as a local path would find a real folder there.
    QDir(drzewo.korzen()).mkpath(QString(budowa::www()).replace("//", "/"));
    ASSERT_TRUE(QFileInfo::exists("mailto:" + budowa::email()));
    ASSERT_TRUE(QFileInfo(budowa::www()).isDir());
    Pulpit pulpit;
    Tform3 karta(QStringLiteral("Powrót"), 349, Qt::darkGray);
    kliknij(karta, "SpeedButton1");
    kliknij(karta, "SpeedButton2");
    ASSERT_EQ(pulpit.otwarte.size(), 2);
    EXPECT_EQ(pulpit.otwarte[0], QUrl(budowa::www()));
    EXPECT_EQ(pulpit.otwarte[0].scheme(), "https");
    EXPECT_EQ(pulpit.otwarte[1], QUrl("mailto:" + budowa::email()));
    // What is no https: or mailto: address is never handed to the desktop.
    EXPECT_FALSE(uruchamianie().otworzAdres(QUrl::fromLocalFile(drzewo.sciezka("mailto:" + budowa::email()))));
    // Refused although Pulpit registered http as well: the check comes before the desktop is
    // asked, so the count stays at 2.
    EXPECT_FALSE(uruchamianie().otworzAdres(QUrl("http://lokatio.example.pl")));
    EXPECT_EQ(pulpit.otwarte.size(), 2);
}

TEST(Wizytowka, ClosedCardOpensAgainUnchangedWhileItsClockKeepsRunning)
{
    StalyZegar zegar(QDateTime(QDate(2008, 3, 5), QTime(9, 7, 3)));
    Tform3 karta(QStringLiteral("Powrót"), 349, Qt::darkGray);
    karta.pokaz();
    EXPECT_TRUE(karta.isVisible());
    kliknij(karta, "SpeedButton3");
    EXPECT_FALSE(karta.isVisible());
    EXPECT_TRUE(karta.findChild<QTimer *>("Timer1")->isActive());
    // 65 s after 09:07:03 is 09:08:08; the timer slot is called directly instead of waiting for a
    // real tick.
    zegar.chwila = zegar.chwila.addSecs(65);
    karta.Timer1Timer();
    karta.pokaz();
    EXPECT_TRUE(karta.isVisible());
    EXPECT_EQ(tekst(karta, "Label1"), budowa::autor());
    EXPECT_EQ(tekst(karta, "Label7"), "09:08:08");
    // The window must be active for the Escape key event to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&karta));
    QTest::keyClick(&karta, Qt::Key_Escape); // the keyboard closes it too
    EXPECT_FALSE(karta.isVisible());
}

#include "test_wizytowka.moc"
