/*
 * Drives the currency add screen in a running game through text commands and reads the answers as
 * JSON. Texts() cuts the UI dump down to that screen, and the tests compare the strings they find
 * there after timed waits. Those waits aim each check at one phase of the animation, so their
 * lengths and order matter. The helper test calls CurrencyAddScreenHelper directly, with an event
 * that the test raises itself.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "core/container/ProjectContext.h"
#include "engine/assets/SvgPaintCache.h"
#include "engine/scene/Scenes.h"
#include "screens/store/StoreFrontItemSettings.h"
#include "screens/store/currency/CurrencyAddScreenHelper.h"
#include "screens/store/currency/NoAdsCurrencyItem.h"

namespace veltrix::screens {
namespace {

using enum game_data::StoreFrontCurrencies;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class CurrencyAddScreenTest : public test::GameTest {
protected:
    CurrencyAddScreenTest() { Do("progress 13"); }

    // Takes a fresh snapshot on each call. The path filter keeps the texts of windows underneath
    // from satisfying or spoiling a check, and entries whose text is not a string are passed over.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // The array is copied into a named variable because the answer of Do is a temporary. A
        // reference into it would dangle once the loop began.
        for (const Json items = Do("ui")["items"]; const Json& item : items) {
            const bool isOurs = item["path"].get<std::string>().find("CurrencyAddScreen") != std::string::npos;
            if (isOurs && item["text"].is_string()) texts.push_back(item["text"]);
        }
        return texts;
    }

    std::string Screen() { return Do("state")["screen"]; }
};

TEST_F(CurrencyAddScreenTest, AGrantCountsUpFromTheOldTotalsAndASecondOneReusesItsViews) {
    Do("open currency_add_screen");
    Do("wait 1.4");
    Do("back");
    // The inventory already holds the new total while the screen still counts from the old one.
    // With 12 in the state the screen must first show 2, and 12 once the count has run.
    const int hints = Do("state")["inventory"]["BoosterHint"];
    const std::string hintsBefore = std::to_string(hints - 10);
    EXPECT_THAT(Texts(),
                IsSupersetOf<std::string>({"x10", "+2,000", "0", hintsBefore, "You'll play ad-free for 1.5 hours"}));
    Do("wait 2.2");
    EXPECT_THAT(Texts(), IsSupersetOf<std::string>({"2,000", std::to_string(hints)}));
    Do("until main_screen 1");

    // Counted after the first showing has closed, so views kept from it are included. The second
    // showing must then leave the number as it was.
    const int nodes = Scenes::NodeCount();
    Do("open currency_add_screen_coins");
    Do("wait 1");
    // 2,000 is now the old total, left by the first grant, from which the second one counts. The
    // missing x10 shows that the hint's view from the first grant is out of sight.
    EXPECT_THAT(Texts(), IsSupersetOf({"+1,500", "2,000"}));
    EXPECT_THAT(Texts(), Not(Contains("x10")));
    Do("until main_screen 4");
    EXPECT_EQ(Scenes::NodeCount(), nodes);
}

// Granted grid, wand, eraser, hint and coins, in that order: they stand hint, eraser, wand, then grid and coins.
TEST_F(CurrencyAddScreenTest, FourBoostersAndCoinsFillTwoRowsInTheirOrder) {
    Do("open currency_add_screen");
    Do("wait 1.2");
    const auto rectOf = [this](const std::string& text) {
        for (const Json items = Do("ui")["items"]; const Json& item : items) {
            if (item.value("text", "") != text) continue;
            const std::vector<float> rect = item["rect"];
            return Rect{rect[0], rect[1], rect[2], rect[3]};
        }
        // ADD_FAILURE lets the lambda still return a value. The fatal macros return nothing, so
        // they would not compile here.
        ADD_FAILURE() << text;
        return Rect{};
    };
    const std::vector<std::vector<std::string>> rows = {{"x10", "x5", "x3"}, {"x2", "+2,000"}};
    std::vector<float> rowYs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.front());
        const Rect first = rectOf(row.front());
        // Starting one unit to the left lets the first item pass the same check as the rest. For a
        // row starting at 50, x is 49, and the next item must then lie beyond 50.
        float x = first.x - 1;
        for (const std::string& text : row) {
            const Rect rect = rectOf(text);
            EXPECT_NEAR(rect.y, first.y, 0.5f) << text;
            EXPECT_GT(rect.x, x) << text;
            x = rect.x;
        }
        rowYs.push_back(first.y);
    }
    EXPECT_GT(std::abs(rowYs[1] - rowYs[0]), 40);
}

TEST_F(CurrencyAddScreenTest, AFirstGrantOfNothingButAdFreeTimePlaysAndCloses) {
    Do("open currency_add_screen_no_ads");
    Do("wait 1.1");
    EXPECT_THAT(Texts(), Contains("You'll play ad-free for 2 days"));
    Do("until main_screen 3");

    // 75 and 105 minutes are exact ties, 1.25 and 1.75 hours, and both go to the even digit: 1.2
    // and 1.8. Whole values lose their decimal, and the unit stays plural even for one.
    for (const auto& [minutes, time] :
         {std::pair{45, "45 minutes"}, {60, "1 hours"}, {75, "1.2 hours"}, {105, "1.8 hours"}, {1440, "1 days"}}) {
        EXPECT_EQ(NoAdsCurrencyItem::TextFor(minutes), std::string("You'll play ad-free for ") + time);
    }
}

TEST_F(CurrencyAddScreenTest, TheHelperWaitsForAVideoAndShowsTheAdFreeLineOnlyForAPurchase) {
    auto& ads = core::ProjectContext::Require<platform::IAdsManager>();
    // Locals are destroyed in reverse order, so the event outlives the helper that was given it.
    Event<const StoreFrontItemSettings&> purchaseStart;
    CurrencyAddScreenHelper helper(core::ProjectContext::Require<game_data::UserProfileManager>(), ads, purchaseStart);
    const StoreFrontItemSettings item{.currencies = {{BoosterHint, {1}}, {NoAdsMinutes, {45}}}};
    const std::string line = "You'll play ad-free for 45 minutes";
    EXPECT_FALSE(helper.TryOpenCurrencyAddScreen({}, 1));

    // More windows than there are: it must still close.
    purchaseStart.Raise(item);
    EXPECT_TRUE(helper.TryOpenCurrencyAddScreen(item, 9));
    Do("wait 1.1");
    EXPECT_THAT(Texts(), Contains(line));
    Do("until main_screen 4");

    ads.SetRewardedEnable(true);
    Do("wait 2");
    ads.ShowRewardedVideo("test", {});
    ASSERT_TRUE(ads.IsRewardedShown());
    // The call is refused while the video shows, but the request is kept. Nothing opens during the
    // ten seconds, and the screen comes up after the back press without a second call.
    EXPECT_FALSE(helper.TryOpenCurrencyAddScreen(item, 2));
    Do("wait 10");
    EXPECT_EQ(Screen(), "main_screen");
    Do("back");
    Do("until currency_add_screen 2");
    Do("wait 1.1");
    EXPECT_THAT(Texts(), Contains("x1"));
    // No purchase was raised before this second request, so the same item shows its hint but not
    // the ad-free line.
    EXPECT_THAT(Texts(), Not(Contains(line)));
    Do("until main_screen 4");
}

TEST_F(CurrencyAddScreenTest, SwollenItemsNeitherTouchNorLeaveANarrowScreen) {
    for (const Vec2Int& size : {Vec2Int{320, 568}, Vec2Int{390, 844}}) {
        options.host.size = size;
        // The constructor has already sent a command to a game of another size, so the new size
        // needs a fresh launch.
        Launch();
        Do("open currency_add_screen");
        Do("wait 1.5");
        // The discs swell from here until the first one takes off, 0.5 s later.
        for (int step = 0; step < 10; ++step) {
            Do("wait 0.05");
            std::vector<Rect> discs;
            for (const Json& item : FindItems("CurrencyItem/IconGroup/Background")) {
                const std::vector<float> rect = item["rect"];
                discs.push_back({rect[0], rect[1], rect[2], rect[3]});
            }
            // Ends the test on a wrong count, since the loops below would pass without checking
            // anything on an empty list.
            ASSERT_EQ(discs.size(), 4u);
            for (size_t i = 0; i < discs.size(); ++i) {
                EXPECT_GE(discs[i].x, 0) << size.x << " at step " << step;
                EXPECT_LE(discs[i].Max().x, static_cast<float>(size.x)) << size.x << " at step " << step;
                for (size_t j = i + 1; j < discs.size(); ++j) {
                    EXPECT_FALSE(discs[i].Overlaps(discs[j]))
                        << size.x << " at step " << step << ": " << i << ", " << j;
                }
            }
        }
    }
}

TEST_F(CurrencyAddScreenTest, TheSwellBeforeTheFlightsPaintsNoPictureInItsFrames) {
    Do("open currency_add_screen");
    // Into the pause before the swell, in which the items stand still and their pictures are painted ahead. Each
    // command's frames are drawn, and the workers' painting settles before it answers.
    Do("stats 1.45");
    // The counted stretch runs from about 1.45 to 2.25 s after opening. That takes in the swell,
    // which the narrow-screen test samples between 1.5 and 2 s.
    const size_t before = SvgPaintCache::Shared().Paints();
    Do("stats 0.8");
    EXPECT_EQ(SvgPaintCache::Shared().Paints(), before);
}

}  // namespace
}  // namespace veltrix::screens
