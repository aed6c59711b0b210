/*
 * Exercises the game on its desktop host by text commands and checks what the host adds around
 * play: overlays, typing, deep links, background time, stored counters and connectivity. A test
 * sends commands with Do and compares the Json that comes back, or reads the application's own
 * flags afterwards. Host options are set ahead of the first command. Commands build on one another
 * within a test, so their order is part of what is checked.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "GameTest.h"
#include "desktop/DesktopPlatform.h"
#include "engine/scene/Application.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::test {
namespace {

using DesktopTest = GameTest;

TEST_F(DesktopTest, EveryOverlayFitsASmallPhoneAndClosesWithATap) {
    options.host.size = {320, 568};
    for (const std::string id :
         {"interstitial", "rewarded", "cross_promo", "ads_debugger", "help_center", "help_tickets", "help_request",
          "privacy_rights", "privacy_preferences", "privacy_policy", "terms", "rating"}) {
        Do("open " + id);
        EXPECT_EQ(Do("state")["overlay"], id);
        const Json ui = Do("ui");
        for (const Json& item : ui["items"]) EXPECT_NE(item["truncated"], true) << item;
        TapControl("Close");
        EXPECT_EQ(Do("state")["overlay"], nullptr) << id;
    }
}

TEST_F(DesktopTest, ATypedRequestIsFiledAndListed) {
    Do("open help_request");
    // Nothing has been typed yet, so saving must leave the form open.
    TapControl("Save");
    EXPECT_EQ(Do("state")["overlay"], "help_request");

    TapControl("Input");
    // The tags have to come back exactly as typed. A Json dump escapes neither angle brackets nor
    // slashes, so a plain substring search finds them.
    Do("type Level <b>7</b> is hard");
    TapControl("Save");

    EXPECT_EQ(Do("state")["overlay"], "help_tickets");
    EXPECT_THAT(Do("ui").dump(), testing::HasSubstr("Level <b>7</b> is hard"));
    EXPECT_EQ(Do("native zendesk")["state"]["tickets"].size(), 1u);
}

TEST_F(DesktopTest, OnlyACheckpointLinkToOurBackEndUploadsTheSaves) {
    const std::string link = "link veltrix://support?mode=upload&kaid=veltrix&url=https%3A%2F%2F";
    const std::filesystem::path uploads = options.host.dataFolder / "server/checkpoints";
    Do("until game_screen");

    Do(link + "other.localhost%2Fcheckpoint");
    Do("wait 0.5");
    EXPECT_FALSE(std::filesystem::exists(uploads));

    Do(link + "backend.veltrix.localhost%2Fcheckpoint");
    // The upload runs on the transport's own thread, so a loaded machine may take longer than a few frames.
    const auto count = [&uploads] {
        std::error_code error;
        // With an error code the iterator of a folder that does not exist equals the end, so the
        // count is 0 instead of an exception.
        return std::distance(std::filesystem::directory_iterator(uploads, error), {});
    };
    // Allows at least 5 s of real time (100 rounds of 50 ms) and runs some game time in each
    // round; the first file ends the loop early.
    for (int i = 0; i < 100 && count() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Do("wait 0.1");
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(DesktopTest, CountersEndWithTheirSessionAndWithThePlayersData) {
    const auto counter = [this](const char* key) { return Do("native MetricsPlugin")["state"][key]["value"]; };
    Do("until game_screen");
    EXPECT_EQ(counter("p_lev_start_s"), 1);

    // Two minutes in the background end the session: p_lev_start_s falls back to 0 while
    // p_lev_start keeps its 1.
    for (const char* line : {"background", "skip 120", "foreground", "background"}) Do(line);
    EXPECT_EQ(counter("p_lev_start_s"), 0);
    EXPECT_EQ(counter("p_lev_start"), 1);

    desktop::DesktopPlatform::Current().EraseRecords();
    EXPECT_EQ(counter("p_lev_start"), 0);
}

TEST_F(DesktopTest, DeviceCommandsReachTheGame) {
    Do("online off");
    EXPECT_FALSE(Application::IsOnline());
    Do("background");
    EXPECT_TRUE(Application::IsPaused());
    Do("link veltrix://nowhere");
    // The link leads nowhere in the game, yet it still brings the paused game back to the front.
    EXPECT_TRUE(Application::IsFocused() && !Application::IsPaused());

    // Reading the events empties the list, so this call drops the earlier ones and leaves the
    // probe alone in the next answer.
    Do("events");
    platform::TolvaneAnalytics::Create("probe").AddParam("count", 2).Send();
    EXPECT_EQ(Do("events")["events"].dump(), R"([{"name":"probe","params":{"count":2}}])");
    EXPECT_TRUE(Do("events")["events"].empty());

    Do("online on");
    Do(R"(native Ads {"available":false})");
    // The first line is refused because the ads were just made unavailable, not for lack of a
    // connection, which is back on.
    for (const char* line : {"open rewarded", "native Ads {broken", "native Nothing {}", "online maybe"}) {
        EXPECT_EQ(GetDriver().Execute(line)["ok"], false) << line;
    }
}

}  // namespace
}  // namespace veltrix::test
