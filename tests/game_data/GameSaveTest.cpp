/*
 * Follows a game save from the key of its slot to the files on disk and back after a restart. The
 * registry hands out a manager for a mode and an id, the manager changes its record and writes it,
 * and the tests look at the record, the file names and what a restart reads back. The fixture's
 * level is shared with the save, so tests change its arrows in place, as a board would. After a
 * clear the manager ignores changes until the next Init.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "game_data/CoreGameData.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "support/game_data/GameDataFixture.h"

namespace veltrix::game_data {
namespace {

using levels::ArrowState;
using Strings = std::vector<std::string>;

class GameSave : public test::GameDataFixture {
protected:
    GameSave() {
        StartGameData();
        _level->arrows.resize(10, {.positions = {1, 1, 2, 1}});
    }

    static GameSaveRegistry& Registry() { return Service<GameSaveRegistry>(); }
    // The default mode has a single slot, so the id makes no difference. The manager is looked up
    // again on each call, which keeps these tests valid across RestartGameData.
    static GameSaveDataManager& Save() { return Registry().GetManager(GameMode::Default, "any"); }
    static Strings SaveFiles() { return FileNames(core::ApplicationUtils::SaveDirectory() + "/gamesave"); }

    const std::shared_ptr<levels::LevelData> _level = std::make_shared<levels::LevelData>();
};

TEST_F(GameSave, EachModeHasItsOwnSlots) {
    EXPECT_EQ(GameSaveRegistry::GetLevelSaveKey(GameMode::Default, "17"), "gamesave/default");
    EXPECT_EQ(GameSaveRegistry::GetTimeSaveKey(GameMode::DailyChallenge, "20260314"),
              "gamesave/dailychallenge/20260314.time");
    EXPECT_EQ(GameSaveRegistry::GetLevelSaveKey(GameMode::CorePreparation, "5/a"), "gamesave/corepreparation/5/a");
    EXPECT_EQ(GameSaveRegistry::GetLevelSaveKey(GameMode::CorePostcards, "5/a"), "gamesave/corepostcards/5/a");
    EXPECT_EQ(GameSaveRegistry::GetLevelSaveKey(GameMode::CoreMapsSimple, "5/a"), "gamesave/coremapssimple/5/a");
    // The tutorial has no save slot, and asking for its manager throws.
    EXPECT_THROW(Registry().GetManager(GameMode::Tutorial, "1"), std::invalid_argument);
    EXPECT_EQ(&Save(), &Registry().GetManager(GameMode::Default, "another"));
}

TEST_F(GameSave, ADownloadedIdCannotReachAnotherFile) {
    Save().Init("1", _level, 3, 0);
    // The ids include parent steps, an absolute path and a trailing slash. Each must still end up
    // as one file in the mode's own directory, and no two may share a file, so the number of files
    // equals the number of ids.
    const Strings ids = {"../default", "5/../../default", "/etc/passwd", "", "5/"};
    for (const std::string& id : ids) Registry().GetManager(GameMode::CorePostcards, id).Init(id, _level, 3, 0);
    EXPECT_EQ(FileNames(core::ApplicationUtils::SaveDirectory() + "/gamesave/corepostcards").size(), ids.size());

    for (const std::string& id : ids) Registry().Clear(GameMode::CorePostcards, id);
    // Clearing those ids leaves the file that the first Init wrote for the default mode.
    EXPECT_EQ(SaveFiles(), Strings{"default_back00"});
}

TEST_F(GameSave, AnAttemptSurvivesARestartUntilItIsCleared) {
    Save().Init("1", _level, 3, 120);
    // The arrow has to change before the call that follows, since that call writes the level as it
    // stands.
    _level->arrows[0].state = ArrowState::Solved;
    Save().MoveComplete(_level);
    _level->arrows[1].state = ArrowState::Mistake;
    Save().WrongMove();
    Save().GridPurchased();
    Registry().GetTimeManager(GameMode::Default, "").SetSeconds(75);
    Registry().GetTimeManager(GameMode::Default, "").Save();
    // This move is not written, so the restart below reads back a count of one move.
    Save().MoveComplete(_level, /*serializeData=*/false);

    RestartGameData();
    EXPECT_TRUE(Save().HasSavedGame());
    EXPECT_EQ(Save().Model()->arrows, _level->arrows);
    // The original is a copy made by Init, so the changes made to _level since then do not show in
    // it.
    EXPECT_EQ(Save().OriginalLevelData()->arrows[0].state, ArrowState::Default);
    EXPECT_EQ(Save().Moves(), 1u);
    // Ten arrows less the solved one; the arrow with a mistake still counts as remaining.
    EXPECT_EQ(Save().RemainingArrowsCount(), 9);
    EXPECT_EQ(Save().AttemptsRemaining(), 2);
    EXPECT_EQ(Save().InitialCoins(), 120);
    EXPECT_TRUE(Save().GridPurchasedForLevel());
    EXPECT_EQ(Registry().GetTimeManager(GameMode::Default, "").Seconds(), 75u);

    Registry().Clear(GameMode::Default, "");
    EXPECT_FALSE(Save().HasSavedGame());
    EXPECT_EQ(SaveFiles(), Strings());
}

TEST_F(GameSave, OnlyABegunAttemptWithLivesLeftIsASavedGame) {
    int changes = 0;
    Save().LivesRemainingChanged.Subscribe(this, [&] { ++changes; });
    Save().Init("1", _level, 2, 0);
    EXPECT_FALSE(Save().HasSavedGame());

    // No call to the manager is needed: it holds this same level object, and one arrow out of its
    // default state makes the attempt begun.
    _level->arrows[3].state = ArrowState::Mistake;
    EXPECT_TRUE(Save().HasSavedGame());

    // Two lives and three wrong moves: the third finds no life to take, so it neither raises the
    // event nor adds to LivesLost.
    for (int i = 0; i < 3; ++i) Save().WrongMove();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Save().LivesLost(), 2);
    EXPECT_FALSE(Save().HasSavedGame());
    EXPECT_FALSE(Save().IsLostAfterSecondChance());

    Save().SecondChanceSeen();
    EXPECT_TRUE(Save().IsLostAfterSecondChance());
    // This level is played by lives, so the 5 moves do not count towards its attempts; the one
    // life given next does.
    Save().SecondChanceMovesAdded(5);
    Save().SecondChanceUsed(1);
    EXPECT_EQ(Save().AttemptsRemaining(), 1);
}

TEST_F(GameSave, AMovesLevelStaysOneAfterItsLastMove) {
    Save().Init("1", _level, 3, 0);
    Save().InitMoves(11);
    RestartGameData();
    // Called after the restart and before any move is spent, so that the restored save is played
    // by moves again.
    Save().RestoreLevelMode();
    int changes = 0;
    Save().MovesRemainingChanged.Subscribe(this, [&] { ++changes; });

    // Twelve tries on 11 moves: the last finds none left and raises no event.
    for (int i = 0; i < 12; ++i) Save().SpendMove();
    EXPECT_EQ(changes, 11);
    EXPECT_EQ(Save().AttemptsRemaining(), 0);

    // 0 + 3 - 2 leaves 1. The level must still count as a moves level at zero for these calls to
    // work on moves.
    Save().SecondChanceMovesAdded(3);
    Save().SpendMove();
    Save().SpendMove();
    EXPECT_EQ(Save().AttemptsRemaining(), 1);
    // Moves granted add up to 11 + 3 = 14. LivesLost shows all 3 lives from Init, though no wrong
    // move was made.
    EXPECT_EQ(Save().CaptureAnalyticsCounters(), (AnalyticsCountersSnapshot{.livesLost = 3, .movesGranted = 14}));
}

TEST_F(GameSave, CountersCarryOverARestartOfTheLevelOnce) {
    Save().Init("1", _level, 3, 0);
    Save().SecondChanceSeen();
    // Each booster gets a different count, so two counters swapped on the way would show in the
    // text below.
    for (int i = 0; i < 2; ++i) Save().Hint(_level);
    for (int i = 0; i < 3; ++i) Save().EraserUsed();
    for (int i = 0; i < 4; ++i) Save().WandUsed();
    for (int i = 0; i < 5; ++i) Save().GridSwitchUsed();
    for (int i = 0; i < 6; ++i) Save().ZoomUsed();
    Save().WrongMove();
    Save().InitMoves(12);

    // The counters have to be captured before Clear empties the record. The next Init then puts
    // the queued ones in.
    Save().QueueCountersRestore(Save().CaptureAnalyticsCounters());
    Registry().Clear(GameMode::Default, "");
    Save().Init("1", _level, 3, 0);
    EXPECT_EQ(Save().CaptureAnalyticsCounters().ToString(),
              "AnalyticsCountersSnapshot(SecondChancesSeen=1, HintsUsed=2, ErasersUsed=3, WandsUsed=4, GridSwitches=5, "
              "LivesLost=1, ZoomCount=6, MovesGranted=12)");
    // The number of moves granted comes back with the counters, but the moves mode does not.
    EXPECT_FALSE(Save().IsMovesLevel());

    Save().Hint(_level);
    Save().Init("1", _level, 3, 0);
    // Init over a save that was not cleared keeps the hints, 2 + 1 = 3, while the moves granted go
    // back to 0. The queued counters are not applied a second time.
    EXPECT_EQ(Save().HintsUsed(), 3);
    EXPECT_EQ(Save().MovesGrantedTotal(), 0);
}

TEST_F(GameSave, ASaveThatARestartClearedTakesNothingFromTheLastBoardUntilTheNextAttempt) {
    // The last attempt's board is still on screen while the next one's scene loads: its late moves, a zoom, a
    // booster or a mistake on a moves level must neither reach the cleared save nor write it without its level.
    Save().Init("1", _level, 3, 0);
    Save().InitMoves(12);
    // Empties the list, so the check below sees just the failures that follow the clear.
    TakeFailures();
    Registry().Clear(GameMode::Default, "");
    _level->arrows[0].state = ArrowState::Solved;
    Save().MoveComplete(_level);
    Save().Hint(_level);
    Save().ZoomUsed();
    Save().EraserUsed();
    Save().GridPurchased();
    Save().SpendMove();
    Save().WrongMove();
    Save().SecondChanceUsed(1);
    Save().SaveData();
    EXPECT_TRUE(TakeFailures().empty()) << "nothing was written without its level";
    EXPECT_EQ(SaveFiles(), Strings());
    EXPECT_EQ(Save().Model(), nullptr);
    EXPECT_EQ(Save().Moves(), 0u);
    EXPECT_EQ(Save().CaptureAnalyticsCounters(), AnalyticsCountersSnapshot{});

    Save().Init("1", _level, 3, 0);
    Save().ZoomUsed();
    RestartGameData();
    // The count is 1 and not 2: the zoom made after the clear left nothing behind, and the one
    // after Init was written.
    EXPECT_EQ(Save().ZoomCount(), 1);
    EXPECT_EQ(Save().LivesRemaining(), 3);
}

TEST_F(GameSave, AResumedSaveWithoutAnOriginalGetsACopy) {
    // The model is set directly, without Init, so the save has no original yet.
    Save().Data().model = _level;
    Save().EnsureOriginalLevelData(_level);
    _level->arrows.pop_back();
    Save().EnsureOriginalLevelData(_level);
    // The first call copied ten arrows. The second finds that copy and keeps it, although the
    // level now has nine.
    EXPECT_EQ(Save().LevelArrowsCount(), 10);
}

TEST_F(GameSave, CoreGameDataDescribesItsLevel) {
    const auto data = CoreGameData::Default(levels::LevelDifficulty::Hard);
    data->LevelData()->id = 17;
    data->LevelData()->name = "spiral";
    EXPECT_EQ(data->LevelId(), "17");
    EXPECT_EQ(data->SaveKey(), "spiral");
    EXPECT_EQ(data->Difficulty(), levels::LevelDifficulty::Hard);
    // Without a level the difficulty falls back to Easy.
    data->SetLevelData(nullptr);
    EXPECT_EQ(data->Difficulty(), levels::LevelDifficulty::Easy);
}

// Offers two ways to set one field. The unqualified SetField announces the change by name, while
// the one called through DataManagerBase stores it without telling listeners.
struct NotifyingManager : DataManagerBaseWithNotify<GameTimeData> {
    using DataManagerBaseWithNotify::DataManagerBaseWithNotify;

    void SetSeconds(uint32_t seconds) { SetField(Data().seconds, seconds, "Seconds"); }
    void SetSecondsQuietly(uint32_t seconds) { DataManagerBase::SetField(Data().seconds, seconds); }
};

TEST_F(GameSave, AChangedFieldIsAnnouncedAndThenWritten) {
    NotifyingManager manager(Storage(), "gamesave/timer");
    Strings announced;
    manager.AddPropertyChanged(
        {this, [&](const auto& sender, std::string_view name) {
             EXPECT_EQ(&sender, &manager);
             announced.push_back(fmt::format("{} = {}, {} files", name, manager.Data().seconds, SaveFiles().size()));
         }});
    // 0 equals the starting value and the second 5 changes nothing, so one announcement is left.
    // In the quiet loop the 5 is again no change and the 6 is stored unannounced.
    for (const uint32_t seconds : {0, 5, 5}) manager.SetSeconds(seconds);
    for (const uint32_t seconds : {5, 6}) manager.SetSecondsQuietly(seconds);

    // Zero files at the time of the call shows that listeners run before the write. They must not
    // expect the new value on disk.
    EXPECT_EQ(announced, Strings{"Seconds = 5, 0 files"});
    EXPECT_EQ(SaveFiles().size(), 2u);
}

TEST_F(GameSave, ListenersMaySubscribeFromAnyThread) {
    NotifyingManager manager(Storage(), "gamesave/timer");
    std::atomic<int> calls = 0;
    const auto count = [&](const auto&, std::string_view) { ++calls; };
    std::vector<std::jthread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) manager.AddPropertyChanged({this, count});
        });
    }
    // Clearing the vector joins the threads, so all subscriptions are in place before the field
    // changes. The same owner and callback may subscribe repeatedly, and each of the 8 * 200 is
    // called.
    threads.clear();
    manager.SetSeconds(5);
    EXPECT_EQ(calls, 8 * 200);
}

TEST_F(GameSave, TwoManagersOfOneKeyKeepTheirOwnRecordsAndTheLastWriteStays) {
    GameTimeDataManager first(Storage(), "gamesave/timer");
    GameTimeDataManager second(Storage(), "gamesave/timer");
    first.SetSeconds(5);
    second.SetSeconds(9);
    second.Save();
    // The first manager writes last, so a new manager loads 5. The second still has 9, as it does
    // not read the file again.
    first.Save();
    EXPECT_EQ(second.Seconds(), 9u);
    EXPECT_EQ(GameTimeDataManager(Storage(), "gamesave/timer").Seconds(), 5u);
}

}  // namespace
}  // namespace veltrix::game_data
