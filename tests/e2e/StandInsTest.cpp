/*
 * Drives a running game with text commands and checks what the host puts in place of a device: its
 * time zone, its notification list, its server and the closing of its window. Do sends one command
 * and returns the answer as JSON, while GetDriver().Execute is used where a refusal is the
 * expected answer. Options are set before the first Do, which starts the game with them.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "GameTest.h"
#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "core/files/Path.h"
#include "engine/base/Clock.h"
#include "engine/base/Enum.h"
#include "platform/app/IQuilAppController.h"
#include "platform/bridge/WrapperContext.h"
#include "storage/LocalStorage.h"

namespace veltrix::test {
namespace {

using core::ProjectContext;
using platform::QuilSessionState;

using StandInsTest = GameTest;

// Looks the storage up at each call, so a read after Quit does not go through a reference taken
// from the earlier run.
storage::IO& Disk() {
    return ProjectContext::Require<storage::LocalStorage>().IO();
}

// Cuts a timestamp to the part under test: 16 characters reach the minute and 13 the hour, so the
// seconds that the game has been running do not matter.
std::string Prefix(const Json& text, size_t length) {
    return text.get<std::string>().substr(0, length);
}

TEST_F(StandInsTest, TheZoneMovesLocalTimeForEveryModuleAndOutlivesARestart) {
    // 330 minutes are 5 h 30 min, so a local time of 17:30 means noon UTC; at -08:00 the same
    // moment reads 04:00.
    options.host.zoneOffset = TimeSpan::FromMinutes(330);
    Json zone = Do("tz");
    EXPECT_EQ(zone["zone"], "+05:30");
    EXPECT_EQ(Prefix(zone["local"], 16), "2026-03-14T17:30");
    EXPECT_EQ(DateTime::Now().ToString().substr(0, 16), "2026-03-14T17:30");

    zone = Do("tz -08:00");
    EXPECT_EQ(zone["zone"], "-08:00");
    EXPECT_EQ(Prefix(zone["local"], 16), "2026-03-14T04:00");
    Do("skip 3600");
    EXPECT_EQ(Prefix(Do("tz")["local"], 16), "2026-03-14T05:00");

    // The host's option still says +05:30 here, so the zone set by the command must be remembered
    // and win over it.
    Launch();
    EXPECT_EQ(Do("tz")["zone"], "-08:00");
    // Refused are an hour without its leading zero, the offsets +14:30 and -12:01, and a word.
    for (const char* line : {"tz +5:30", "tz +14:30", "tz -12:01", "tz local"}) {
        EXPECT_EQ(GetDriver().Execute(line)["ok"], false) << line;
    }
}

TEST_F(StandInsTest, TheScheduledRemindersFollowTheFocusAndTheLocalHour) {
    // A day between the festivals, whose reminders would stand among the game's own.
    options.date = DateTime::From(2026, 4, 13, 12);
    Do("until game_screen");
    EXPECT_EQ(Do("notifications")["notifications"], Json::array());

    // The game's own, without the daily challenge's seven.
    const auto gameReminders = [this] {
        Json game = Json::array();
        const Json all = Do("notifications")["notifications"];
        for (const Json& notification : all) {
            if (notification["priority"] != 3) game.push_back(notification);
        }
        return game;
    };
    // Leaving the foreground schedules the reminders and returning clears them. The first is due
    // three hours after noon, hence hour 15.
    Do("background");
    Json scheduled = gameReminders();
    ASSERT_EQ(scheduled.size(), 10u);
    EXPECT_EQ(scheduled[0]["id"], 1000);
    EXPECT_EQ(scheduled[0]["priority"], 0);
    EXPECT_EQ(Prefix(scheduled[0]["time"], 13), "2026-04-13T15");
    EXPECT_FALSE(scheduled[0]["title"].get<std::string>().empty());
    EXPECT_FALSE(scheduled[0]["text"].get<std::string>().empty());
    EXPECT_EQ(scheduled[9]["id"], 1009);

    Do("foreground");
    EXPECT_EQ(Do("notifications")["notifications"], Json::array());

    // At 21:00 local the three-hour reminder would come at midnight, out of hours, so it is left out.
    Do("tz +09:00");
    Do("background");
    scheduled = gameReminders();
    ASSERT_FALSE(scheduled.empty());
    EXPECT_EQ(scheduled[0]["id"], 1001);
}

TEST_F(StandInsTest, AScriptCanFailARouteForSomeRequestsAndMendIt) {
    const std::string upload =
        "link veltrix://support?mode=upload&kaid=veltrix&url=https%3A%2F%2Fbackend.veltrix.localhost%2Fcheckpoint";
    const std::filesystem::path uploads = options.host.dataFolder / "server/checkpoints";
    // The error_code overload gives an end iterator while the folder does not exist yet, so the
    // count is 0 and nothing is thrown.
    const auto count = [&uploads] {
        std::error_code error;
        return std::distance(std::filesystem::directory_iterator(uploads, error), {});
    };
    // The upload runs on the transport's own thread, so a loaded machine may take longer than a few frames.
    const auto uploadsAfter = [&](const std::string& line) {
        const auto before = count();
        Do(line);
        for (int i = 0; i < 40 && count() == before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Do("wait 0.1");
        }
        return count() - before;
    };
    Do("until game_screen");

    // The closing 1 limits the fault to one request: the first upload is refused and leaves no
    // file, the second gets through.
    Do("server break /checkpoint status:503 1");
    EXPECT_EQ(uploadsAfter(upload), 0);
    EXPECT_EQ(uploadsAfter(upload), 1);

    // A stalled answer lets virtual time run on, and arrives once the route is mended.
    Do("server break /check stall");
    // The fault's path is a prefix, /check for /checkpoint. Mending sends no new upload, so the
    // one file that follows is the stalled one.
    EXPECT_EQ(uploadsAfter(upload), 0);
    EXPECT_EQ(uploadsAfter("server mend"), 1);

    for (const char* line : {"server break checkpoint cut", "server break /checkpoint slow", "server break /a empty 0",
                             "server break /a status:42", "server fix"}) {
        EXPECT_EQ(GetDriver().Execute(line)["ok"], false) << line;
    }
}

TEST_F(StandInsTest, ClosingMidWriteKeepsWhatMayStopSaved) {
    Do("until game_screen");
    const std::string path = core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), "closing_probe");
    std::string heard;
    Object listener;
    platform::WrapperContext::GetInstance<platform::IQuilAppController>()->SessionStateChanged.Subscribe(
        &listener, [&heard, path](QuilSessionState state) {
            heard += EnumName(state) + " ";
            if (state == QuilSessionState::may_stop) Disk().Write(path, AsBytes("saved on may_stop"));
        });
    // An older, larger version of the file is still being written when the window closes.
    Disk().WriteAsync(path, Bytes(8 << 20, uint8_t{'x'}));

    // Both writes go to one path. Had the 8 MiB one landed last, the read after the restart would
    // give its x bytes.
    Quit();
    EXPECT_EQ(heard, "may_stop stopped ");

    Do("until game_screen");
    EXPECT_EQ(AsText(Disk().Read(path).bytes), "saved on may_stop");
}

}  // namespace
}  // namespace veltrix::test
