// A check-out cut short by a kill or a failed write is settled once.
#include "pomoc.h"

#include "lokatio/rejestr_pobytow.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A check-out killed after its stay reached the archive and before its entry was emptied: settled at
// the next start, the archive holds the stay once and the entry is emptied once; a retry finds nothing
// more to do.
TEST(Wymeldowanie, PrzerwaneDokonczoneRaz)
{
    DrzewoDanych d;
    const QString k = d.korzen();
    d.zapisz("\\DANE\\umowy_n.dat", pobyt(10, "101", "Kowalska") + pobyt(11, "102", "Nowak"));
    d.zapisz("\\ADMINI\\id_n.dat", QByteArray("\x14\0\0\0", 4));
    const RejestrPobytow rejestr(k, ZestawBazy::biezaca());
    const auto wymelduj = [&] {
        qint32 c = 0;
        qint64 gdzie = 0;
        const Wynik w = rejestr.wymelduj(1, pobyt(11, "102", "Nowak"), pobyt(11, "102", "Nowak"), "102", c, gdzie);
        return w.ok && gdzie >= 0;
    };
    const auto ileWArchiwum = [&] {
        const QByteArray a = d.bajty("\\DANE\\umowy_ar.dat");
        int ile = 0;
        for (qsizetype i = 0; i + RekordPobytu::Rozmiar <= a.size(); i += RekordPobytu::Rozmiar)
            ile += a.mid(i, RekordPobytu::Rozmiar) == pobyt(11, "102", "Nowak");
        return ile;
    };

    awarie::stan();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) { // killed at the write that empties the entry
        awarie::uzbroj(plan(d, awarie::Zapis, 1, 0, "umowy_n.dat"));
        ::_exit(wymelduj() ? 0 : 1);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    ASSERT_EQ(ileWArchiwum(), 1);
    ASSERT_TRUE(d.bajty("\\DANE\\umowy_n.dat").contains(pobyt(11, "102", "Nowak"))); // cut short

    ASSERT_TRUE(rejestr.dokonczWymeldowanie().ok);
    EXPECT_EQ(ileWArchiwum(), 1);
    const QByteArray baza = d.bajty("\\DANE\\umowy_n.dat");
    ASSERT_EQ(baza.size(), 2 * RekordPobytu::Rozmiar);
    EXPECT_EQ(RekordPobytu(baza.mid(RekordPobytu::Rozmiar)).tekst(RekordPobytu::Nazwisko), QString());
    EXPECT_EQ(RekordPobytu(baza.mid(RekordPobytu::Rozmiar)).tekst(RekordPobytu::Apartament), "102");
    EXPECT_EQ(RekordPobytu(baza.mid(RekordPobytu::Rozmiar)).tekst(RekordPobytu::Id), "20");
    EXPECT_FALSE(d.istnieje("\\DANE\\wymeldowanie.dat"));
    EXPECT_FALSE(wymelduj()); // the window's retry: the entry is gone, nothing archived again
    EXPECT_EQ(ileWArchiwum(), 1);

    // A failed append to the archive checks nothing out: the retry archives the stay once.
    d.zapisz("\\DANE\\umowy_n.dat", pobyt(10, "101", "Kowalska") + pobyt(11, "102", "Nowak"));
    d.zapisz("\\DANE\\umowy_ar.dat", QByteArray(RekordPobytu::Rozmiar, '\0'));
    {
        Uzbrojony u(plan(d, awarie::Synchronizacja, 1, EIO, "umowy_ar.dat"));
        EXPECT_FALSE(wymelduj());
    }
    EXPECT_EQ(ileWArchiwum(), 0);
    EXPECT_TRUE(d.bajty("\\DANE\\umowy_n.dat").contains(pobyt(11, "102", "Nowak")));
    EXPECT_TRUE(wymelduj());
    EXPECT_EQ(ileWArchiwum(), 1);
}
