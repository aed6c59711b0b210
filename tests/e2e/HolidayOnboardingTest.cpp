#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/GameTest.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;

constexpr float kScreenWidth = 390;
constexpr const char* kSpring = "Spring Festival";

/// The onboarding funnel of the holiday scenes in the running game. The spring scene counts any won level, so the
/// player's very first level, which the game starts by itself, would take its funnel straight to the game start: the
/// player first plays while no spring scene runs, and comes back when the next one has begun.
class HolidayOnboardingTest : public GameTest {
protected:
    HolidayOnboardingTest() { options.date = DateTime::From(2027, 3, 12, 14); }

    std::string Screen() { return Do("state")["screen"]; }

    /// The launch two days later, once the spring scene has begun, past any popup of a scene that ended meanwhile.
    void ComeBackOnceItRuns() {
        Do("progress 3");
        Do("wait 5");
        Do("until main_screen");
        Quit();
        options.date = DateTime::From(2027, 3, 14, 14);
        Launch();
        Do("wait 5");
        for (int attempt = 0; attempt < 6 && Screen() != "main_screen"; ++attempt) {
            if (!FindItems("CommonFinishPopupVc/Card/Button").empty()) {
                TapAt("CommonFinishPopupVc/Card/Button");
            } else {
                Do("back");
            }
            Do("wait 2");
        }
        ASSERT_EQ(Screen(), "main_screen");
        Do("wait 3");
    }

    /// Brings the banner of that title into view and taps its Play.
    void TapBanner(const std::string& title) {
        for (int swipe = 0; swipe < 4; ++swipe) {
            std::optional<Json> banner;
            for (const Json& item : FindItems("EventPreparationUiBanner")) {
                const std::string path = item["path"];
                if (path.ends_with("EventPreparationUiBanner") && item["text"] == title) banner = item;
            }
            ASSERT_TRUE(banner.has_value()) << "no banner reads " << title;
            const Json& rect = (*banner)["rect"];
            const float x = rect[0].get<float>();
            const float width = rect[2].get<float>();
            if (x >= 0 && x + width <= kScreenWidth) {
                Do("tap " + std::to_string(x + width / 2) + " " +
                   std::to_string(rect[1].get<float>() + rect[3].get<float>() - 27));
                return;
            }
            Do(x < 0 ? "drag 100 200 330 200 0.4" : "drag 330 200 100 200 0.4");
            Do("wait 2");
        }
        FAIL() << "the banner of " << title << " never came into view";
    }

    /// The "step" of each "lo_onboarding" sent since the last call, by event.
    std::map<std::string, std::vector<std::string>> Steps() {
        std::map<std::string, std::vector<std::string>> steps;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] != "lo_onboarding") continue;
            steps[event["params"]["uid"].dump()].push_back(event["params"]["step"]);
        }
        return steps;
    }
};

TEST_F(HolidayOnboardingTest, TheBannerPathReportsTheClickTheScreenAndEachTutorialPageInTurn) {
    ComeBackOnceItRuns();
    Steps();
    TapBanner(kSpring);
    Do("until events_tutorial_common");
    for (int page = 0; page < 8 && Screen() == "events_tutorial_common"; ++page) {
        TapAt("CommonTutorialPopupVc/Card/Button");
        Do("wait 1");
    }
    ASSERT_EQ(Screen(), "ge_screen");
    const std::map<std::string, std::vector<std::string>> steps = Steps();
    ASSERT_EQ(steps.size(), 1u) << "only the tapped scene moves";
    EXPECT_THAT(steps.begin()->second, ElementsAre("1.1", "2", "3", "3.1", "3.2", "3.3"));

    // Tapped again, the banner reports nothing: only a level moves the funnel on from here.
    Do("back");
    Do("until main_screen");
    Do("wait 2");
    TapBanner(kSpring);
    Do("until ge_screen");
    EXPECT_TRUE(Steps().empty());
}

}  // namespace
}  // namespace veltrix::test
