#include <gtest/gtest.h>

#include "screens/store/items/FullScreenStoreFrontItems.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using screens::FittedStoreFrontItem;
using screens::StoreFrontBadgeController;

class StoreFrontBadgeTest : public WindowTest {
protected:
    /// What a badge of that template shows for the key and value.
    std::string Shown(ui::Element look, const std::string& key, int32_t value, std::string search = {},
                      std::string replacement = {}) {
        Ref<StoreFrontBadgeController> badge;
        Ref<Label> label;
        Show(*this, StoreFrontBadgeController::Template(look.Into(label), std::move(search), std::move(replacement))
                        .Into(badge));
        badge->SetData(key, value);
        return label->Text();
    }

    const BuiltInStrings _strings;
};

// The key's format takes the value; a key without a translation, or none, leaves the bare number.
TEST_F(StoreFrontBadgeTest, ABadgeFillsItsFormatOrShowsTheBareNumber) {
    const ui::Element look = ui::Text("");
    EXPECT_EQ(Shown(look, "store_badge_off", 40), "\u221240%");
    EXPECT_EQ(Shown(look, "store_badge_more", 20), "+20%");
    EXPECT_EQ(Shown(look, "store_badge_untranslated", 45), "45");
    EXPECT_EQ(Shown(look, "", 7), "7");
    EXPECT_EQ(Shown(look, "store_badge_more", 20, "%", " pct"), "+20 pct") << "the template's own replacement";
    EXPECT_EQ(Shown(look, "store_badge_untranslated", 45, "5", "x"), "45") << "nothing to replace in";
}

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
