#pragma once

// How the process's allocator serves a large web page. Generating one
// allocates and frees tens of megabytes of short-lived texts: handed back to
// the system at the end of each run, they would be faulted in and cleared
// again by the next run (a save, a preview, a publish). And its elements,
// thousands of blocks of a few kilobytes read in no particular order, each
// miss the processor's address cache when memory comes in pages of 4 KB,
// far fewer in pages of 2 MB. Both costs grow faster than the web page.
class HeapPolicy {
public:
    HeapPolicy() = delete;

    // Keeps up to `keptFreeMemory` bytes of freed memory for reuse, takes
    // every block up to the allocator's own limit from its heap, and grows
    // the heap in steps of `heapReserve` bytes, asking the system to back
    // the first with large pages. Call first thing: the application does,
    // before anything large is allocated.
    static void apply();

    static constexpr long keptFreeMemory = 512L * 1024 * 1024;
    static constexpr long heapReserve = 256L * 1024 * 1024;
    // The largest block glibc lets come from its heap rather than a mapping
    // of its own (its dynamic limit reaches this too).
    static constexpr long largestHeapBlock = 32L * 1024 * 1024;
};
