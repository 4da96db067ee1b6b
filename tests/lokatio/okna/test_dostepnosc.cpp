// Every window of lokatio, as the program builds them, names each of its controls for screen readers.
#include "lokatio/okna/okna.h"
#include "support/dostepnosc.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <gtest/gtest.h>

TEST(Dostepnosc, EveryControlOfEveryWindowHasAnAccessibleName)
{
    DrzewoDanych drzewo;
    SkryptDialogow dialogi;
    StalyZegar zegar;
    OknaLokatio program;
    ASSERT_TRUE(program.gotowe());
    const QList<QPair<const char *, const QWidget *>> okna = {
        {"Tbaza_f", &program.baza}, {"Tfirma_f", &program.firma}, {"Tdefinicje_f", &program.definicje},
        {"Tkp_f", &program.kp},     {"Tlogowania_f", &program.notatnik}, {"Tkoperta_f", &program.koperta},
        {"Tform3", &program.wizytowka}, {"Thisto_f", &program.historia}, {"Tnarzedzia_f", &program.narzedzia}};
    for (const auto &[nazwa, okno] : okna)
        EXPECT_EQ(kontrolkiBezNazwy(okno).join(", ").toStdString(), "") << nazwa;
    EXPECT_TRUE(dialogi.pokazane.isEmpty()) << dialogi.pokazane.join('\n').toStdString();
}
