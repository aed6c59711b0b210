/*
 * Checks how wins are gathered by day of play and how the recent days decide the player's segment.
 * Tests move the clock and add wins, then read the day entries or the segment.
 */
#include "engine/base/Clock.h"
#include "game_data/segmentation/SegmentationDataManager.h"
#include "support/game_data/GameDataFixture.h"

namespace veltrix::game_data {
namespace {

class Segmentation : public test::GameDataFixture {
protected:
    static SegmentationDataManager& Manager() { return Service<SegmentationDataManager>(); }

    static void Win(int count) {
        // The level name stays the same; repeated wins still count one by one.
        for (int i = 0; i < count; ++i) Manager().AddLevelFinished(GameMode::Default, "1");
    }
};

TEST_F(Segmentation, EachUtcDayOfPlayGetsOneEntry) {
    StartGameData();
    Clock::Skip(TimeSpan::FromHours(11));
    RestartGameData();
    EXPECT_EQ(Manager().Data().daysData.size(), 1u);

    Clock::Skip(TimeSpan::FromHours(2));
    Win(2);
    // Going back three days opens no entry: the win joins the latest one, 2 + 1 = 3.
    Clock::Skip(TimeSpan::FromDays(-3));
    Win(1);
    RestartGameData();
    ASSERT_EQ(Manager().Data().daysData.size(), 2u);
    EXPECT_EQ(Manager().Data().daysData[1].finishedLevels.size(), 3u);
}

TEST_F(Segmentation, TheSegmentFollowsTheWinsOfTheLastSevenActiveDays) {
    StartGameData(R"({"segmentation": {"levels_thresholds": "7, 8"}})");
    std::vector<int> segments;
    // The eighth 1 pushes out the first, so the sum over seven entries stays 7 and the segment 1.
    // The 2 then makes it 6 + 2 = 8, segment 2.
    for (const int wins : {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1}) {
        Win(wins);
        segments.push_back(Manager().CurrentSegment());
        Clock::Skip(TimeSpan::FromDays(30));
    }
    EXPECT_EQ(segments, (std::vector{0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2}));

    const DateTime lastOpened = Manager().LastOpenedDate();
    // Trimming drops the oldest entries, so the last date stands.
    Manager().TrimDaysData(10);
    EXPECT_EQ(Manager().Data().daysData.size(), 10u);
    EXPECT_EQ(Manager().LastOpenedDate(), lastOpened);
}

TEST_F(Segmentation, AWinBeforeAnyEntryOpensTodaysEntry) {
    const SegmentationConfigGroup defaults;
    SegmentationDataManager manager(Storage(), defaults);
    EXPECT_EQ(manager.LastOpenedDate(), DateTime::UtcNow());
    manager.AddLevelFinished(GameMode::Default, "7");
    ASSERT_EQ(manager.Data().daysData.size(), 1u);
    EXPECT_EQ(manager.Data().daysData[0].finishedLevels.size(), 1u);
    EXPECT_EQ(manager.CurrentSegment(), 0);
}

}  // namespace
}  // namespace veltrix::game_data
