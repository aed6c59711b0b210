/*
 * Checks the command driver itself: its error answers, its clock, the touches it makes out of
 * gestures, and the progress and rotate commands. Expected values are worked out from the commands
 * sent, so they depend on the start date, screen size and scale in use. Tests that need other
 * options set them before the launch or first command that relies on them.
 */
#include <set>

#include "GameTest.h"
#include "engine/scene/Input.h"
#include "server/Schedule.h"

namespace veltrix::test {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, AMistakenCommandIsAnsweredWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command: dance"},     {"tap 10", "missing y"},
        {"wait soon", "bad seconds: soon"},      {"wait -1", "seconds cannot be negative"},
        {"open nothing", "unknown id: nothing"}, {"pinch 1 1 0", "the factor must be above 0"}};
    for (const auto& [line, error] : cases) {
        // Compares the whole answer, so an extra field fails as well as a wrong text.
        EXPECT_EQ(GetDriver().Execute(line), (Json{{"ok", false}, {"error", error}}));
    }
}

TEST_F(DriverTest, TimeMovesOnlyInsideCommands) {
    Do("wait 2");
    Do("skip -3600");
    // The clock starts at 12:00:00, gains 2 s and loses an hour. Any time leaking in between
    // commands would change the seconds.
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2026-03-14T11:00:02");
}

TEST_F(DriverTest, GesturesArriveAsTouchesInPixelsFromTheLowerLeft) {
    options.host.scale = 2;
    std::vector<Vec2> released;
    Engine::EveryFrame(FramePhase::Input, {&GetDriver(), [&] {
                                               for (const Touch& touch : Input::Touches()) {
                                                   // Keeps finished touches alone, which gives one
                                                   // position for each finger.
                                                   if (touch.IsOver()) released.push_back(touch.position);
                                               }
                                           }});
    Do("drag 10 20 30 44 0.2");
    Do("pinch 100 844 2");
    // Points become pixels at scale 2 with y turned over on a screen 844 high. The drag ends at
    // (30, 44), so x is 60 and y is (844 - 44) * 2 = 1600. The pinch ends with its fingers 60
    // points either side of x 100, at 40 and 160, hence 80 and 320.
    EXPECT_THAT(released, testing::ElementsAre(Vec2(60, 1600), Vec2(80, 0), Vec2(320, 0)));
}

TEST_F(DriverTest, ProgressStartsAnEventThatWaitsForThatManyLevels) {
    // Two hours into a run of the Winter Festival's default mode, which waits for three levels.
    const server::Schedule schedule = server::Schedule::Shipped();
    const DateTime from = DateTime::From(2025, 1, 1);
    for (const server::Occurrence& run : schedule.Between("events", from, from.AddDays(3 * 366))) {
        // A run without this data falls back to an empty mode and is passed over.
        if ((*run.data).value("specific", Json::object()).value("mode", "") == "default") {
            options.date = run.start + TimeSpan::FromHours(2);
            break;
        }
    }
    const auto states = [this] {
        std::set<std::string> found;
        // Kept in a variable because the loop walks a part of it. Each call returns the states
        // reported since the previous one.
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "lo_state") found.insert(event["params"]["state"].get<std::string>());
        }
        return found;
    };
    Do("wait 5");
    const std::set<std::string> before = states();
    EXPECT_TRUE(before.contains("wait"));
    EXPECT_FALSE(before.contains("active"));

    Do("progress 3");
    Do("wait 5");
    EXPECT_TRUE(states().contains("active"));
}

TEST_F(DriverTest, RotateTurnsATabletEitherWayAndLeavesAPhoneUpright) {
    const std::pair<Vec2Int, Vec2Int> cases[] = {
        {{390, 844}, {390, 844}}, {{1180, 820}, {820, 1180}}, {{820, 1180}, {1180, 820}}};
    for (const auto& [size, turned] : cases) {
        SCOPED_TRACE(testing::PrintToString(size));
        options.host.size = size;
        // Each size needs a launch of its own, since it is set through the host options.
        Launch();
        Do("progress 3");
        Do("rotate");
        EXPECT_EQ(Screen::Size(), Vec2(turned));
        // The turned screen stays as it is, as the game keeps it, until the device turns back.
        Do("wait 1");
        EXPECT_EQ(Screen::Size(), Vec2(turned));
        Do("rotate");
        EXPECT_EQ(Screen::Size(), Vec2(size));
    }
}

}  // namespace
}  // namespace veltrix::test
