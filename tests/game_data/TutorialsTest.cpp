/*
 * Checks when players are taught boosters and arrow mechanics, and how far they are on the way to
 * the next mechanic. The tests write a completed-level count and tutorial flags into the services,
 * restart the game data where the result must survive that, and read the answers back. A finished
 * tutorial is recorded against the level count of that moment, so the count is set first. Progress
 * is worked out from the test's own milestones and read after a Refresh.
 */
#include <gmock/gmock.h>

#include "engine/base/Enum.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_data/tutorials/MechanicProgressDataProvider.h"
#include "game_data/tutorials/MechanicTutorialContentConfig.h"
#include "support/game_data/GameDataFixture.h"

namespace veltrix::game_data {
namespace {

using enum levels::ArrowMechanic;
using enum BoosterType;

struct FixedMilestones : Object, IMechanicMilestones {
    const std::vector<MechanicMilestone>& Milestones() const override { return milestones; }

    std::vector<MechanicMilestone> milestones;
};

class Tutorials : public test::GameDataFixture {
protected:
    using Schedule = std::map<uint32_t, BoosterType>;

    static BoostersTutorialDataProvider& Boosters() { return Service<BoostersTutorialDataProvider>(); }
    static MechanicTutorialDataProvider& Mechanics() { return Service<MechanicTutorialDataProvider>(); }
    static void Complete(uint32_t count) { Service<GameProfileManager>().SetLevelsCompleted(GameMode::Default, count); }

    /// The tutorial due on each level number.
    Schedule ScheduleWith(std::string_view config) {
        // Saved flags survive this restart, so a test can complete tutorials first and then
        // compare schedules. The loop leaves the level count at 14.
        RestartGameData(config);
        Schedule schedule;
        for (uint32_t completed = 0; completed < 15; ++completed) {
            Complete(completed);
            // A tutorial is due at one count alone: Hint turns up at 4 completed levels, is stored
            // under level 5, and is gone at 5 although nothing marked it completed.
            if (const BoosterType due = Boosters().CurrentAvailableTutorial(); due != None)
                schedule[completed + 1] = due;
        }
        return schedule;
    }

    // The milestones are bound before the provider is built, so that it finds this list. Segments
    // are measured by the first number of an entry, the place in the core sequence, not by the
    // second, the level.
    MechanicProgressDataProvider& StartProgress(std::vector<MechanicMilestone> milestones) {
        StartGameData();
        const auto supply = std::make_shared<FixedMilestones>();
        supply->milestones = std::move(milestones);
        test::TestContext::Get().Bind<IMechanicMilestones>(supply);
        return *test::TestContext::Get().BindNew<MechanicProgressDataProvider>();
    }
};

TEST_F(Tutorials, EachOfferedBoosterIsTaughtOnceOnTheLevelAfterItUnlocks) {
    const char* inApps = R"({"inapps": {"noads_style": 1}})";
    EXPECT_EQ(ScheduleWith("{}"), (Schedule{{5, Hint}, {7, Grid}}));
    EXPECT_EQ(ScheduleWith(R"({"booster_buttons": {"booster2_type": 2}})"),
              (Schedule{{5, Hint}, {7, Grid}, {12, MagicStick}}));
    EXPECT_EQ(ScheduleWith(inApps), (Schedule{{5, Hint}, {7, Grid}, {8, Eraser}, {12, MagicStick}}));

    Boosters().SetTutorialCompleted(Grid);
    Boosters().SetTutorialCompleted(MagicStick);
    EXPECT_EQ(ScheduleWith(inApps), (Schedule{{5, Hint}, {8, Eraser}}));
}

TEST_F(Tutorials, BoostersUnlockByLevelOnlyWithInAppBoosters) {
    const auto locked = [](BoosterType booster) {
        return Service<BoostersLockDataProvider>().IsBoosterLocked(booster);
    };
    StartGameData();
    EXPECT_FALSE(locked(Hint));
    Complete(10);
    EXPECT_TRUE(locked(Eraser));

    // The 10 completed levels carry over, so the new config alone opens the Eraser. MagicStick
    // stays locked because it comes one level later, at 11.
    RestartGameData(R"({"inapps": {"noads_style": 1}})");
    EXPECT_FALSE(locked(Eraser));
    EXPECT_TRUE(locked(MagicStick));
}

TEST_F(Tutorials, EachMechanicHasItsOwnFlag) {
    StartGameData();
    Complete(12);
    for (const auto mechanic : EnumValues<levels::ArrowMechanic>()) {
        EXPECT_FALSE(Mechanics().IsTutorialCompleted(mechanic)) << EnumName(mechanic);
        Mechanics().SetTutorialCompleted(mechanic);
    }
    // The flags above were set at 12 completed levels. Neither clearing one at 20 nor the call
    // with 99 may move that recorded level.
    Complete(20);
    Mechanics().SetCompleted(Portal, false);
    Mechanics().SetTutorialCompleted(levels::ArrowMechanic{99});

    RestartGameData();
    EXPECT_FALSE(Mechanics().IsTutorialCompleted(Portal));
    EXPECT_TRUE(Mechanics().IsTutorialCompleted(BindedArrows));
    EXPECT_EQ(Mechanics().LastTutorialShownInLevel(), 12);
}

TEST_F(Tutorials, ProgressRunsFromTheLastTutorialToTheNextUnseenMechanic) {
    auto& progress = StartProgress({{3, 4, {}}, {10, 11, {Portal}}, {25, 26, {StopPoint}}});
    Complete(5);
    progress.Refresh();
    EXPECT_FALSE(progress.IsAvailable());

    Complete(8);
    progress.Refresh();
    ASSERT_TRUE(progress.IsAvailable());
    // With no tutorial seen yet the segment runs from 0 to Portal's 10. The bar moves from the
    // previous level to the current one, 7/10 to 8/10, and the next segment is 25 - 10 = 15 long.
    EXPECT_EQ(progress.TargetMechanic(), Portal);
    EXPECT_EQ(progress.LevelFrom(), 7);
    EXPECT_FLOAT_EQ(progress.ProgressFrom(), 0.7f);
    EXPECT_FLOAT_EQ(progress.ProgressTo(), 0.8f);
    EXPECT_EQ(progress.NextTargetMechanic(), StopPoint);
    EXPECT_EQ(progress.NextSegmentLength(), 15);

    Complete(10);
    Mechanics().SetTutorialCompleted(Portal);
    Complete(13);
    progress.Refresh();
    EXPECT_EQ(progress.TargetMechanic(), StopPoint);
    // Portal was completed at 10, so the segment is now 10 to 25 and 13 levels give 3/15.
    EXPECT_FLOAT_EQ(progress.ProgressTo(), 0.2f);
    EXPECT_EQ(progress.NextTargetMechanic(), std::nullopt);

    Mechanics().SetTutorialCompleted(StopPoint);
    progress.Refresh();
    EXPECT_FALSE(progress.IsAvailable());
}

TEST_F(Tutorials, ATutorialMetOutsideTheLevelSequenceDoesNotMoveTheSegmentBack) {
    // A portal first met in a daily puzzle after 8 core levels, while the core sequence brings it only later.
    auto& progress = StartProgress({{4, 5, {LockedZone}}, {14, 15, {StopPoint}}, {20, 21, {Portal}}});
    Complete(4);
    Mechanics().SetTutorialCompleted(LockedZone);
    Complete(8);
    progress.Refresh();
    EXPECT_EQ(progress.LevelFrom(), 3);
    Mechanics().SetTutorialCompleted(Portal);

    Complete(9);
    progress.Refresh();
    EXPECT_EQ(progress.TargetMechanic(), StopPoint);
    EXPECT_EQ(progress.LevelFrom(), 4);
    // The segment still runs from 4 to 14, and LevelFrom is 8 - 4. Had the Portal tutorial at 8
    // moved the start, the length would be 6. Portal is already seen, so nothing follows
    // StopPoint.
    EXPECT_EQ(progress.SegmentLength(), 10);
    EXPECT_EQ(progress.NextTargetMechanic(), std::nullopt);
}

TEST_F(Tutorials, AMilestoneOfSeveralMechanicsIsReportedAndGivesNoEmptySegment) {
    auto& progress = StartProgress({{10, 77, {Portal, LockedZone}}});
    Complete(10);
    Mechanics().SetTutorialCompleted(Portal);
    progress.Refresh();

    // LockedZone is still unseen at 10, where the segment also starts. Its length is 10 - 10 = 0,
    // and progress counts as full instead of being divided by zero.
    EXPECT_EQ(progress.SegmentLength(), 0);
    EXPECT_EQ(progress.ProgressFrom(), 1);
    EXPECT_EQ(TakeFailures().at(0).Param("message"),
              "Multiple mechanics at milestone seq=10, level=77: Portal, LockedZone");
}

TEST(MechanicTutorialContentConfig, GivesTheFirstItemOfAMechanic) {
    const MechanicTutorialContentConfig<int> config{{{Portal, "first"}, {Portal, "second"}}};
    EXPECT_EQ(config.GetItem(Portal)->titleLocKey, "first");
    EXPECT_EQ(config.GetItem(StopPoint), nullptr);
}

}  // namespace
}  // namespace veltrix::game_data
