#include <gtest/gtest.h>

#include "screens/store/items/FullScreenStoreFrontItems.h"

namespace veltrix::test {
namespace {

using screens::FittedStoreFrontItem;

// Tall phones get room under the footer in proportion to their height, from 24 up to 56; the rest get 24.
TEST(StoreFrontItemViewsTest, AFullScreenOfferLeavesRoomUnderItsFooterByTheScreensShape) {
    struct Case {
        Vec2 screen;
        float spacing;
    };
    const Case cases[] = {
        {{375, 812}, 56},  {{375, 667}, 24}, {{320, 700}, 700 / 812.0f * 56},
        {{300, 1000}, 56}, {{120, 300}, 24}, {{820, 1180}, 24},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FittedStoreFrontItem::BottomSpacing(c.screen), c.spacing) << c.screen.x << "x" << c.screen.y;
    }
}

}  // namespace
}  // namespace veltrix::test
