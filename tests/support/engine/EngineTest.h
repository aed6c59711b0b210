#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "engine/scene/Engine.h"

namespace veltrix::test {

/// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// How many times longer `run` takes on the input that `make(4 * n)` gives than on `make(n)`'s, each the fastest of
/// three runs. Both are timed in one run of the test, so that a loaded machine slows them alike: near 4 when the time
/// grows with the input, near 16 when it grows with its square.
template <class Make, class Run>
double FourfoldTimeRatio(int n, const Make& make, const Run& run) {
    const auto fastest = [&](int size) {
        const auto input = make(size);
        auto best = std::chrono::steady_clock::duration::max();
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            run(input);
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return std::chrono::duration<double>(best).count();
    };
    const double small = fastest(n);
    return fastest(4 * n) / std::max(small, 1e-9);
}

/// Time that grows with the input, with room for the noise of a shared machine.
inline constexpr double kLinearFourfold = 8;

/// A file under tests/data.
std::filesystem::path TestData(const std::filesystem::path& name);

/// A running engine with an empty data folder, a fixed seed and a manual clock at 2026-03-14 12:00 UTC.
/// The test owns callbacks: `{this, [&] { ... }}`. It fails if it leaves any of `Problems`; one that expects some
/// checks and clears them.
class EngineTest : public testing::Test, public Object {
public:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Background work settles before each frame.
    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Whether the condition came true within that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// One frame of any length.
    void RunFrame(float seconds);
    /// One frame that does not wait for the background work, for work that is meant to outlast frames.
    void RunFrameWhileWorkersRun(float seconds = kFrame);

    /// Shuts the engine down and starts a new run on the same data folder and clock.
    void RestartEngine();

    const std::filesystem::path& DataFolder() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
    std::optional<Engine> _engine;
    uint64_t _seed = 1;
};

}  // namespace veltrix::test
