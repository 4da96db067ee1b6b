// Every window of lokatio, as the program builds them, is a window to screen readers and names each of
// its controls.
#include "lokatio/okna/okna.h"
#include "support/dostepnosc.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QAccessible>
#include <gtest/gtest.h>

TEST(Dostepnosc, EveryWindowIsAnnouncedAsAWindowAndNamesEveryControl)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    OknaLokatio program;
    ASSERT_TRUE(program.gotowe());
    PozostaleOkna &o = program.pozostale();
    // Each window is paired with its class name only so that a failure message says which window
    // failed.
    const QList<QPair<const char *, const QWidget *>> okna = {
        {"Tbaza_f", &program.baza}, {"Tfirma_f", &o.firma},          {"Tdefinicje_f", &o.definicje()},
        {"Tkp_f", &o.kp()},         {"Tlogowania_f", &o.notatnik},   {"Tkoperta_f", &o.koperta()},
        {"Tform3", &o.wizytowka()}, {"Thisto_f", &o.historia()},     {"Tnarzedzia_f", &o.narzedzia()}};
    for (const auto &[nazwa, okno] : okna) {
        // The names of unnamed controls are joined into one string, so a failure prints exactly
        // which controls lack a name.
        EXPECT_EQ(kontrolkiBezNazwy(okno).join(", ").toStdString(), "") << nazwa;
        // Each is announced as a window with its title, never as a panel.
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(okno));
        ASSERT_NE(i, nullptr) << nazwa;
        EXPECT_TRUE(i->role() == QAccessible::Window || i->role() == QAccessible::Dialog)
            << nazwa << " is announced as role " << int(i->role());
        // The spoken name must be the window title itself.
        EXPECT_EQ(i->text(QAccessible::Name), okno->windowTitle()) << nazwa;
    }
    // Building all the windows must not show any message.
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();
}

TEST(Dostepnosc, LabelsThatShowAValueSpeakTheValue)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    OknaLokatio program;
    ASSERT_TRUE(program.gotowe());
    // The timer tick runs first so the base window's labels hold values before they are checked.
    program.baza.Timer1Timer();
    const QStringList baza{"Label12", "Label9", "Label6", "Label1", "Label28", "Label8", "Label23"};
    EXPECT_EQ(etykietyNieczytajaceWartosci(&program.baza, baza).join('\n').toStdString(), "");
    Tkp_f &okno = program.pozostale().kp();
    // The receipt kind, issuer and customer are set before FormCreate, so that the listed labels
    // are filled with values.
    okno.ustawRodzaj(kasa::KW);
    okno.ustawWystawce({"Pensjonat", "ul. Leśna 1", "Zakopane", "NIP 1"});
    okno.ustawKontrahenta({"Jan Kowalski", "ul. Polna 7", "Kraków", ""});
    okno.FormCreate();
    QStringList kp{"Panel1Caption"};
    // Only these numbered labels show values; the others on the form are plain captions.
    for (int i : {3, 4, 5, 6, 9, 10, 11, 12})
        kp.append(QStringLiteral("Label%1").arg(i));
    EXPECT_EQ(etykietyNieczytajaceWartosci(&okno, kp).join('\n').toStdString(), "");
}
