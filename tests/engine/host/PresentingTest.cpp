#include <gtest/gtest.h>

#include "engine/host/Presenting.h"

namespace veltrix::test {
namespace {

using engine::PixelBox;
using engine::Presenting;
using Way = Presenting::Way;
using namespace std::chrono_literals;

// What each frame of a window of 390x844 pixels does after it came up, when a countdown's digits change on each.
TEST(PresentingTest, AWindowIsSwappedWholeUntilItsBufferHasTheNewSize) {
    const PixelBox digits{10, 10, 60, 30};
    const Vec2Int screen{390, 844};
    const struct {
        const char* name;
        bool exposed;
        bool resized;
        std::vector<Way> ways;
    } cases[] = {
        {"untouched", false, false, {Way::Part, Way::Part}},
        {"uncovered", true, false, {Way::Whole, Way::Part, Way::Part}},
        // The driver gives the back buffer a new size only at a swap: the first whole frame after a size change still
        // lands in the old one, stale and shifted, and what follows would only patch it.
        {"resized", false, true, {Way::Whole, Way::Whole, Way::Part}},
        {"both", true, true, {Way::Whole, Way::Whole, Way::Part}},
    };
    for (const auto& [name, exposed, resized, ways] : cases) {
        SCOPED_TRACE(name);
        Presenting presenting;
        auto now = std::chrono::steady_clock::time_point() + 1h;
        EXPECT_EQ(presenting.Choose({}, screen, true, now), Way::Whole) << "a new window";
        presenting.Swapped(now);
        EXPECT_FALSE(presenting.IsDue());
        EXPECT_EQ(presenting.Choose({}, screen, true, now), Way::Nothing);
        if (exposed) presenting.ShowWhole(false);
        if (resized) presenting.ShowWhole(true);
        for (const Way expected : ways) {
            now += 1s;
            const Way way = presenting.Choose(digits, screen, true, now);
            EXPECT_EQ(way, expected);
            EXPECT_EQ(presenting.IsDue(), way == Way::Whole);
            if (way == Way::Whole) presenting.Swapped(now);
        }
    }
}

TEST(PresentingTest, OnlyASmallChangeLongAfterASwapIsShownAsAPart) {
    const Vec2Int screen{400, 800};
    const struct {
        PixelBox changed;
        bool canShowParts;
        std::chrono::milliseconds sinceSwap;
        Way way;
    } cases[] = {
        {{0, 0, 400, 200}, true, 1s, Way::Part}, {{0, 0, 400, 201}, true, 1s, Way::Whole},
        {{0, 0, 10, 10}, false, 1s, Way::Whole}, {{0, 0, 10, 10}, true, 50ms, Way::Whole},
        {{}, true, 50ms, Way::Nothing},
    };
    for (const auto& [changed, canShowParts, sinceSwap, way] : cases) {
        Presenting presenting;
        const auto swap = std::chrono::steady_clock::time_point() + 1h;
        presenting.Swapped(swap);
        EXPECT_EQ(presenting.Choose(changed, screen, canShowParts, swap + sinceSwap), way)
            << changed.right << "x" << changed.top << " after " << sinceSwap.count() << " ms";
    }
}

}  // namespace
}  // namespace veltrix::test
