#include "HeapPolicy.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uintptr_t largePage = 2 * 1024 * 1024;

std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

} // namespace

void HeapPolicy::apply()
{
    // Setting either limit stops glibc adjusting both by itself: both are set.
    mallopt(M_MMAP_THRESHOLD, int(largestHeapBlock));
    mallopt(M_TRIM_THRESHOLD, int(keptFreeMemory));
    mallopt(M_TOP_PAD, int(heapReserve));

    // One block grows the heap by the reserve; held in a volatile so the
    // compiler keeps the pair. Nothing of the reserve is touched yet, so each
    // part is first faulted in as a large page where the system has one.
    const std::uintptr_t before = heapEnd();
    void *volatile block = std::malloc(1024 * 1024);
    std::free(block);
    const std::uintptr_t first = (before + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t last = heapEnd() & ~(largePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}
