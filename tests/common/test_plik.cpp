#include "common/plik.h"
#include "common/system_plikow.h"
#include "srodowisko.h"

#include <QProcess>
#include <cerrno>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

TEST(PlikRekordow, ReadWriteAppendAndShortFiles)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\r.dat");
    ASSERT_TRUE(plik::zastap(s, "aaaabbbb").ok);
    QByteArray r;
    ASSERT_TRUE(plik::czytaj(s, 4, 1, r).ok);
    EXPECT_EQ(r, "bbbb");
    ASSERT_TRUE(plik::zapisz(s, 4, 0, "cc").ok); // a short record is padded with zeros
    ASSERT_TRUE(plik::dopisz(s, 4, "dddd").ok);
    EXPECT_EQ(d.bajty("\\DANE\\r.dat"), QByteArray("cc\0\0bbbbdddd", 12));

    // A truncated last record does not count and cannot be read.
    d.zapisz("\\DANE\\r.dat", "aaaabb");
    qint64 n = 0;
    ASSERT_TRUE(plik::liczba(s, 4, n).ok);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(plik::czytaj(s, 4, 1, r).ok);
    plik::Rekordy wszystkie;
    ASSERT_TRUE(plik::czytajWszystkie(s, 4, wszystkie).ok);
    EXPECT_EQ(wszystkie.lista(), QList<QByteArray>{"aaaa"});
    EXPECT_EQ(wszystkie.bajty().toByteArray(), "aaaa");

    // Missing files are errors for reading and writing in place.
    const QString brak = d.sciezka("\\DANE\\brak.dat");
    EXPECT_FALSE(plik::czytaj(brak, 4, 0, r).ok);
    EXPECT_FALSE(plik::zapisz(brak, 4, 0, "xxxx").ok);
    EXPECT_FALSE(d.istnieje("\\DANE\\brak.dat"));
}

TEST(PlikTekstowy, Cp1250WithCrLf)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\formyplatnosci.dat");
    ASSERT_TRUE(plik::zapiszLinie(s, {"Gotówka", "Przelew", "Karta"}).ok);
    EXPECT_EQ(d.bajty("\\DANE\\formyplatnosci.dat"), QByteArray("Got\xF3wka\r\nPrzelew\r\nKarta\r\n"));
    QStringList linie;
    d.zapisz("\\DANE\\formyplatnosci.dat", "a\r\nb\nc");
    ASSERT_TRUE(plik::czytajLinie(s, linie).ok);
    EXPECT_EQ(linie, (QStringList{"a", "b", "c"}));
}

// A directory standing where a file belongs is named as such, by every operation.
TEST(PlikRekordow, KatalogWMiejscuPliku)
{
    DrzewoDanych d;
    ASSERT_TRUE(QDir(d.korzen()).mkpath("Dane/x.dat"));
    const QString s = d.sciezka("\\DANE\\x.dat");
    QByteArray r;
    qint64 n = 0;
    plik::Rekordy wszystkie;
    QStringList linie;
    for (const Wynik &w : {plik::czytaj(s, 4, 0, r), plik::liczba(s, 4, n), plik::czytajWszystkie(s, 4, wszystkie),
                           plik::zapisz(s, 4, 0, "xxxx"), plik::dopisz(s, 4, "xxxx"), plik::zastap(s, "xxxx"),
                           plik::zapiszWprost(s, "xxxx"), plik::utworzGdyBrak(s, "xxxx"),
                           plik::czytajLinie(s, linie)}) {
        EXPECT_FALSE(w.ok);
        EXPECT_TRUE(w.powod.contains("katalog")) << w.powod.toStdString();
    }
}

// A missing file is made whole under its lock and never replaces one that is there; nothing is left
// beside it.
TEST(PlikRekordow, UtworzenieGdyBrakJestWylaczne)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\nowy.dat");
    ASSERT_TRUE(plik::utworzGdyBrak(s, "pierwszy").ok);
    ASSERT_TRUE(plik::utworzGdyBrak(s, "drugi").ok);
    ASSERT_TRUE(plik::utworzGdyBrakPodBlokada(s, "trzeci").ok);
    EXPECT_EQ(d.bajty("\\DANE\\nowy.dat"), "pierwszy");
    EXPECT_EQ(QDir(d.sciezka("\\DANE")).entryList(QDir::Files | QDir::Hidden), QStringList{"nowy.dat"});
    EXPECT_FALSE(plik::utworzGdyBrak(d.sciezka("\\BRAK\\nowy.dat"), "x").ok);
}

TEST(BladPliku, CommonCausesInPolishSystemTextOnlyAsDetail)
{
    DrzewoDanych d;
    QByteArray r;
    auto przyczyna = [](const Wynik &w) { return w.powod.toStdString(); };

    // A missing file, a missing directory, a file too short.
    const Wynik brak = plik::czytaj(d.sciezka("\\DANE\\brak.dat"), 4, 0, r);
    EXPECT_EQ(brak.powod, przyczyny::brakPliku());
    const Wynik brakKatalogu = plik::zastap(d.sciezka("\\NIEMA\\x.dat"), "x");
    EXPECT_EQ(brakKatalogu.powod, przyczyny::brakKatalogu()) << przyczyna(brakKatalogu);
    EXPECT_FALSE(brakKatalogu.szczegoly.isEmpty());
    d.zapisz("\\DANE\\r.dat", "ab");
    EXPECT_EQ(plik::czytaj(d.sciezka("\\DANE\\r.dat"), 4, 0, r).powod, przyczyny::zaKrotki());

    // Locked by another desktop: the lock beside the file is held.
    {
        BlokadaPliku inny(d.sciezka("\\DANE\\r.dat"));
        ASSERT_TRUE(inny.wziete());
        BlokadaPliku my(d.sciezka("\\DANE\\r.dat"), 50);
        EXPECT_FALSE(my.wziete());
        EXPECT_TRUE(my.blad(d.sciezka("\\DANE\\r.dat")).powod.startsWith(przyczyny::zajety()));
    }

    // The system's texts of the causes, whatever the file.
    const std::pair<int, QString> kody[] = {
        {ENOENT, przyczyny::brakPliku()},     {EACCES, przyczyny::brakUprawnien()},
        {EPERM, przyczyny::brakUprawnien()},  {EROFS, przyczyny::tylkoDoOdczytu()},
        {ENOSPC, przyczyny::brakMiejsca()},   {EDQUOT, przyczyny::brakMiejsca()},
        {EBUSY, przyczyny::zajety()},
    };
    for (const auto &[kod, tekst] : kody)
        EXPECT_EQ(przyczynaBledu(d.sciezka("\\DANE\\r.dat"), qt_error_string(kod)), tekst) << kod;
    EXPECT_EQ(przyczynaBledu(d.sciezka("\\DANE\\r.dat"), "Unknown error"), przyczyny::inna());

    // No permission: an immutable file refuses even the superuser.
    const QString s = d.sciezka("\\DANE\\r.dat");
    if (QProcess::execute("chattr", {"+i", s}) == 0) {
        const Wynik w = plik::zastap(s, "abcd");
        const Wynik z = plik::zapisz(s, 2, 0, "cd");
        QProcess::execute("chattr", {"-i", s});
        EXPECT_EQ(w.powod, przyczyny::brakUprawnien()) << przyczyna(w);
        EXPECT_EQ(z.powod, przyczyny::brakUprawnien()) << przyczyna(z);
    }

    // The message: Polish cause, the system's text after it as a detail.
    const QString tresc = trescBleduPliku(brak);
    EXPECT_TRUE(tresc.startsWith(QStringLiteral("Błąd wejścia/wyjścia pliku "))) << tresc.toStdString();
    EXPECT_TRUE(tresc.contains(QStringLiteral(":\nNie znaleziono pliku lub katalogu."))) << tresc.toStdString();
    const QString zSzczegolami = trescBleduPliku(brakKatalogu);
    EXPECT_TRUE(zSzczegolami.contains("\n\n" + QStringLiteral("Szczegóły: ") + brakKatalogu.szczegoly))
        << zSzczegolami.toStdString();
    EXPECT_FALSE(zSzczegolami.section('\n', 0, 1).contains("No such file")) << zSzczegolami.toStdString();
}

// A file read in place stays readable when another program cuts it short meanwhile: the lost part
// reads as zeros and the records say so, where the program would otherwise be killed.
TEST(PlikRekordow, FileCutShortUnderItsReaderIsAnErrorNotACrash)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\duzy.dat");
    ASSERT_TRUE(plik::zastap(s, QByteArray(3 * 65536, 'x')).ok);
    plik::Rekordy r;
    ASSERT_TRUE(plik::czytajWszystkie(s, 4, r).ok);
    ASSERT_EQ(r.size(), 3 * 16384);
    if (!r.mapowane())
        GTEST_SKIP() << "the temporary directory is not on a local disk: the file was read, not mapped";
    EXPECT_FALSE(r.uszkodzone());
    QFile f(s);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(100));
    EXPECT_EQ(r[10].toByteArray(), "xxxx");
    EXPECT_EQ(r[r.size() - 1].toByteArray(), QByteArray(4, '\0'));
    EXPECT_TRUE(r.uszkodzone());
}

TEST(PlikRekordow, DerivedFileWrittenInPlaceAndAtomicWriteGivenUp)
{
    DrzewoDanych d;
    const QString s = d.sciezka("\\DANE\\lista.dat");
    ASSERT_TRUE(plik::zapiszWprost(s, "abcdef").ok);
    ASSERT_TRUE(plik::zapiszWprost(s, "xy").ok);
    EXPECT_EQ(d.bajty("\\DANE\\lista.dat"), "xy");

    // Whether a file holds given bytes: a difference anywhere, even in its last byte, another size, a
    // directory or no file at all say no.
    const QByteArray duzy = QByteArray(9 << 20, 'a') + "koniec";
    ASSERT_TRUE(plik::zapiszWprost(s, duzy).ok);
    EXPECT_TRUE(plik::zawiera(s, duzy));
    QByteArray inny = duzy;
    inny[inny.size() - 1] = 'C';
    EXPECT_FALSE(plik::zawiera(s, inny));
    EXPECT_FALSE(plik::zawiera(s, duzy.left(duzy.size() - 1)));
    EXPECT_FALSE(plik::zawiera(d.sciezka("\\DANE"), QByteArray()));
    EXPECT_FALSE(plik::zawiera(d.sciezka("\\DANE\\brak.dat"), QByteArray()));
    ASSERT_TRUE(plik::zapiszWprost(s, "xy").ok);
    {
        plik::Zapis z(s, plik::Zapis::Atomowo);
        z.dopisz("nowe");
    } // never ended: the old content stays
    EXPECT_EQ(d.bajty("\\DANE\\lista.dat"), "xy");
    EXPECT_FALSE(plik::zapiszWprost(d.sciezka("\\BRAK\\lista.dat"), "x").ok);
}

// A data root on a file system that caches file sizes or keeps locks local is named; the usual local
// and network mounts are not.
TEST(SystemPlikow, OstrzezenieTylkoDlaPamieciPodrecznejIBlokadLokalnych)
{
    const std::pair<SystemPlikow, bool> przypadki[] = {
        {{"fuse.sshfs", "rw,nosuid,nodev,user_id=0"}, true},
        {{"cifs", "rw,vers=3.0,cache=strict,nobrl"}, true},
        {{"cifs", "rw,vers=3.0,cache=loose"}, true},
        {{"nfs4", "rw,vers=4.2,local_lock=all"}, true},
        {{"nfs", "rw,vers=3,nocto,local_lock=none"}, true},
        {{"cifs", "rw,vers=3.0,cache=strict"}, false},
        {{"nfs4", "rw,vers=4.2,local_lock=none"}, false},
        {{"ext4", "rw,relatime"}, false},
        {{"", ""}, false},
    };
    for (const auto &[s, ostrzega] : przypadki) {
        const QString t = ostrzezenieSystemuPlikow(s, "/srv/dane");
        EXPECT_EQ(!t.isEmpty(), ostrzega) << s.typ.toStdString() << " " << s.opcje.toStdString();
        if (ostrzega)
            EXPECT_TRUE(t.contains(s.typ) && t.contains("README")) << t.toStdString();
    }
    DrzewoDanych d;
    EXPECT_FALSE(systemPlikow(d.korzen()).typ.isEmpty());
}
