/*
 * Runs the engine by hand for a test, one frame at a time, on a temporary data folder. The timed
 * helpers turn seconds into whole frames and end in the frame method that waits for the workers
 * first. Each shutdown, at a restart or at the end, is followed by a check that no problems were
 * recorded.
 */
#include "support/engine/EngineTest.h"

#include <cstdlib>

#include "engine/base/Math.h"
#include "engine/base/Problems.h"
#include "engine/base/Workers.h"

namespace veltrix::test {

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` replaces the six X's in place, so the string holds the real name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "veltrix-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Could not make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure instead of throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TestData(const std::filesystem::path& name) {
    // Goes two levels up from the program: one at out/bin/tests looks in out/test_data.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "test_data" / name;
}

EngineTest::EngineTest() {
    _engine.emplace(EngineOptions{DataFolder(), _seed, DateTime::From(2026, 3, 14, 12)});
}

EngineTest::~EngineTest() {
    // The test's locals and members are gone, so its callbacks must not hear the shutdown.
    Expire();
    // The engine goes first, so that problems raised by its shutdown are checked too.
    _engine.reset();
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

void EngineTest::RunFrame(float seconds) {
    Workers::WaitUntilIdle();
    _engine->RunFrame(seconds);
}

void EngineTest::RunFrameWhileWorkersRun(float seconds) {
    _engine->RunFrame(seconds);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(kFrame);
}

void EngineTest::RunFor(double seconds) {
    RunFrames(RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last. The default 10
    // seconds allow 600 frames, and a condition that already holds runs none.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::RestartEngine() {
    _engine.reset();
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
    // The seed goes up by one, so the first restart runs with 2.
    _engine.emplace(EngineOptions{DataFolder(), ++_seed, DateTime::UtcNow()});
}

}  // namespace veltrix::test
