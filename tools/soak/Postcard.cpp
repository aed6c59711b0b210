#include "soak/Postcard.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "driver/BoardPlay.h"
#include "driver/Interruptions.h"
#include "driver/Windows.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "platform/app/IQuilAppController.h"
#include "soak/Awards.h"
#include "soak/Events.h"
#include "soak/Monkey.h"

namespace veltrix::soak {

using postcard::PostcardEvent;

namespace {

constexpr const char* kSolve = "solve 10";
/// Enough for the event to come after the day's skip and the sessions after it.
constexpr int kReportsWithoutPostcard = 150;
/// Reports before a child that finds no postcard at all moves the clock on to where it can start.
constexpr int kReportsBeforeSkip = 20;
/// Longer than any unlock, the stage's reward popup and the paging after it.
constexpr int kWatchFrames = 60 * 60;
/// Longer than any screen takes to open.
constexpr int kFramesToOpen = 10 * 60;
/// Taps on the Play button that the keys held pay for without a key spent: each should open a tile.
constexpr int kBuysForATile = 20;
/// Reports that a child waiting for a stage's end spends on the way there; then it takes the next step it meets.
constexpr int kReportsForStageEnd = 400;

/// What a tile costs in keys: as the payments charge it, never less than one.
uint32_t PriceOf(const postcard::PostcardEventBalanceData& balance, uint32_t stage, const std::string& levelId) {
    if (stage >= balance.stages.size()) return 0;
    const auto& levels = balance.stages[stage].levels;
    const auto level = std::ranges::find(levels, levelId, &postcard::PostcardEventBalanceLevel::levelId);
    return level == levels.end() ? 0 : std::max<uint32_t>(level->unlock, 1);
}

/// The current stage's first tile not open yet, with its local and global index.
struct NextTile {
    uint32_t stage = 0;
    uint32_t local = 0;
    uint32_t global = 0;
    uint32_t price = 0;
};

std::optional<NextTile> FindNextTile(const PostcardEvent& event) {
    const postcard::PostcardEventProgressController& progress = event.Progress();
    const postcard::PostcardEventBalanceData* balance = progress.Balance();
    const uint32_t stage = progress.CurrentStageIndex();
    if (!balance || progress.IsComplete() || stage >= balance->stages.size()) return std::nullopt;
    uint32_t before = 0;
    for (uint32_t s = 0; s < stage; ++s) before += static_cast<uint32_t>(balance->stages[s].levels.size());
    const auto& levels = balance->stages[stage].levels;
    for (uint32_t local = 0; local < levels.size(); ++local) {
        if (progress.IsLevelComplete(stage, levels[local].levelId)) continue;
        return NextTile{stage, local, before + local, PriceOf(*balance, stage, levels[local].levelId)};
    }
    return std::nullopt;
}

postcard::PostcardEventScreenVc* TopPostcardScreen() {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    return windows ? dynamic_cast<postcard::PostcardEventScreenVc*>(windows->GetTop()) : nullptr;
}

/// The screen has played its step back and handed the player the controls.
bool IsScreenIdle(const postcard::PostcardEventScreenVc& screen) {
    return driver::IsTopScreenReady() && screen.IsControlsWired() && !screen.IsUnlocking() && !screen.IsWaitReward() &&
           !screen.IsWaitTutorial();
}

/// In keys mode, whether the keys held pay for the next tile.
bool CanBuyTile(const PostcardEvent& event) {
    const std::optional<NextTile> next = FindNextTile(event);
    return event.IsThroughProgress() && next && event.Progress().Currency().CurrentBalance() >= next->price;
}

/// Whether the step that the screen plays next ends a stage: one won and not shown yet, or in keys mode the tiles
/// that the keys held buy, which the screen opens by themselves.
bool StepEndsStage(const PostcardEvent& event) {
    const postcard::PostcardEventProgressController& progress = event.Progress();
    if (progress.ProgressHasUnwatchedStep()) {
        return progress.IsComplete() ||
               (progress.CurrentStageCompletedCounter() == 0 && progress.CurrentLevelIndexGlobal() > 0);
    }
    const postcard::PostcardEventBalanceData* balance = progress.Balance();
    const uint32_t stage = progress.CurrentStageIndex();
    if (!event.IsThroughProgress() || !balance || stage >= balance->stages.size()) return false;
    uint32_t rest = 0;
    for (const postcard::PostcardEventBalanceLevel& level : balance->stages[stage].levels) {
        if (!progress.IsLevelComplete(stage, level.levelId)) rest += PriceOf(*balance, stage, level.levelId);
    }
    return rest > 0 && progress.Currency().CurrentBalance() >= rest;
}

/// Seconds until the event's day since the install has come (7:00 local on the day after it), or 0.
double SecondsUntilTheDayAfterInstall() {
    const auto* app = core::ProjectContext::TryGetInstance<platform::IQuilAppController>();
    if (!app) return 0;
    const DateTime due = app->InstallDate().ToLocalTime().Date().AddHours(7).AddDays(1);
    return std::max(0.0, (due - DateTime::Now()).TotalSeconds());
}

}  // namespace

PostcardEvent* PlayablePostcard() {
    postcard::PostcardController* controller = postcard::PostcardController::Instance();
    if (!controller) return nullptr;
    for (const std::shared_ptr<PostcardEvent>& event : controller->LiveEvents()) {
        if (event && postcard::IsActive(event->GeneralState()) && event->Progress().Balance()) return event.get();
    }
    return nullptr;
}

PostcardEvent* HeldPostcard() {
    return HeldEventOf(postcard::PostcardController::Instance(),
                       [](const PostcardEvent& event) { return postcard::IsActive(event.GeneralState()); });
}

bool HasUnwatchedPostcardStep(PostcardEvent& event) {
    return event.Progress().ProgressHasUnwatchedStep();
}

PostcardState PostcardState::Read() {
    PostcardState state;
    // A completed postcard is finished at once: read as a running one, its last stage and award would go unchecked.
    PostcardEvent* event = HeldPostcard();
    if (!event) return state;
    const postcard::PostcardEventProgressController& progress = event->Progress();
    const postcard::PostcardEventProgressData& data = progress.ProgressData();
    const postcard::PostcardEventBalanceData& balance = *progress.Balance();
    state.eventId = event->EventId();
    state.isKeys = event->IsThroughProgress();
    state.tiles = static_cast<int>(data.completedLevelGlobalCounter);
    state.keys = static_cast<int>(data.currency);
    state.keysEarned = static_cast<int>(data.currencyEarnedTotal);
    for (const postcard::PostcardLevelProgressData& record : data.levelsProgress) {
        if (record.state != postcard::PostcardLevelState::Complete) continue;
        ++state.tileRecords;
        if (state.isKeys) state.keysPaid += static_cast<int>(PriceOf(balance, record.stageIndex, record.levelId));
    }
    int levels = 0;
    for (const postcard::PostcardEventBalanceStage& stage : balance.stages) {
        levels += static_cast<int>(stage.levels.size());
        if (levels <= state.tiles) ++state.stagesDone;
    }
    const std::vector<events::MasterConfigEventAward>& configured = event->Config().awards;
    for (const postcard::PostcardEventBalanceAward& award : balance.awards) {
        const bool isConfigured =
            std::ranges::find(configured, award.awardValue, &events::MasterConfigEventAward::value) != configured.end();
        if (isConfigured && std::cmp_less_equal(award.level, state.tiles)) ++state.awardsDue;
    }
    for (const postcard::PostcardEventBalanceReward& reward : balance.rewards) {
        if (std::cmp_greater(reward.level, state.tiles)) continue;
        const auto type = static_cast<events::EventsRewardType>(reward.rewardType);
        if (type == events::EventsRewardType::Hints) state.hintsDue += static_cast<int>(reward.amount);
        if (type == events::EventsRewardType::Coins) state.coinsDue += static_cast<int>(reward.amount);
    }
    const HeldAwards held = HeldAwards::Of(configured);
    state.awards = held.total;
    state.mostCopies = held.mostCopies;
    if (const auto* inventory = core::ProjectContext::TryGetInstance<game_data::UserInventoryManager>()) {
        state.hints = inventory->GetItemCount(game_data::StoreFrontCurrencies::BoosterHint);
        state.coins = inventory->GetItemCount(game_data::StoreFrontCurrencies::Coins);
    }
    return state;
}

std::string PostcardState::Text() const {
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", eventId, isKeys ? 1 : 0, tiles, tileRecords,
                       keys, keysEarned, keysPaid, awards, mostCopies, stagesDone, awardsDue, hints, coins, hintsDue,
                       coinsDue);
}

std::optional<PostcardState> PostcardState::Parse(const std::string& text) {
    PostcardState state;
    int isKeys = 0;
    if (std::sscanf(text.c_str(), "%u %d %d %d %d %d %d %d %d %d %d %d %d %d %d", &state.eventId, &isKeys, &state.tiles,
                    &state.tileRecords, &state.keys, &state.keysEarned, &state.keysPaid, &state.awards,
                    &state.mostCopies, &state.stagesDone, &state.awardsDue, &state.hints, &state.coins, &state.hintsDue,
                    &state.coinsDue) != kFields) {
        return std::nullopt;
    }
    state.isKeys = isKeys != 0;
    return state;
}

std::optional<std::string> PostcardShortfall(const PostcardState& before, const PostcardState& after, int levelsWon) {
    if (after.eventId == 0) return std::nullopt;
    if (after.tiles != after.tileRecords) {
        return fmt::format("the postcard's counter has {} tiles and its records {}", after.tiles, after.tileRecords);
    }
    if (after.isKeys && after.keys + after.keysPaid != after.keysEarned) {
        return fmt::format("postcard keys: {} held and {} paid for open tiles, of {} earned", after.keys,
                           after.keysPaid, after.keysEarned);
    }
    if (after.mostCopies > 1) return fmt::format("a postcard award is held {} times", after.mostCopies);
    if (after.awards > after.stagesDone) {
        return fmt::format("{} postcard awards with {} stages done", after.awards, after.stagesDone);
    }
    // An award comes with its stage's last tile, before the screen shows it.
    if (after.awards != after.awardsDue) {
        return fmt::format("{} postcard awards held with {} tiles open, which earn {}", after.awards, after.tiles,
                           after.awardsDue);
    }
    // Another event, or none: there is nothing to compare.
    if (before.eventId != after.eventId) return std::nullopt;
    // A stage's reward is credited with its last tile: nothing else takes hints or coins from a careful player.
    if (after.tiles > before.tiles) {
        if (after.hints - before.hints < after.hintsDue - before.hintsDue) {
            return fmt::format("a postcard stage's reward lost: {} hints after {}, with {} more due", after.hints,
                               before.hints, after.hintsDue - before.hintsDue);
        }
        if (after.coins - before.coins < after.coinsDue - before.coinsDue) {
            return fmt::format("a postcard stage's reward lost: {} coins after {}, with {} more due", after.coins,
                               before.coins, after.coinsDue - before.coinsDue);
        }
    }
    if (after.tiles < before.tiles) return fmt::format("postcard tiles {} after {}", after.tiles, before.tiles);
    if (!after.isKeys && after.tiles > before.tiles + levelsWon) {
        return fmt::format("postcard tiles {} after {} with at most {} levels won", after.tiles, before.tiles,
                           levelsWon);
    }
    if (after.keysEarned < before.keysEarned) {
        return fmt::format("postcard keys earned {} after {}", after.keysEarned, before.keysEarned);
    }
    if (after.awards < before.awards) return fmt::format("postcard awards {} after {}", after.awards, before.awards);
    return std::nullopt;
}

std::string PostcardStepWatch::Next(Monkey& monkey) {
    ++_actions;
    const std::string screen = driver::TopScreen();
    const bool isReady = driver::IsTopScreenReady();
    const bool isOnMenu = isReady && (screen == "main_screen" || screen == "win_screen");
    if (_phase == Phase::Reaching) {
        PostcardEvent* event = HeldPostcard();
        if (!event) {
            ++_reports;
            // A new install meets the event a day on, in its next sessions but one.
            const double wait = SecondsUntilTheDayAfterInstall();
            if (wait > 0 && !_hasSkipped && _reports > kReportsBeforeSkip && isOnMenu) {
                _hasSkipped = true;
                return fmt::format("skip {:.0f}", wait + 60);
            }
            if (_hasSkipped && _restarts < 2 && isOnMenu) {
                ++_restarts;
                return "restart";
            }
            if (_reports > kReportsWithoutPostcard) _phase = Phase::Done;
            if (driver::IsBoardReady() && isReady) return kSolve;
            return isReady && screen == "main_screen" ? "start" : monkey.Next();
        }
        if (event->Progress().IsComplete() && !HasUnwatchedPostcardStep(*event)) {
            _phase = Phase::Done;
            return monkey.Next();
        }
        // Keys are saved for the rest of the stage, as long as a child has reports to spare.
        const bool isSaving = _isForStageEnd && _actions < kReportsForStageEnd && !HasUnwatchedPostcardStep(*event) &&
                              !StepEndsStage(*event);
        if (isOnMenu && (HasUnwatchedPostcardStep(*event) || (CanBuyTile(*event) && !isSaving))) {
            Watch(*event);
            return "postcard open";
        }
        const postcard::PostcardEventScreenVc* top = TopPostcardScreen();
        if (top && HasUnwatchedPostcardStep(*event)) {
            // The monkey's own way in, or the win screen's way back.
            Watch(*event);
        } else if (driver::IsBoardReady() && isReady) {
            return kSolve;
        } else if (isOnMenu) {
            // Keys come from core levels.
            return event->IsThroughProgress() ? "start" : "postcard play";
        } else if (top && IsScreenIdle(*top) && !event->IsThroughProgress()) {
            // The screen's own Play button.
            return "postcard play";
        } else {
            return monkey.Next();
        }
    }
    if (_phase == Phase::Watching) {
        postcard::PostcardEventScreenVc* top = TopPostcardScreen();
        _hasSeenScreen = _hasSeenScreen || top;
        if (!_hasSeenScreen && _frames > kFramesToOpen) {
            // The screen did not open, as when its packages are broken: the player tries again later.
            _phase = Phase::Reaching;
            _frames = 0;
            return monkey.Next();
        }
        PostcardEvent* event = HeldPostcard();
        // A tile that the keys pay for alone waits for the Play button.
        if (top && IsScreenIdle(*top) && event && CanBuyTile(*event) && ++_frames < kWatchFrames) {
            // The button takes taps once the keys' flight into the wallet has landed.
            if (!driver::FindTappable({"/PostcardPlayButton"})) return _isQuiet ? "wait 0.25" : "wait 0.02";
            const auto keys = static_cast<int>(event->Progress().Currency().CurrentBalance());
            if (std::exchange(_keysAtBuy, keys) != keys) _buys = 0;
            if (++_buys <= kBuysForATile) return "postcard buy";
            _phase = Phase::Done;
            _fault =
                fmt::format("the postcard's Play button bought nothing in {} taps, with {} keys for a tile of {}",
                            kBuysForATile, event->Progress().Currency().CurrentBalance(), FindNextTile(*event)->price);
            return monkey.Next();
        }
        // The unlock starts a moment after the screen opens, and the step counts as watched once it has played.
        const bool isOver =
            top ? IsScreenIdle(*top) && !(event && HasUnwatchedPostcardStep(*event)) : _hasSeenScreen && isOnMenu;
        if (!isOver && ++_frames < kWatchFrames) {
            // The tutorial and the reward popup open over the screen, and a popup that says something is wrong in
            // place of it: the player closes them.
            const ui::WindowsManager* windows = ui::WindowsManager::Current();
            if (top || (!_hasSeenScreen && !(isReady && windows && windows->IsTopPopup())))
                return _isQuiet ? "wait 0.25" : "wait 0.02";
            return monkey.Next();
        }
        if (_isQuiet && isOver) {
            // On to the step waited for.
            _phase = Phase::Reaching;
            return Next(monkey);
        }
        _phase = Phase::Done;
        _hasEnded = true;
        if (!isOver) {
            _fault = fmt::format("the postcard screen has not played its step back after {} frames, at {} tiles",
                                 _frames, event ? event->Progress().CurrentLevelIndexGlobal() : 0);
        }
    }
    return monkey.Next();
}

void PostcardStepWatch::Watch(const PostcardEvent& event) {
    _phase = Phase::Watching;
    _buys = 0;
    _keysAtBuy = -1;
    _isQuiet = _isForStageEnd && _actions < kReportsForStageEnd && !StepEndsStage(event);
    _frames = 0;
    _hasSeenScreen = false;
}

std::string PostcardStepWatch::Holds() const {
    const PostcardEvent* event = HeldPostcard();
    if (!event) return {};
    return StepEndsStage(*event) ? "tile stage" : "tile";
}

void RunPostcardCommand(const std::string& what) {
    PostcardEvent* event = HeldPostcard();
    if (!event) throw std::runtime_error("no postcard event to play");
    if (what == "open") {
        postcard::SubControllerUi* ui = postcard::PostcardParts::Ui(event->Controller());
        if (!ui || !ui->TryOpenEventScreenFromBanner(*event)) {
            throw std::runtime_error("the postcard's screen did not open");
        }
        return;
    }
    if (what != "play") throw std::invalid_argument("postcard play or postcard open");
    const std::optional<NextTile> next = FindNextTile(*event);
    if (event->IsThroughProgress() || !next) throw std::runtime_error("the postcard has no level to play");
    event->RequestStartLevel(next->global, next->stage, next->local, {});
}

}  // namespace veltrix::soak
