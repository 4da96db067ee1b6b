#pragma once
// An exclusive lock between processes and desktops on one file of the data tree: a lock file beside it,
// named <file>.lck, made with an exclusive create (O_EXCL) and holding the owner's process, program and
// computer.
//
// While a lock is held a helper thread touches its lock file every few seconds, so however long the
// operation runs (a long sort on a slow network share) no other desk takes the lock over. A lock file
// that nobody refreshes any more belongs to a desk that is gone: on this computer that is seen at once
// (its process no longer runs), from another computer once it has not been refreshed for the stale time.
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
    // The file error of a lock not taken: held by another program (named, when its lock file says who),
    // a leftover lock that is a directory, or no lock possible there at all.
    Wynik blad(const QString &sciezka) const;

    // How often a held lock is refreshed, and how old an unrefreshed lock file of another computer must
    // be to count as left behind. The stale time stays far above the refresh period.
    struct Czasy {
        int odswiezanieMs = 5000;
        int przeterminowanieMs = 60000;
    };
    static Czasy czasy();
    static void ustawCzasy(const Czasy &c); // for tests that cannot wait a minute

    BlokadaPliku(const BlokadaPliku &) = delete;
    BlokadaPliku &operator=(const BlokadaPliku &) = delete;

private:
    enum class Stan { Wziete, Zajeta, Katalog, Niemozliwa };
    struct Dane;
    Dane *m_dane;
    Stan m_stan = Stan::Niemozliwa;
    QString m_wlasciciel; // who holds it, as its lock file says
};
