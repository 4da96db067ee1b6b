// The leftovers of ended programs.
#include "pomoc.h"

#include "common/plik.h"

#include <QCoreApplication>
#include <QDateTime>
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


// The creation leftovers of earlier versions (<file>.<process>.<counter>.nowy) go once they are an hour
// old and no process of theirs runs here; the <file>.XXXXXX of earlier replaces, which a person's own
// copy beside the file may look like, stays.
TEST(Pozostalosci, DawneNoweTylkoStareIPoZakonczonymProcesie)
{
    DrzewoDanych d;
    QProcess p;
    p.start("true");
    ASSERT_TRUE(p.waitForFinished());
    const QString martwy = QString::number(p.processId() ? p.processId() : 999999);
    const QString zywy = QString::number(QCoreApplication::applicationPid());
    const QDateTime dawno = QDateTime::currentDateTime().addSecs(-2 * 3600);
    const auto zapisz = [&](const QString &nazwa, const QDateTime &zmieniony) {
        d.zapisz("\\ADMINI\\" + nazwa, "x");
        QFile f(d.sciezka("\\ADMINI\\" + nazwa));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (zmieniony.isValid()) {
            ASSERT_TRUE(f.setFileTime(zmieniony, QFileDevice::FileModificationTime));
        }
    };
    zapisz("firma.dat." + martwy + ".0.nowy", dawno);   // removed
    zapisz("druk.dat." + martwy + ".3.nowy", {});       // just made: perhaps on another desk
    zapisz("wiersze.dat." + zywy + ".0.nowy", dawno);   // its process runs
    zapisz("id_n.dat.Ab3dE9", dawno);                   // an earlier replace's, or a person's copy
    zapisz("id_n.dat.nowy", dawno);                     // not of that form
    EXPECT_EQ(plik::usunPozostalosci(d.korzen()), 1);
    QStringList sa = pliki(d, "\\ADMINI");
    sa.sort();
    EXPECT_EQ(sa, QStringList({"druk.dat." + martwy + ".3.nowy", "id_n.dat.Ab3dE9", "id_n.dat.nowy",
                               "wiersze.dat." + zywy + ".0.nowy"}));
}
