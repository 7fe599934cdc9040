#include "HeapPolicy.h"

#include <malloc.h>

void HeapPolicy::keepFreedMemory()
{
    // Setting either limit stops glibc adjusting both by itself: both are set.
    mallopt(M_MMAP_THRESHOLD, int(largestHeapBlock));
    mallopt(M_TRIM_THRESHOLD, int(keptFreeMemory));
}
