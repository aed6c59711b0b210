#include <gtest/gtest.h>

#include "screens/store/items/FullScreenStoreFrontItems.h"
#include "screens/store/items/GiftStoreFrontItem.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using screens::FittedStoreFrontItem;
using screens::MainMenuFreeGiftController;
using screens::StoreFrontBadgeController;

/// A free-coins gift whose settings a test sets directly, with no store front behind it.
class BareGift final : public screens::GiftStoreFrontItem {
public:
    BareGift()
        : GiftStoreFrontItem(MainMenuFreeGiftController::kFreeCoinsTimerKey,
                             MainMenuFreeGiftController::kFreeCoinsIntervalMinutes) {}

    void Set(std::string id, DateTime end) {
        _settings.itemData.id = std::move(id);
        _settings.endTime = end;
    }
};

class StoreFrontGiftTest : public WindowTest {};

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

// The wait is the number after the id's last underscore; an id without one waits the kind's own interval.
TEST_F(StoreFrontGiftTest, AGiftWaitsByItsIdsSuffixAndIsReadyOnceItsEndHasPassed) {
    struct Case {
        std::string id;
        int minutes;
    };
    const Case cases[] = {
        {"free_coins_120", 120}, {"gift_45", 45},         {"free_coins", 360},
        {"free_coins_", 360},    {"free_coins_x45", 360}, {"freecoins", 360},
    };
    BareGift& gift = *Node::Create("Gift")->AddComponent<BareGift>();
    for (const Case& c : cases) {
        gift.Set(c.id, {});
        EXPECT_EQ(gift.IntervalMinutes(), c.minutes) << c.id;
    }

    // Without the free-gift controller the settings' end decides; none means ready.
    EXPECT_TRUE(gift.IsReady());
    gift.Set("free_coins", DateTime::UtcNow() + TimeSpan::FromMinutes(1));
    EXPECT_FALSE(gift.IsReady());
    gift.Set("free_coins", DateTime::UtcNow() - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(gift.IsReady());
}

}  // namespace
}  // namespace veltrix::test
