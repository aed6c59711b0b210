#include "engine/base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/Workers.h"

namespace veltrix::engine {

void GiveBackFreeMemory() {
#if defined(__GLIBC__)
    // Takes a millisecond or so, with each heap locked in turn.
    Workers::Run([] { malloc_trim(0); });
#endif
}

}  // namespace veltrix::engine
