#include "GameTest.h"

namespace veltrix::test {
namespace {

/// The holiday event as the local back end serves it: on this date its spring scene runs in the any-level mode.
class HolidayEventTest : public GameTest {
protected:
    HolidayEventTest() { options.date = DateTime::From(2026, 12, 29, 10); }

    std::vector<Json> Sent(const std::string& name) {
        std::vector<Json> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == name) found.push_back(event);
        }
        return found;
    }

    /// Brings a holiday banner of the carousel into view and taps its Play.
    void OpenFromBanner() {
        Do("until main_screen");
        Do("wait 2");
        ASSERT_FALSE(FindItems("EventPreparationUiBanner").empty());
        for (int swipe = 0; swipe < 3 && !TapPlay(); ++swipe) {
            Do("drag 100 200 330 200 0.4");
            Do("wait 2");
        }
        Do("until ge_screen");
    }

    bool TapPlay() {
        for (const Json& item : FindItems("EventPreparationBannerStateActive/Pill")) {
            if (item["tappable"] != true) continue;
            const auto rect = item["rect"];
            Do("tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
               std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2));
            return true;
        }
        return false;
    }

    void TapText(const std::string& text) {
        const Json answer = Do("ui");
        for (const Json& item : answer["items"]) {
            if (item["text"] == text && item["tappable"] == true) {
                const auto rect = item["rect"];
                Do("tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
                   std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2));
                return;
            }
        }
        FAIL() << "nothing to tap reads " << text;
    }
};

TEST_F(HolidayEventTest, ItsBannerOpensTheSceneWhoseFirstStepAWonLevelCompletes) {
    Do("progress 3");
    Do("wait 5");
    OpenFromBanner();
    const std::vector<Json> screens = Sent("lo_screen");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]["params"]["placement"], "banner");
    EXPECT_EQ(screens[0]["params"]["lo_type"], "holiday");
    EXPECT_FALSE(FindItems("EventPreparationStepItem").empty());

    // Any won level counts in this mode: Play starts the next level of the game.
    Do("wait 3");
    TapText("Play");
    Do("until game_screen");
    Do("solve");
    Do("until win_screen");
    Do("wait 3");
    TapAt("Buttons/Main");
    OpenFromBanner();
    Do("wait 6");
    bool nextStepShown = false;
    for (const Json& item : FindItems("EventPreparationStepItem/Progress/Text")) nextStepShown |= item["text"] == "0/2";
    EXPECT_TRUE(nextStepShown);
    for (const Json& event : Sent("game_handled_exception")) ADD_FAILURE() << event.dump();
}

}  // namespace
}  // namespace veltrix::test
