#include "runtime/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace scraper {

void tuneHeap() {
    // With one heap that never shrinks, freed memory is used again instead of being mapped anew.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    // Ask for huge pages in the stretch that the heap will grow into. Until it is used, that is
    // only address space.
    constexpr std::size_t stretchSize = std::size_t{256} << 20;
    if (void* stretch = valloc(stretchSize)) {
        madvise(stretch, stretchSize, MADV_HUGEPAGE);
        std::free(stretch);
    }
}

}  // namespace scraper
