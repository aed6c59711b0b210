/*
 * Plays the levels that introduce boosters and checks what the tutorial shows, what it sends to
 * analytics and what it spends. A test opens a level with StartLevel, taps controls by their item
 * paths or arrows by their index, lets game time pass with wait commands, and then reads the
 * screen items, the board and the inventory. TutorialEvents empties the queue of sent events, so
 * each call reports what happened since the previous one and the place of a call within a test
 * matters.
 */
#include <nlohmann/json.hpp>

#include "GameTest.h"

namespace veltrix::test {
namespace {

using Texts = std::vector<std::string>;

// These are parts of item paths. FindItems also returns items that lie below such a path, so a hit
// means that the element or something inside it is on screen.
constexpr char kDimming[] = "GameWindowBoosterTutorialContentView/Dimming";
constexpr char kBanner[] = "banner/Strip";
constexpr char kCaption[] = "GameWindowBoosterTutorialContentView/TooltipView/Text";

class BoosterTutorialTest : public GameTest {
protected:
    // The level opened is the one after those completed: 4 completed opens level 5. Events are
    // emptied before the start, so the tutorial's display event is still there for the test to
    // read, and the last wait gives the overlay time to appear.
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
        // The keys are added in a fixed order and skipped when absent, so screen "hint" with
        // action "tap" gives "g_tutorial_action hint tap". Events of other kinds are taken off the
        // queue too and are lost to later calls.
        Texts found;
        // The copy into a Json of its own is needed: a reference into the temporary answer of Do
        // would dangle once the loop begins.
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
    // Five completed levels open level 6, which has no row in the table, so no overlay may appear.
    StartLevel(5);
    EXPECT_FALSE(IsShown(kDimming));
}

TEST_F(BoosterTutorialTest, TheHintIsUsedFromTheOverlayAndTheBannerWaitsForIt) {
    StartLevel(4);
    TutorialEvents();
    EXPECT_FALSE(IsShown(kBanner));
    // The back key must not leave the level while the overlay is up.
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
    // The same level is opened again with the same data folder, so what differs is the stored mark
    // that the tutorial was seen.
    StartLevel(4);
    EXPECT_FALSE(IsShown(kDimming));
}

// The caption stands clear of the control it asks the player to tap, and the finger points at it, on every shape and
// after a resize while they are shown: placed once, the caption came down over the bulb when the window grew shorter,
// and the finger stayed where the bulb had been, over nothing or off the window.
TEST_F(BoosterTutorialTest, TheCaptionNeverCoversItsControl) {
    // Where launch is given, the game starts at that size and is resized to size with the overlay
    // open; the sixth case goes from 844 high down to 700.
    const struct {
        Vec2Int size;
        std::optional<Vec2Int> launch;
    } cases[] = {{{390, 844}},
                 {{320, 568}},
                 {{600, 700}},
                 {{820, 1180}},
                 {{1180, 820}},
                 {{600, 700}, Vec2Int{390, 844}},
                 {{390, 844}, Vec2Int{600, 700}}};
    const auto rect = [](const Json& item) {
        const Json& r = item["rect"];
        return Rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    };
    for (const auto& [size, launch] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (launch ? " after a resize" : ""));
        // 600x700 and 390x844 each come twice, so the resized run adds "r" to its folder name and
        // still starts as a new player.
        options.host.size = launch.value_or(size);
        // The tutorial is seen once a player.
        options.host.dataFolder =
            Folder() / (std::to_string(size.x) + "x" + std::to_string(size.y) + (launch ? "r" : ""));
        StartLevel(4);
        if (launch) {
            Do("wait 1");
            GetDriver().GetHost().Resize(size);
        }
        Do("wait 1");
        std::optional<Rect> bubble;
        // Items inside the bubble match as well. The first match is a fallback, and an item whose
        // own path ends in TooltipView replaces it, so that the whole bubble is measured and not
        // its text.
        for (const Json& item : FindItems("GameWindowBoosterTutorialContentView/TooltipView")) {
            if (item["path"].get<std::string>().ends_with("TooltipView") || !bubble) bubble = rect(item);
        }
        const std::vector<Json> bulb = FindItems("Face/lightbulb");
        ASSERT_TRUE(bubble);
        ASSERT_FALSE(bulb.empty());
        const Rect target = rect(bulb[0]);
        // Here y grows downwards: a bubble at 500 that is 100 high needs the bulb's top at 600 or
        // lower on the screen.
        EXPECT_LE(bubble->y + bubble->height, target.y)
            << "bubble " << bubble->y << "+" << bubble->height << ", bulb at " << target.y;
        const std::vector<Json> finger = FindItems("GameWindowBoosterTutorialContentView/CursorView/Finger");
        ASSERT_EQ(finger.size(), 1u);
        // The picture's pivot, which its taps scale about, is the fingertip.
        const Rect hand = rect(finger[0]);
        // The fractions count from the picture's left and top edges: a hand at x 100 and 50 wide
        // has its tip at 118.
        const float tipX = hand.x + 0.36f * hand.width;
        const float tipY = hand.y + 0.07f * hand.height;
        EXPECT_TRUE(tipX >= target.x && tipX <= target.x + target.width && tipY >= target.y &&
                    tipY <= target.y + target.height)
            << "fingertip at " << tipX << "," << tipY << ", bulb at " << target.x << "," << target.y;
        Quit();
    }
}

TEST_F(BoosterTutorialTest, TheEraserIsTaughtOnTheBoardAndTheHudComesBackAfterTheErase) {
    StartLevel(7);
    TutorialEvents();
    // The eraser takes two taps: this one arms it and sends "tap", and the later one on an arrow
    // spends it and sends "use".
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

TEST_F(BoosterTutorialTest, ClosingTheEraserToastInsteadOfPickingBringsTheHudBackUnused) {
    StartLevel(7);
    TapAt("Face/cleaning_services");
    Do("wait 1");
    // Emptied after the toast has opened, so the check for no events below covers the closing
    // alone.
    TutorialEvents();
    const int erasers = Count("BoosterErase");
    TapAt("Toast/Close");
    Do("wait 3");
    EXPECT_TRUE(TutorialEvents().empty());
    EXPECT_EQ(Count("BoosterErase"), erasers);
    EXPECT_FALSE(IsShown("GameWindowBoosterTutorialContentView/CursorView/Finger"));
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

    // The eraser still works after the tutorial has ended, but its use no longer counts as a
    // tutorial action.
    TapAt("Face/cleaning_services");
    Do("wait 1");
    TapArrow(0);
    Do("wait 3");
    EXPECT_TRUE(TutorialEvents().empty());
    EXPECT_TRUE(IsShown("/LeftArrowBack"));
}

}  // namespace
}  // namespace veltrix::test
