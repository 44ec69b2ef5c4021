/*
 * Trims the glibc heap; under other C libraries the call does nothing.
 */
#include "engine/base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void handBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
