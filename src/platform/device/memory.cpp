/*
 * Tunes glibc's allocator and trims its heap on request; with another C library both functions do
 * nothing.
 */
#include "platform/device/memory.h"

#include <malloc.h>

namespace platform {

void KeepHeapTight() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_ARENA_MAX, 4);
  // Setting a threshold by hand also stops glibc from adjusting it as the program runs.
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 2 * kMegabyte);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace platform
