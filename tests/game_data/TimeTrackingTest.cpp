#include <algorithm>

#include <gmock/gmock.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game_data/time/TimeTrackingService.h"
#include "game_data/time/TimedStatusTracker.h"
#include "support/core/FileFault.h"
#include "support/engine/EngineTest.h"

namespace veltrix::game_data {
namespace {

using testing::ElementsAre;

using TimeTracking = test::EngineTest;

std::string FileOf(const std::string& key) {
    return TimedStatusTracker::FolderPath() + "/" + key + ".dat";
}

TEST_F(TimeTracking, AStatusIsKeptInItsFileUntilReset) {
    // The first ask of a run makes the folder.
    EXPECT_FALSE(TimedStatusTracker::HasStatus("gift"));
    EXPECT_TRUE(core::Directory::Exists(TimedStatusTracker::FolderPath()));
    const DateTime start = DateTime::UtcNow();
    TimedStatusTracker::SetStatus("gift", TimeSpan::FromHours(1));
    EXPECT_EQ(core::File::ReadAllText(FileOf("gift")), fmt::format("{}|{}", start.AddHours(1).ticks, start.ticks));
    {
        const test::FileFault fault({.kind = test::FileFault::Kind::Cut, .operation = core::FileOperation::Write});
        TimedStatusTracker::SetStatus("gift", TimeSpan::FromHours(5));
    }

    RestartEngine();
    EXPECT_EQ(TimedStatusTracker::GetRemainingTime("gift"), start.AddHours(1) - DateTime::UtcNow());
    Clock::Skip(TimeSpan::FromHours(1));
    EXPECT_FALSE(TimedStatusTracker::IsActive("gift"));
    EXPECT_EQ(TimedStatusTracker::GetRemainingTime("gift"), TimeSpan());
    EXPECT_TRUE(TimedStatusTracker::HasStatus("gift"));

    TimedStatusTracker::ResetStatus("gift");
    EXPECT_FALSE(TimedStatusTracker::HasStatus("gift"));
}

// However the clock moves, a status never has more left than it was set for: set back before the moment it was set, it
// has what it was set for and counts down from there, also after a restart; moved forward, it ends sooner.
TEST_F(TimeTracking, NoStatusHasMoreLeftThanItWasSetForWhateverTheClockDoes) {
    Clock::SetManual(DateTime::From(2026, 3, 14, 12));
    TimedStatusTracker::SetStatus("gift", TimeSpan::FromHours(6));
    Clock::Skip(TimeSpan::FromMinutes(10));
    EXPECT_EQ(TimedStatusTracker::GetRemainingTime("gift"), TimeSpan::FromMinutes(350));
    Clock::Skip(-TimeSpan::FromDays(2));
    EXPECT_EQ(TimedStatusTracker::GetRemainingTime("gift"), TimeSpan::FromHours(6));
    Clock::Skip(TimeSpan::FromHours(1));
    EXPECT_EQ(TimedStatusTracker::GetRemainingTime("gift"), TimeSpan::FromHours(5));
    RestartEngine();
    EXPECT_EQ(TimedStatusTracker::GetRemainingTime("gift"), TimeSpan::FromHours(5));
    Clock::Skip(TimeSpan::FromHours(5));
    EXPECT_FALSE(TimedStatusTracker::IsActive("gift"));

    // A file of older versions holds the end alone and counts to it.
    core::File::WriteAllText(FileOf("old"), std::to_string(DateTime::UtcNow().AddHours(3).ticks));
    Clock::Skip(-TimeSpan::FromDays(1));
    EXPECT_EQ(TimedStatusTracker::GetRemainingTime("old"), TimeSpan::FromHours(27));
}

TEST_F(TimeTracking, OnlyOneOrTwoNumbersMakeAStatus) {
    core::Directory::Create(TimedStatusTracker::FolderPath());
    const std::string end = std::to_string(DateTime::UtcNow().AddHours(1).ticks);
    for (const std::string& text : {std::string(), end + "|x", end + "|1|2", std::to_string(INT64_MIN).append("0")}) {
        core::File::WriteAllText(FileOf("gift"), text);
        EXPECT_FALSE(TimedStatusTracker::IsActive("gift")) << text;
    }
    core::File::WriteAllText(FileOf("gift"), end);
    EXPECT_TRUE(TimedStatusTracker::IsActive("gift"));
}

TEST_F(TimeTracking, WatchedTimersAnnounceTheirChanges) {
    TimeTrackingService& service = *TimeTrackingService::Create();
    std::vector<std::string> changes;
    service.StatusChanged.Subscribe(this, [&](const std::string& key, bool isReady) {
        changes.push_back(key + (isReady ? " ready" : " running"));
        service.AddTrackedKey("added by " + key);
    });
    EXPECT_TRUE(service.IsReady("gift"));
    EXPECT_FALSE(service.HasEverStarted("gift"));

    service.StartTracking("gift", TimeSpan::FromSeconds(5));
    service.AddTrackedKey("gift");
    EXPECT_EQ(service.GetEndTime("gift"), DateTime::UtcNow().AddSeconds(5));
    RunFor(4.5);
    EXPECT_THAT(changes, ElementsAre("gift running"));
    RunFor(2);
    EXPECT_THAT(changes, ElementsAre("gift running", "gift ready"));
    EXPECT_EQ(service.GetEndTime("gift"), std::nullopt);

    // Restarting a watched timer is announced at once, and again by the next check.
    changes.clear();
    service.StartTracking("gift", TimeSpan::FromHours(1));
    RunFor(3);
    EXPECT_THAT(changes, ElementsAre("gift running", "gift running"));

    // The timers go on checking through scene changes; the first load ends no scene.
    Scenes::Register("Next", [] {});
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("Next");
        RunFrames();
    }
    const auto named = [](const Node* root) { return root->Name() == TimeTrackingService::kName; };
    const auto root = std::ranges::find_if(Scenes::Roots(), named);
    ASSERT_NE(root, Scenes::Roots().end());
    EXPECT_EQ((*root)->GetComponent<TimeTrackingService>(), &service);
    changes.clear();
    Clock::Skip(TimeSpan::FromHours(1));
    RunFor(1.5);
    EXPECT_THAT(changes, ElementsAre("gift ready"));
}

}  // namespace
}  // namespace veltrix::game_data
