#pragma once
// An exclusive lock between processes and desktops on one file of the data tree: a lock file beside it,
// named <file>.lck, made with an exclusive create (O_EXCL) and holding its owner: process, program,
// computer and a refresh counter.
//
// While a lock is held a helper thread rewrites the counter every few seconds, so however long the
// operation runs (a long sort on a slow network share) no other desk takes the lock over. Whether a lock
// is left behind is decided without comparing file times with this computer's clock (the desks' clocks
// may disagree by minutes): on this computer a lock whose process no longer runs is left behind at once;
// otherwise a waiter watches the lock's content on its own steady clock, and a content that has not
// changed for the stale time (an empty lock file, made by a desk ended before it wrote its name: for a
// few seconds) is left behind. What a waiter has seen is remembered for the life of the program, so a
// second try goes on watching where the first one stopped.
//
// Programs of one computer that wait for the same lock also line up in a queue of the system, outside
// the data folder (see blokada_pliku.cpp): the lock goes to them in turn, the moment it is let go.
#include "common/wynik.h"

#include <QString>

class BlokadaPliku {
public:
    // Blocks until the lock is taken or czekajMs runs out.
    explicit BlokadaPliku(const QString &sciezka, int czekajMs = 10000);
    ~BlokadaPliku();
    bool wziete() const { return m_stan == Stan::Wziete; }
    // Not taken because another program holds it (rather than a leftover directory, or no lock
    // possible there at all).
    bool zajeta() const { return m_stan == Stan::Zajeta; }
    // The file error of a lock not taken: held by another program (named, when its lock file says who;
    // a lock file that does not say it is named as such), a leftover lock that is a directory, or no
    // lock possible there at all (with the system's cause).
    Wynik blad(const QString &sciezka) const;

    // How often a held lock is refreshed, how long another desk's lock must stay unchanged to count as
    // left behind, and how long an empty lock file must. The stale time stays far above the refresh
    // period.
    struct Czasy {
        int odswiezanieMs = 5000;
        int przeterminowanieMs = 60000;
        int pustaMs = 3000;
    };
    static Czasy czasy();
    static void ustawCzasy(const Czasy &c); // for tests that cannot wait a minute

    // This computer's name as lock files and temporary files carry it, and whether a process of this
    // computer still runs: what tells a leftover of a program that has ended.
    static QString komputer();
    static bool procesDziala(qint64 pid);

    BlokadaPliku(const BlokadaPliku &) = delete;
    BlokadaPliku &operator=(const BlokadaPliku &) = delete;

private:
    enum class Stan { Wziete, Zajeta, Katalog, Niemozliwa };
    struct Dane;
    Dane *m_dane;
    Stan m_stan = Stan::Niemozliwa;
};
