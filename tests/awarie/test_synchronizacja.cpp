// A failed sync is a failed write, and a record saved in place or appended is synced.
#include "pomoc.h"

#include "common/plik.h"

#include <gtest/gtest.h>

#include <cerrno>

// The sync of the new file or of its directory fails: the write has failed, the old file stays and
// nothing is left beside it. A record written in place or appended is synced before "saved".
TEST(Synchronizacja, NieudanaToNieudanyZapis)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\r.dat");
    for (int ktora : {1, 2}) { // the file's sync, then the directory's
        d.zapisz("\\DANE\\r.dat", "staresta");
        Wynik w;
        {
            Uzbrojony u(plan(d, awarie::Synchronizacja, ktora, EIO));
            w = plik::zastap(s, "nowenowe");
            EXPECT_TRUE(awarie::stan().wystapila) << ktora;
        }
        EXPECT_FALSE(w.ok) << ktora;
        EXPECT_TRUE(w.powod.startsWith(QStringLiteral("Błąd zapisu na dysk"))) << w.powod.toStdString();
        EXPECT_EQ(d.bajty("\\DANE\\r.dat"), "staresta") << ktora;
        EXPECT_EQ(pliki(d, "\\DANE"), QStringList{"r.dat"}) << ktora;
    }

    for (const bool wMiejscu : {true, false}) {
        d.zapisz("\\DANE\\r.dat", "aaaabbbb");
        {
            Uzbrojony u(plan(d, awarie::Wszystkie, 0, 0));
            ASSERT_TRUE((wMiejscu ? plik::zapisz(s, 4, 1, "cccc") : plik::dopisz(s, 4, "cccc")).ok);
            EXPECT_GE(awarie::stan().rodzaju[2], 1) << "never synced, in place: " << wMiejscu;
        }
        d.zapisz("\\DANE\\r.dat", "aaaabbbb");
        Uzbrojony u(plan(d, awarie::Synchronizacja, 1, EIO));
        const Wynik w = wMiejscu ? plik::zapisz(s, 4, 1, "cccc") : plik::dopisz(s, 4, "cccc");
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(d.bajty("\\DANE\\r.dat"), "aaaabbbb") << "in place: " << wMiejscu;
    }
}

