#include "common/sterta.h"

#include <cstdlib> // the C library's own macros

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void stertaNaDuzychStronach()
{
    constexpr std::uintptr_t Strona = std::uintptr_t(2) << 20;
    constexpr int Zapas = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, Zapas);
    mallopt(M_TRIM_THRESHOLD, 2 * Zapas);
    mallopt(M_ARENA_MAX, 1);
    // A block the heap has no room for makes it grow now, by the block and the pad; freed, it stays
    // the heap's free space, from which the program's blocks are taken from here on. That new space
    // is what is marked.
    const auto przed = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void *volatile blok = std::malloc(Strona);
    std::free(blok);
    const auto po = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t od = (przed + Strona - 1) & ~(Strona - 1);
    const std::uintptr_t dokad = po & ~(Strona - 1);
    if (dokad > od)
        madvise(reinterpret_cast<void *>(od), dokad - od, MADV_HUGEPAGE); // refused: small pages, as before
}
#else
void stertaNaDuzychStronach() {}
#endif
