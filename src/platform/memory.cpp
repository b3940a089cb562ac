#include "platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    // Left to itself, the C library raises the size from which it maps a block of its own to the largest block freed
    // so far, and keeps twice that much free at the top of a heap, which a trim does not shrink but for the main heap.
    // After a few pictures had come and gone, the second heap then held 2 to 4 MB more at one moment than at the next.
    // From the first time that the app rests, the library keeps to its own first values, so that big blocks go back as
    // soon as they are freed. Fixed from the start of the process, they made the start 5 ms slower.
    [[maybe_unused]] static const bool fixed = [] {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        return true;
    }();
    malloc_trim(0);
#endif
}
