#include "common/mapa_pliku.h"

#if defined(Q_OS_LINUX)

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// File systems whose files live on this machine. On a network share a page that cannot be fetched
// would vanish under the mapping at any moment, so files there are read instead.
bool naDyskuLokalnym(int deskryptor)
{
    struct statfs s {};
    if (fstatfs(deskryptor, &s) != 0)
        return false;
    switch (static_cast<unsigned long>(s.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // f2fs
    case 0x794C7630: // overlayfs
        return true;
    default:
        return false;
    }
}

// The guard: the address ranges of the live mappings, read by the SIGBUS handler.
struct Miejsce {
    std::atomic<std::uintptr_t> od{0};
    std::atomic<std::uintptr_t> doAdresu{0};
    std::atomic<bool> uszkodzona{false};
    std::atomic<bool> zajete{false};
};
std::array<Miejsce, 16> miejsca;
struct sigaction poprzednia {};
std::uintptr_t rozmiarStrony = 4096;

void naSigbus(int sygnal, siginfo_t *info, void *kontekst)
{
    const auto adres = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Miejsce &m : miejsca) {
        if (adres < m.od.load() || adres >= m.doAdresu.load())
            continue;
        // A page of zeros in place of the one that vanished; the read goes on and its owner reports.
        void *strona = reinterpret_cast<void *>(adres & ~(rozmiarStrony - 1));
        if (mmap(strona, rozmiarStrony, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            m.uszkodzona.store(true);
            return;
        }
    }
    // Not one of ours: what was there before, or the default (the fault repeats and ends the program).
    if ((poprzednia.sa_flags & SA_SIGINFO) && poprzednia.sa_sigaction) {
        poprzednia.sa_sigaction(sygnal, info, kontekst);
        return;
    }
    if (poprzednia.sa_handler != SIG_DFL && poprzednia.sa_handler != SIG_IGN) {
        poprzednia.sa_handler(sygnal);
        return;
    }
    signal(sygnal, SIG_DFL);
}

bool zalozStraz()
{
    static std::once_flag raz;
    static bool gotowa = false;
    std::call_once(raz, [] {
        rozmiarStrony = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction s {};
        s.sa_sigaction = naSigbus;
        s.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&s.sa_mask);
        gotowa = sigaction(SIGBUS, &s, &poprzednia) == 0;
    });
    return gotowa;
}

int zajmijMiejsce(const char *dane, qint64 dlugosc)
{
    for (int i = 0; i < int(miejsca.size()); ++i) {
        bool wolne = false;
        if (!miejsca[i].zajete.compare_exchange_strong(wolne, true))
            continue;
        miejsca[i].uszkodzona.store(false);
        miejsca[i].doAdresu.store(reinterpret_cast<std::uintptr_t>(dane) + std::uintptr_t(dlugosc));
        miejsca[i].od.store(reinterpret_cast<std::uintptr_t>(dane));
        return i;
    }
    return -1;
}

} // namespace

std::unique_ptr<MapaPliku> MapaPliku::mapuj(int deskryptor, qint64 dlugosc)
{
    if (dlugosc <= 0 || !naDyskuLokalnym(deskryptor) || !zalozStraz())
        return nullptr;
    void *p = mmap(nullptr, size_t(dlugosc), PROT_READ, MAP_PRIVATE | MAP_POPULATE, deskryptor, 0);
    if (p == MAP_FAILED)
        return nullptr;
    const char *dane = static_cast<const char *>(p);
    const int miejsce = zajmijMiejsce(dane, dlugosc);
    if (miejsce < 0) {
        munmap(p, size_t(dlugosc));
        return nullptr;
    }
    return std::unique_ptr<MapaPliku>(new MapaPliku(dane, dlugosc, miejsce));
}

MapaPliku::~MapaPliku()
{
    Miejsce &m = miejsca[m_miejsce];
    m.od.store(0);
    m.doAdresu.store(0);
    munmap(const_cast<char *>(m_dane), size_t(m_dlugosc));
    m.zajete.store(false);
}

bool MapaPliku::uszkodzona() const { return miejsca[m_miejsce].uszkodzona.load(); }

#else

std::unique_ptr<MapaPliku> MapaPliku::mapuj(int, qint64) { return nullptr; }
MapaPliku::~MapaPliku() = default;
bool MapaPliku::uszkodzona() const { return false; }

#endif
