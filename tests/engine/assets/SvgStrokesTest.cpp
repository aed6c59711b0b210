#include <algorithm>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/SvgStrokes.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {
namespace {

// A dashed road that ends under a map pin whose tip is a cusp (a curve whose control point is its end, and the next
// whose control point is its start), as the map's promo picture once drew them.
constexpr std::string_view kPinPicture = R"svg(<svg width="220" height="220" viewBox="0 0 220 220">
    <path d="M40 180 C70 150 60 120 100 115 C140 110 130 80 170 60" stroke="#3E8EDB" stroke-width="7"
        stroke-dasharray="12 10" fill="none" stroke-linecap="round"/>
    <path d="M170 20 C190 20 200 34 200 48 C200 68 170 92 170 92 C170 92 140 68 140 48 C140 34 150 20 170 20 Z"
        fill="#E2463F"/></svg>)svg";

bool SamePixels(const engine::Bitmap& a, const engine::Bitmap& b) {
    return a.width == b.width && a.height == b.height &&
           std::ranges::equal(a.pixels, b.pixels, [](engine::Color32 x, engine::Color32 y) {
               return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
           });
}

TEST(SvgStrokesTest, ADashedRoadUnderAPinDrawsNoStrayLineAtAnySize) {
    // The road's box, out by half its width, and the pin's.
    const engine::Rect boxes[] = {engine::Rect::FromMinMax({36.5f, 56.5f}, {173.5f, 183.5f}),
                                  engine::Rect::FromMinMax({140, 20}, {200, 92})};
    // The stray line comes from what earlier work left on the heap, so it shows in a plain build; a sanitised one
    // fills new memory with one pattern and may paint the road right even without the rewrite.
    constexpr int kThreads = 4;
    std::vector<std::string> faults[kThreads];
    {
        // Several at once, as the game paints a screen's pictures.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int size = 24 + 3 * thread; size <= 640; size += 3 * kThreads) {
                    const auto first = engine::RasterizeSvg(kPinPicture, size, size);
                    const auto again = engine::RasterizeSvg(kPinPicture, size, size);
                    if (!first || !again) {
                        faults[thread].push_back(fmt::format("{}: not painted", size));
                        continue;
                    }
                    if (!SamePixels(*first, *again)) faults[thread].push_back(fmt::format("{}: differs", size));
                    const float unitsPerPixel = 220.0f / static_cast<float>(size);
                    const float margin = 1.5f * unitsPerPixel;
                    int stray = 0;
                    for (int y = 0; y < size; ++y) {
                        for (int x = 0; x < size; ++x) {
                            const engine::Vec2 at((x + 0.5f) * unitsPerPixel, (y + 0.5f) * unitsPerPixel);
                            const bool inside = std::ranges::any_of(boxes, [&](const engine::Rect& box) {
                                return at.x > box.x - margin && at.x < box.x + box.width + margin &&
                                       at.y > box.y - margin && at.y < box.y + box.height + margin;
                            });
                            if (!inside && first->At(x, y).a != 0) ++stray;
                        }
                    }
                    if (stray > 0) faults[thread].push_back(fmt::format("{}: {} stray pixels", size, stray));
                }
            });
        }
    }
    for (const auto& found : faults) EXPECT_THAT(found, testing::IsEmpty());
}

TEST(SvgStrokesTest, DegenerateAndDashedStrokesDrawAsInABrowser) {
    struct Case {
        std::string_view shape;
        std::vector<engine::Vec2Int> painted;
        std::vector<engine::Vec2Int> empty;
    };
    const Case cases[] = {
        // Subpaths of no length: a dot for round caps, a square for square ones, nothing for butt ones.
        {R"(<path d="M20 50 L20 50" stroke-width="10" stroke-linecap="round"/>)", {{20, 50}, {23, 50}}, {{26, 50}}},
        {R"(<path d="M20 50 C20 50 20 50 20 50" stroke-width="10" stroke-linecap="round"/>)", {{20, 50}}, {{24, 54}}},
        {R"(<path d="M20 50 Z" stroke-width="10" stroke-linecap="square"/>)", {{20, 50}, {24, 54}}, {{26, 50}}},
        {R"(<path d="M20 50 L20 50" stroke-width="10"/>)", {}, {{20, 50}}},
        {R"(<circle cx="50" cy="50" r="0" stroke-width="10" stroke-linecap="round"/>)", {}, {{50, 50}}},
        // Dashes of no length are dots along the line.
        {R"(<path d="M10 50 H90" stroke-width="6" stroke-dasharray="0 10" stroke-linecap="round"/>)",
         {{20, 50}, {30, 50}, {90, 50}},
         {{25, 50}, {35, 50}}},
        // A rect's dashes start at its top left and run clockwise.
        {R"(<rect x="10" y="10" width="80" height="80" stroke-width="4" stroke-dasharray="20 20"/>)",
         {{20, 10}, {60, 10}, {90, 20}},
         {{40, 10}, {80, 10}, {90, 40}}},
        // Half an arc's length: the dash reaches its top and no further.
        {R"(<path d="M10 50 A40 40 0 0 1 90 50" stroke-width="4" stroke-dasharray="62.83 100"/>)",
         {{21, 21}, {48, 10}},
         {{78, 21}, {50, 90}}},
        // An offset moves the pattern back along the line; a negative dash draws the line whole.
        {R"(<path d="M10 50 H90" stroke-width="4" stroke-dasharray="10 10" stroke-dashoffset="5"/>)",
         {{12, 50}, {27, 50}},
         {{17, 50}, {37, 50}}},
        {R"(<path d="M10 50 H90" stroke-width="4" stroke-dasharray="10 -5"/>)", {{25, 50}, {45, 50}}, {}},
        // A closed outline that one dash covers keeps its mitred corner at the start.
        {R"(<path d="M20 20 H80 V80 H20 Z" stroke-width="8" stroke-dasharray="1000" stroke-linejoin="miter"/>)",
         {{17, 17}},
         {{50, 50}}},
    };
    for (const Case& test : cases) {
        const std::string svg = fmt::format(
            R"(<svg width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000">{}</g></svg>)",
            test.shape);
        const auto bitmap = engine::RasterizeSvg(svg, 100, 100);
        ASSERT_TRUE(bitmap) << test.shape;
        for (const auto& point : test.painted) {
            EXPECT_GT(bitmap->At(point.x, point.y).a, 160) << test.shape << " at " << point.x << ", " << point.y;
        }
        for (const auto& point : test.empty) {
            EXPECT_LT(bitmap->At(point.x, point.y).a, 40) << test.shape << " at " << point.x << ", " << point.y;
        }
    }
}

TEST(SvgStrokesTest, AFilledDashedShapeKeepsItsFill) {
    const auto bitmap = engine::RasterizeSvg(R"(<svg width="100" height="100" viewBox="0 0 100 100">
        <circle cx="50" cy="50" r="30" fill="#f00" stroke="#00f" stroke-width="4" stroke-dasharray="5 5"/></svg>)",
                                             100, 100);
    ASSERT_TRUE(bitmap);
    EXPECT_THAT(bitmap->At(50, 50), IsColor({255, 0, 0, 255}));
    EXPECT_THAT(bitmap->At(70, 50), IsColor({255, 0, 0, 255}));
    // The first dash starts at the circle's rightmost point.
    EXPECT_THAT(bitmap->At(80, 51), IsColor({0, 0, 255, 255}, 40));
}

TEST(SvgStrokesTest, LeavesWhatTheRasteriserDrawsRightAsItStands) {
    for (const std::string_view svg : {
             R"(<svg><path d="M0 0 L10 10" stroke="#000" stroke-linecap="round"/></svg>)",
             R"(<svg><path d="M5 5 L5 5" stroke="#000"/><rect width="0" height="4"/></svg>)",
             R"(<svg><path d="M5 5 L5 5" style="stroke-linecap:round" stroke-linecap="round"/></svg>)",
         }) {
        EXPECT_EQ(engine::WriteSvgStrokesForRasteriser(svg), svg);
    }
}

}  // namespace
}  // namespace veltrix::test
