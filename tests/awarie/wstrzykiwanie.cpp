/*
 * Defines the C library's file calls in the test program itself, so each call first passes through
 * awaria() and only then reaches the next definition, found with dlsym(RTLD_NEXT). awaria() counts
 * the call against the armed plan and either fails it with the plan's error number, kills the
 * process, runs the plan's hook or lets it through. Calls that take a path are matched by their
 * absolute path. Calls that take a descriptor use the path remembered when an armed open returned
 * it, so descriptors opened before arming are never counted. The plan and the descriptor map are
 * guarded by one mutex, while the counts live in a shared mapping that forked children keep
 * writing into.
 */
#include "wstrzykiwanie.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>
#include <unordered_map>

namespace awarie {
namespace {
// Read without the mutex by every interposed call, so calls made while unarmed skip path
// resolution and locking.
std::atomic<bool> g_uzbrojony{false};
Plan g_plan;
std::mutex g_mutex;
// doZapisu is true when the access mode is not read-only; only such descriptors count for a
// failing close.
struct Deskryptor {
    std::string sciezka;
    bool doZapisu = false;
};
std::unordered_map<int, Deskryptor> g_deskryptory; // descriptors opened under the plan's directory

// Made once, in an anonymous shared mapping, so a child after fork() writes into the same page the
// parent later reads. If mmap fails, the state falls back to heap memory, which a child copies
// instead of sharing.
Stan *wspolny()
{
    static Stan *s = [] {
        void *p = ::mmap(nullptr, sizeof(Stan), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? new Stan : new (p) Stan;
    }();
    return s;
}

// Gives the bit position of a single-bit kind: Synchronizacja = 4 gives 2, which is why a test
// reads rodzaju[2] for syncs. A value with several bits, such as Wszystkie, matches no position
// and gives 0.
int indeks(Rodzaj r)
{
    for (int i = 0; i < LiczbaRodzajow; ++i)
        if (unsigned(r) == 1u << i)
            return i;
    return 0;
}

// A null path gives an empty string, which never matches the directory. A relative path is
// prefixed with the current directory, or with the target of /proc/self/fd/N for a directory
// descriptor. If that lookup fails, the base is empty and the result is "/" plus the relative
// path.
std::string bezwzgledna(int katalogFd, const char *sciezka)
{
    if (!sciezka)
        return {};
    if (sciezka[0] == '/')
        return sciezka;
    std::string baza;
    if (katalogFd == AT_FDCWD) {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd))
            baza = cwd;
    } else {
        char link[64], cel[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", katalogFd);
        // readlink does not terminate the text, so exactly n bytes are taken.
        const ssize_t n = ::readlink(link, cel, sizeof cel - 1);
        if (n > 0)
            baza.assign(cel, size_t(n));
    }
    return baza + "/" + sciezka;
}

// True only strictly inside the directory: for katalog "/t/d", "/t/d/x" matches, while "/t/d"
// itself and "/t/dx" do not. An empty katalog matches nothing.
bool podKatalogiem(const std::string &s)
{
    const QByteArray &k = g_plan.katalog;
    return !k.isEmpty() && s.size() > size_t(k.size()) && std::memcmp(s.data(), k.constData(), size_t(k.size())) == 0 &&
           s[size_t(k.size())] == '/';
}

// Gives an empty path for a descriptor never remembered. With tylkoDoZapisu it also gives an empty
// path for a read-only descriptor, so that call goes uncounted.
std::string sciezkaDeskryptora(int fd, bool tylkoDoZapisu = false)
{
    std::lock_guard<std::mutex> l(g_mutex);
    const auto it = g_deskryptory.find(fd);
    return it == g_deskryptory.end() || (tylkoDoZapisu && !it->second.doZapisu) ? std::string() : it->second.sciezka;
}

// Counts the call; true when it is the one to fail (errno is then set), or kills the process there.
bool awaria(Rodzaj r, const std::string &sciezka)
{
    if (!g_uzbrojony.load() || !podKatalogiem(sciezka))
        return false;
    // With an ending such as ".lck", only paths ending in it are counted at all, for every kind.
    const QByteArray &p = g_plan.przyrostek;
    if (!p.isEmpty() && (sciezka.size() < size_t(p.size()) ||
                         std::memcmp(sciezka.data() + sciezka.size() - p.size(), p.constData(), size_t(p.size())) != 0))
        return false;
    std::unique_lock<std::mutex> l(g_mutex);
    Stan &s = *wspolny();
    // Every kind is counted in rodzaju before the kind filter, so a test can see calls of kinds
    // the plan never fails.
    ++s.rodzaju[indeks(r)];
    if (!(g_plan.rodzaje & r))
        return false;
    // wszystkie counts only the chosen kinds. With Synchronizacja chosen and ktory 2, the second
    // sync under the directory is the one picked. With ktory 0 the count, starting from 1, never
    // matches.
    if (++s.wszystkie != g_plan.ktory)
        return false;
    s.wystapila = true;
    s.rodzaj = r;
    std::strncpy(s.sciezka, sciezka.c_str(), sizeof s.sciezka - 1);
    // The hook runs with the mutex released and the plan disarmed, so its own file calls neither
    // deadlock nor get counted; the picked call then goes through normally.
    if (g_plan.przed) {
        l.unlock();
        g_uzbrojony = false; // what it does is not counted
        g_plan.przed();
        g_uzbrojony = true;
        return false;
    }
    // Error number 0 ends the process by SIGKILL before the call reaches the system, so nothing
    // after it runs.
    if (g_plan.kod == 0)
        ::kill(::getpid(), SIGKILL);
    errno = g_plan.kod;
    return true;
}

// Only descriptors opened successfully while armed, on paths under the directory, are remembered.
void zapamietaj(int fd, const std::string &sciezka, int flagi)
{
    if (fd < 0 || !g_uzbrojony.load() || !podKatalogiem(sciezka))
        return;
    std::lock_guard<std::mutex> l(g_mutex);
    g_deskryptory[fd] = {sciezka, (flagi & O_ACCMODE) != O_RDONLY};
}

void zapomnij(int fd)
{
    // Only erased while armed; stale entries left after rozbroj are dropped by the next uzbroj.
    if (!g_uzbrojony.load())
        return;
    std::lock_guard<std::mutex> l(g_mutex);
    g_deskryptory.erase(fd);
}

template <class F> F prawdziwa(const char *nazwa)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nazwa));
}

// The mode argument exists only with O_CREAT or O_TMPFILE, so it is read from the variable
// arguments only then.
mode_t trybZ(int flagi, va_list &a) { return (flagi & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(a, int)) : 0; }

// Every open variant ends here and calls the real openat64, with AT_FDCWD standing for plain
// paths. A picked open returns -1 without calling the system, with errno already set by awaria.
int otworz(int katalogFd, const char *sciezka, int flagi, mode_t tryb)
{
    using Openat = int (*)(int, const char *, int, ...);
    static const Openat openat_ = prawdziwa<Openat>("openat64");
    const std::string s = g_uzbrojony.load() ? bezwzgledna(katalogFd, sciezka) : std::string();
    if (awaria(Otwarcie, s))
        return -1;
    const int fd = openat_(katalogFd, sciezka, flagi, tryb);
    zapamietaj(fd, s, flagi);
    return fd;
}

// A failed close matters only where something was written: closing a descriptor only read never fails
// a write.
bool awariaFd(Rodzaj r, int fd) { return g_uzbrojony.load() && awaria(r, sciezkaDeskryptora(fd, r == Zamkniecie)); }
bool awariaSciezki(Rodzaj r, int katalogFd, const char *sciezka)
{
    return g_uzbrojony.load() && awaria(r, bezwzgledna(katalogFd, sciezka));
}
} // namespace

const char *nazwa(Rodzaj r)
{
    static const char *const nazwy[] = {"open", "write", "sync", "rename", "link", "unlink", "truncate", "close"};
    return nazwy[indeks(r)];
}

Stan &stan() { return *wspolny(); }

// The plan, the descriptor map and the counts are all reset before the flag is set, so no call is
// counted against a half-set plan.
void uzbroj(const Plan &p)
{
    std::lock_guard<std::mutex> l(g_mutex);
    g_plan = p;
    g_deskryptory.clear();
    *wspolny() = Stan{};
    g_uzbrojony = true;
}

// Only clears the flag; the counts stay readable through stan().
void rozbroj() { g_uzbrojony = false; }

} // namespace awarie

using namespace awarie;

extern "C" {

int open(const char *s, int f, ...)
{
    va_list a;
    va_start(a, f);
    const mode_t m = trybZ(f, a);
    va_end(a);
    return otworz(AT_FDCWD, s, f, m);
}
int open64(const char *s, int f, ...)
{
    va_list a;
    va_start(a, f);
    const mode_t m = trybZ(f, a);
    va_end(a);
    return otworz(AT_FDCWD, s, f, m);
}
int openat(int d, const char *s, int f, ...)
{
    va_list a;
    va_start(a, f);
    const mode_t m = trybZ(f, a);
    va_end(a);
    return otworz(d, s, f, m);
}
int openat64(int d, const char *s, int f, ...)
{
    va_list a;
    va_start(a, f);
    const mode_t m = trybZ(f, a);
    va_end(a);
    return otworz(d, s, f, m);
}
// The fortified variants carry no mode argument, so 0 is passed.
int __open_2(const char *s, int f) { return otworz(AT_FDCWD, s, f, 0); }
int __open64_2(const char *s, int f) { return otworz(AT_FDCWD, s, f, 0); }
int __openat_2(int d, const char *s, int f) { return otworz(d, s, f, 0); }
int __openat64_2(int d, const char *s, int f) { return otworz(d, s, f, 0); }

ssize_t write(int fd, const void *b, size_t n)
{
    static const auto f = prawdziwa<ssize_t (*)(int, const void *, size_t)>("write");
    return awariaFd(Zapis, fd) ? -1 : f(fd, b, n);
}
ssize_t pwrite(int fd, const void *b, size_t n, off_t o)
{
    static const auto f = prawdziwa<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    return awariaFd(Zapis, fd) ? -1 : f(fd, b, n, o);
}
ssize_t pwrite64(int fd, const void *b, size_t n, off64_t o)
{
    static const auto f = prawdziwa<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    return awariaFd(Zapis, fd) ? -1 : f(fd, b, n, o);
}
ssize_t writev(int fd, const struct iovec *v, int n)
{
    static const auto f = prawdziwa<ssize_t (*)(int, const struct iovec *, int)>("writev");
    return awariaFd(Zapis, fd) ? -1 : f(fd, v, n);
}
int fsync(int fd)
{
    static const auto f = prawdziwa<int (*)(int)>("fsync");
    return awariaFd(Synchronizacja, fd) ? -1 : f(fd);
}
int fstatfs(int fd, struct statfs *b)
{
    static const auto f = prawdziwa<int (*)(int, struct statfs *)>("fstatfs");
    const int r = f(fd, b);
    // Only the reported type changes, and only for remembered descriptors while the plan asks for
    // a share; the call itself is never failed.
    if (r == 0 && g_uzbrojony.load() && g_plan.udzial && !sciezkaDeskryptora(fd).empty())
        b->f_type = 0xfe534d42; // SMB2
    return r;
}

int fdatasync(int fd)
{
    static const auto f = prawdziwa<int (*)(int)>("fdatasync");
    return awariaFd(Synchronizacja, fd) ? -1 : f(fd);
}
int ftruncate(int fd, off_t n)
{
    static const auto f = prawdziwa<int (*)(int, off_t)>("ftruncate");
    return awariaFd(Obciecie, fd) ? -1 : f(fd, n);
}
int ftruncate64(int fd, off64_t n)
{
    static const auto f = prawdziwa<int (*)(int, off64_t)>("ftruncate64");
    return awariaFd(Obciecie, fd) ? -1 : f(fd, n);
}
int close(int fd)
{
    static const auto f = prawdziwa<int (*)(int)>("close");
    if (!g_uzbrojony.load())
        return f(fd);
    const bool zla = awariaFd(Zamkniecie, fd);
    // errno is saved because zapomnij and the real close may change it; the failure's own error
    // number is restored after.
    const int kod = errno;
    zapomnij(fd);
    const int r = f(fd); // a failed close still frees the descriptor
    if (zla) {
        errno = kod;
        return -1;
    }
    return r;
}
int rename(const char *a, const char *b)
{
    static const auto f = prawdziwa<int (*)(const char *, const char *)>("rename");
    // Only the destination path is matched; the source is not counted.
    return awariaSciezki(ZmianaNazwy, AT_FDCWD, b) ? -1 : f(a, b);
}
int renameat(int da, const char *a, int db, const char *b)
{
    static const auto f = prawdziwa<int (*)(int, const char *, int, const char *)>("renameat");
    return awariaSciezki(ZmianaNazwy, db, b) ? -1 : f(da, a, db, b);
}
int renameat2(int da, const char *a, int db, const char *b, unsigned int fl)
{
    static const auto f = prawdziwa<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return awariaSciezki(ZmianaNazwy, db, b) ? -1 : f(da, a, db, b, fl);
}
int link(const char *a, const char *b)
{
    static const auto f = prawdziwa<int (*)(const char *, const char *)>("link");
    return awariaSciezki(Dowiazanie, AT_FDCWD, b) ? -1 : f(a, b);
}
int linkat(int da, const char *a, int db, const char *b, int fl)
{
    static const auto f = prawdziwa<int (*)(int, const char *, int, const char *, int)>("linkat");
    return awariaSciezki(Dowiazanie, db, b) ? -1 : f(da, a, db, b, fl);
}
int unlink(const char *s)
{
    static const auto f = prawdziwa<int (*)(const char *)>("unlink");
    return awariaSciezki(Usuniecie, AT_FDCWD, s) ? -1 : f(s);
}
int unlinkat(int d, const char *s, int fl)
{
    static const auto f = prawdziwa<int (*)(int, const char *, int)>("unlinkat");
    return awariaSciezki(Usuniecie, d, s) ? -1 : f(d, s, fl);
}

} // extern "C"
