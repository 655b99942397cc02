#include "engine/core/Memory.hpp"

// Any C library header says which C library this is (__GLIBC__).
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vantor {

void returnBigBlocksToTheSystem() {
#if defined(__GLIBC__)
    // A 512×512 picture and a second of stereo sound are bigger than this.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace vantor
