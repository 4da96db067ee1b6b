// The leftovers of ended programs.
#include "pomoc.h"

#include "common/plik.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

// At start the temporary files of this computer's programs that have ended are removed; those of live
// programs and of other computers stay.
TEST(Pozostalosci, UsuwaneTylkoPoZakonczonychProgramachTegoKomputera)
{
    DrzewoDanych d;
    QProcess p;
    p.start("true");
    ASSERT_TRUE(p.waitForFinished());
    const qint64 martwy = p.processId() ? p.processId() : 999999;
    QString komputer = BlokadaPliku::komputer();
    komputer.replace(QRegularExpression("[^A-Za-z0-9-]"), "_");
    const QString zywy = QString::number(QCoreApplication::applicationPid());
    const QStringList zostaja = {"umowy_n.dat.~" + zywy + "." + komputer + ".a1b2c3",
                                 "umowy_n.dat.~" + QString::number(martwy) + ".recepcja-2.a1b2c3", "umowy_n.dat",
                                 "umowy_n.dat.~zwykly"};
    for (const QString &n : zostaja)
        d.zapisz("\\DANE\\" + n, "x");
    d.zapisz("\\DANE\\umowy_n.dat.~" + QString::number(martwy) + "." + komputer + ".Zz9yY8", QByteArray(819, 'x'));
    d.zapisz("\\KOSZTY\\12_konsumpcja_vat.dat.~" + QString::number(martwy) + "." + komputer + ".qqqqqq", "x");
    EXPECT_EQ(plik::usunPozostalosci(d.korzen()), 2);
    QStringList oczekiwane = zostaja;
    oczekiwane.sort();
    QStringList sa = pliki(d, "\\DANE");
    sa.sort();
    EXPECT_EQ(sa, oczekiwane);
    EXPECT_TRUE(pliki(d, "\\KOSZTY").isEmpty());
}

