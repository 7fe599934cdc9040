#pragma once

// How the process's allocator keeps memory it has freed. Generating a large
// page allocates and frees tens of megabytes of short-lived texts; handed
// back to the system at the end of each run, they would be faulted in and
// cleared page by page again by the next (a save, a preview, a publish), a
// cost that grows faster than the page.
class HeapPolicy {
public:
    HeapPolicy() = delete;

    // Keeps up to `keptFreeMemory` bytes of freed memory for reuse, and
    // takes every block the allocator's own limit allows from that kept
    // memory rather than from separate mappings. Call before the first
    // large allocation (the application calls it first thing).
    static void keepFreedMemory();

    static constexpr long keptFreeMemory = 256L * 1024 * 1024;
    // The largest block glibc lets come from its heap rather than a mapping
    // of its own (its dynamic limit reaches this too).
    static constexpr long largestHeapBlock = 32L * 1024 * 1024;
};
