#include <nlohmann/json.hpp>

#include "GameTest.h"

namespace veltrix::test {
namespace {

using Texts = std::vector<std::string>;

constexpr char kDimming[] = "GameWindowBoosterTutorialContentView/Dimming";
constexpr char kBanner[] = "banner/Strip";
constexpr char kCaption[] = "GameWindowBoosterTutorialContentView/TooltipView/Text";

class BoosterTutorialTest : public GameTest {
protected:
    void StartLevel(int levelsCompleted) {
        Do("progress " + std::to_string(levelsCompleted));
        Do("events");
        Do("start");
        Do("wait 1");
    }

    bool IsShown(const std::string& name) { return !FindItems(name).empty(); }

    void TapArrow(int index) {
        const Json head = Do("board")["arrows"][index]["head"];
        Do("tap " + head[0].dump() + " " + head[1].dump());
    }

    /// The tutorial analytics since the last call, with their screen and action.
    Texts TutorialEvents() {
        Texts found;
        for (const Json& event : Json(Do("events")["events"])) {
            std::string text = event["name"];
            if (!text.starts_with("g_tutorial")) continue;
            for (const char* key : {"screen", "action"}) {
                if (event["params"].contains(key)) text += " " + event["params"][key].get<std::string>();
            }
            found.push_back(text);
        }
        return found;
    }

    int Count(const char* currency) { return Do("state")["inventory"][currency]; }
};

TEST_F(BoosterTutorialTest, EachBoosterIsTaughtOnTheLevelAfterItUnlocks) {
    const std::pair<int, const char*> levels[] = {{5, "hint"}, {7, "grid"}, {8, "eraser"}, {12, "magic_stick"}};
    for (const auto& [level, booster] : levels) {
        StartLevel(level - 1);
        EXPECT_EQ(TutorialEvents(), Texts{std::string("g_tutorial_display ") + booster}) << level;
        EXPECT_TRUE(IsShown(kDimming)) << level;
        const std::vector<Json> caption = FindItems(kCaption);
        ASSERT_EQ(caption.size(), 1u) << level;
        EXPECT_EQ(caption[0]["key"], std::string("booster_tutorial_") + booster);
        EXPECT_FALSE(caption[0]["truncated"]) << level;
        Quit();
    }
    StartLevel(5);
    EXPECT_FALSE(IsShown(kDimming));
}

TEST_F(BoosterTutorialTest, TheHintIsUsedFromTheOverlayAndTheBannerWaitsForIt) {
    StartLevel(4);
    TutorialEvents();
    EXPECT_FALSE(IsShown(kBanner));
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Do("state")["screen"], "game_screen");

    const int hints = Count("BoosterHint");
    TapAt("Face/lightbulb");
    Do("wait 1");
    EXPECT_EQ(TutorialEvents(), (Texts{"g_tutorial_action hint tap", "g_tutorial_action hint use"}));
    EXPECT_EQ(Count("BoosterHint"), hints - 1);
    EXPECT_FALSE(IsShown(kDimming));
    EXPECT_FALSE(IsShown(kCaption));
    EXPECT_TRUE(IsShown(kBanner));

    // Stored as seen once the overlay had appeared.
    Quit();
    StartLevel(4);
    EXPECT_FALSE(IsShown(kDimming));
}

TEST_F(BoosterTutorialTest, TheEraserIsTaughtOnTheBoardAndTheHudComesBackAfterTheErase) {
    StartLevel(7);
    TutorialEvents();
    TapAt("Face/cleaning_services");
    Do("wait 1");
    EXPECT_EQ(TutorialEvents(), Texts{"g_tutorial_action eraser tap"});
    EXPECT_FALSE(IsShown(kDimming));
    EXPECT_FALSE(IsShown(kCaption)) << "the eraser's toast takes over";
    EXPECT_FALSE(IsShown("/LeftArrowBack"));
    EXPECT_TRUE(IsShown("GameWindowBoosterTutorialContentView/CursorView/Finger"));

    const int erasers = Count("BoosterErase");
    TapArrow(0);
    Do("wait 3");
    EXPECT_EQ(TutorialEvents(), Texts{"g_tutorial_action eraser use"});
    EXPECT_EQ(Count("BoosterErase"), erasers - 1);
    EXPECT_TRUE(IsShown("/LeftArrowBack"));
    EXPECT_TRUE(IsShown("Face/grid_on"));
    EXPECT_TRUE(IsShown(kBanner));
}

TEST_F(BoosterTutorialTest, ATapBesideTheControlEndsTheTutorialWithoutUsingIt) {
    StartLevel(7);
    TutorialEvents();
    Do("tap 195 300");
    Do("wait 1");
    EXPECT_FALSE(IsShown(kDimming));
    EXPECT_FALSE(IsShown(kCaption));
    EXPECT_TRUE(IsShown(kBanner));
    EXPECT_EQ(Do("board")["arrows"][0]["state"], "Default");

    TapAt("Face/cleaning_services");
    Do("wait 1");
    TapArrow(0);
    Do("wait 3");
    EXPECT_TRUE(TutorialEvents().empty());
    EXPECT_TRUE(IsShown("/LeftArrowBack"));
}

}  // namespace
}  // namespace veltrix::test
