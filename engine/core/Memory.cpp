#include "engine/core/Memory.hpp"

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
