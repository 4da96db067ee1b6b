// A network share's ways: a lost exclusive create worded "not permitted", a file grown under an append.
#include "pomoc.h"

#include "common/plik.h"

#include <gtest/gtest.h>

#include <cerrno>

// A share words a lost exclusive create as "not permitted": in a folder open for writing the lock is
// held by someone, and is waited for like any other.
TEST(BlokadaNaUdziale, EpermZWylacznegoUtworzeniaToZajeta)
{
    DrzewoDanych d;
    Uzbrojony u(plan(d, awarie::Otwarcie, 1, EPERM, ".lck"));
    const BlokadaPliku b(d.sciezka("\\DANE\\umowy_n.dat"), 2000);
    EXPECT_TRUE(awarie::stan().wystapila);
    EXPECT_TRUE(b.wziete()) << b.blad("umowy_n.dat").powod.toStdString();
}

// An append checks the file's size after writing: one grown by more than its record (another desk
// wrote at the same end, seen through a size a share remembered) is reported, not taken as saved.
TEST(BlokadaNaUdziale, DopisanieWidziPlikRosnacyPodNim)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\r.dat");
    d.zapisz("\\DANE\\r.dat", "aaaa");
    static QString sciezkaObcego;
    sciezkaObcego = s;
    awarie::Plan p = plan(d, awarie::Synchronizacja, 1, 0);
    p.przed = [] { // the other desk, writing its record at the end it saw
        QFile f(sciezkaObcego);
        if (f.open(QIODevice::Append))
            f.write("obce");
    };
    Uzbrojony u(p);
    const Wynik w = plik::dopisz(s, 4, "moje");
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains("zmienił się w czasie dopisywania")) << w.powod.toStdString();
}

