#pragma once
// Faults injected into the system calls of this test program: the calls that open, write, sync, rename,
// link, unlink, truncate and close files (and fstatfs, to play a network share) are interposed here (the program's own definitions come before
// the C library's for every library it loads, Qt's too). While a plan is armed, the calls on paths under
// its directory are counted by kind; the N-th one of the chosen kinds fails with the chosen error number
// without reaching the system, or the process is killed there as a power cut would end it. Needs no
// privileges and no tracer.
#include <QByteArray>

namespace awarie {

enum Rodzaj : unsigned {
    Otwarcie = 1,
    Zapis = 2,
    Synchronizacja = 4,
    ZmianaNazwy = 8,
    Dowiazanie = 16,
    Usuniecie = 32,
    Obciecie = 64,
    Zamkniecie = 128,
    Wszystkie = 255,
};
constexpr int LiczbaRodzajow = 8;
const char *nazwa(Rodzaj r);

struct Plan {
    QByteArray katalog;          // only calls on paths under it count
    unsigned rodzaje = Wszystkie; // which kinds count towards ktory
    int ktory = 0;               // the counted call that fails (0: none, only counting)
    int kod = 0;                 // its error number; 0: the process is killed instead
    QByteArray przyrostek;       // when given, only calls on paths ending with it count
    void (*przed)() = nullptr;   // when given, the chosen call is not failed: this runs just before it
    bool udzial = false;         // fstatfs() shows the files under katalog as on a network share (SMB)
};

// What an armed plan saw: kept in memory shared with the parent, so a child's counts and the failure
// it met survive its end, even by SIGKILL.
struct Stan {
    int wszystkie = 0;             // counted calls of the plan's kinds
    int rodzaju[LiczbaRodzajow]{}; // calls of each kind (whatever the plan's kinds)
    bool wystapila = false;        // the failure was injected
    char sciezka[512]{};           // on this path
    unsigned rodzaj = 0;
};

// Shared with children made by fork() after the first call.
Stan &stan();
void uzbroj(const Plan &p); // clears the state and starts counting
void rozbroj();

} // namespace awarie
