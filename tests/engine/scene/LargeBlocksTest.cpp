#include <cstdlib>

#include <malloc.h>

#include "engine/scene/Engine.h"
#include "support/engine/FreshProcess.h"

namespace veltrix::test {
namespace {

#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
/// The sanitizer's allocator takes no such settings, so only the engine's own record of them can be seen.
constexpr bool kAllocatorTakesSettings = false;
#else
constexpr bool kAllocatorTakesSettings = true;
#endif

void* volatile sBlock = nullptr;

/// Whether a block of that size, asked for again after one was freed, gets pages of its own; as the engine's record
/// says where the allocator's own pages cannot be seen.
bool GetsItsOwnPagesAfterOneFreed(size_t bytes) {
    if (!kAllocatorTakesSettings) return engine::Engine::HasFixedLargeBlocks();
    sBlock = malloc(bytes);
    free(sBlock);
    const size_t before = mallinfo2().hblks;
    sBlock = malloc(bytes);
    const bool ownPages = mallinfo2().hblks > before;
    free(sBlock);
    return ownPages;
}

// The window's GL driver compiles with many blocks of this size as its context is made, before any engine runs:
// given pages afresh each time, they made the first frame some 6 ms later.
TEST(LargeBlocksTest, TheAllocatorKeepsItsOwnThresholdsUntilAnEngineStartsAndThenGivesEachLargeBlockItsOwnPages) {
    if (RanAlone()) return;
    constexpr size_t kBytes = 200 * 1024;
    EXPECT_FALSE(GetsItsOwnPagesAfterOneFreed(kBytes)) << "fixed before any engine ran";
    {
        engine::Engine engine;
        EXPECT_TRUE(GetsItsOwnPagesAfterOneFreed(kBytes));
        // Larger than any freed so far, which the allocator would have raised its threshold past.
        EXPECT_TRUE(GetsItsOwnPagesAfterOneFreed(4 * kBytes));
    }
    EXPECT_TRUE(GetsItsOwnPagesAfterOneFreed(kBytes)) << "kept after the engine";
}

}  // namespace
}  // namespace veltrix::test
