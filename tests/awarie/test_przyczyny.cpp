// Each error number gets its own Polish cause, by every store and the lock.
#include "pomoc.h"

#include "browser/silnik_listy.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "lokatio/parametry_rejestru.h"

#include <gtest/gtest.h>

#include <cerrno>

// The cause of a failure comes from its error number, in one place for every store and the lock.
TEST(Przyczyny, KazdyKodMaSwojaPrzyczyne)
{
    // Each case names the fault kind, which counted call fails (ktory, 1 by default), the error
    // number it fails with and the path ending that limits counting. przyczyna is the text the
    // reported reason must contain.
    struct Przypadek {
        const char *opis;
        unsigned rodzaj;
        QByteArray przyrostek;
        int kod;
        QString przyczyna;
        int ktory = 1;
        bool udzial = false; // the lock file is synced only on a share
    };
    const QList<Przypadek> przypadki = {
        {"making the lock file", awarie::Otwarcie, ".lck", EIO, przyczyny::bladZapisu()},
        {"writing the lock file", awarie::Zapis, ".lck", ENOSPC, przyczyny::brakMiejsca()},
        {"syncing the lock file", awarie::Synchronizacja, ".lck", EIO, przyczyny::bladZapisu(), 1, true},
        {"opening the scratch file", awarie::Otwarcie, "spis.bak", EIO, przyczyny::bladZapisu()},
        {"syncing a new default file", awarie::Synchronizacja, "", EIO, przyczyny::bladZapisu()},
        {"a read-only disk", awarie::Otwarcie, "spis.bak", EROFS, przyczyny::tylkoDoOdczytu()},
        {"a lost connection", awarie::Otwarcie, "spis.bak", ENOTCONN, "Połączenie z serwerem danych"},
    };
    // Each case builds a fresh data tree and base, so files and counts from one case cannot carry
    // into the next.
    for (const Przypadek &p : przypadki) {
        DrzewoDanych d;
        ASSERT_TRUE(utworzBazeGdyBrak(d.korzen(), ZestawBazy::biezaca()).ok);
        const QByteArray pierwszy = pierwszyRekordBazy(ZestawBazy::biezaca());
        // A second record is appended, so the base holds two records; the last check shows the
        // failed operation changed neither.
        ASSERT_TRUE(plik::dopisz(d.sciezka("\\DANE\\umowy_n.dat"), RekordPobytu::Rozmiar, pobyt(2, "7", "X")).ok);
        Wynik w;
        {
            awarie::Plan plan_ = plan(d, p.rodzaj, p.ktory, p.kod, p.przyrostek);
            // udzial is set after plan() builds the plan, so fstatfs() reports a share only in the
            // case that syncs the lock file.
            plan_.udzial = p.udzial;
            Uzbrojony u(plan_);
            // An empty ending means the case creates a new default file; every other case deletes
            // the first record, which touches the lock file or the scratch file named by the
            // ending.
            if (p.przyrostek.isEmpty()) {
                w = plik::utworzGdyBrak(d.sciezka("\\DANE\\nowy.dat"), "x");
            } else {
                qint64 gdzie = 0;
                w = silnik::usun(parametryRejestru(), d.korzen(), plikiListy(ZestawBazy::biezaca()), 0, pierwszy, gdzie);
            }
            // Checked while the plan is still armed: the failure must come from the injected
            // fault, not from some other cause.
            EXPECT_TRUE(awarie::stan().wystapila) << p.opis;
        }
        EXPECT_FALSE(w.ok) << p.opis;
        EXPECT_TRUE(w.powod.contains(p.przyczyna)) << p.opis << ": " << w.powod.toStdString();
        // The cause has to follow the error number, so a generic missing-permission wording fails
        // the case.
        EXPECT_FALSE(w.powod.contains("brak prawa zapisu")) << p.opis;
        EXPECT_NE(w.szczegoly, "Unknown error") << p.opis;
        // Two records of RekordPobytu::Rozmiar each: the failed delete left the base as it was.
        EXPECT_EQ(d.bajty("\\DANE\\umowy_n.dat").size(), 2 * RekordPobytu::Rozmiar) << p.opis;
    }
}

