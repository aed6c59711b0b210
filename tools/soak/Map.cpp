#include "soak/Map.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "driver/BoardPlay.h"
#include "driver/Interruptions.h"
#include "driver/Windows.h"
#include "game_services/modes/GameModeController.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "liveops/map/ui/MapSimpleParts.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "soak/Awards.h"
#include "soak/Events.h"
#include "soak/Monkey.h"

namespace veltrix::soak {

using map::MapSimpleEvent;

namespace {

constexpr const char* kSolve = "solve 10";
/// Enough for a new player to reach the level that the map waits for, and its next session.
constexpr int kReportsWithoutMap = 200;
/// Longer than any step, the rewards popup and the paging after it.
constexpr int kWatchFrames = 60 * 60;
/// Longer than any screen takes to open.
constexpr int kFramesToOpen = 10 * 60;

map::MapSimpleEventScreenVc* TopMapScreen() {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    return windows ? dynamic_cast<map::MapSimpleEventScreenVc*>(windows->GetTop()) : nullptr;
}

/// The screen has played its step back and handed the player the controls.
bool IsScreenIdle(const map::MapSimpleEventScreenVc& screen) {
    return driver::IsTopScreenReady() && screen.IsInputWired() && !screen.IsStepAnimationPlaying() &&
           !screen.IsWaitTutorial();
}

bool IsPopupUp() {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    return windows && windows->IsTopPopup();
}

}  // namespace

MapSimpleEvent* PlayableMap() {
    map::MapSimpleController* controller = map::MapSimpleController::Instance();
    if (!controller) return nullptr;
    for (const std::shared_ptr<MapSimpleEvent>& event : controller->LiveEvents()) {
        if (event && map::IsActive(event->GeneralState()) && event->Progress().Balance()) return event.get();
    }
    return nullptr;
}

MapSimpleEvent* HeldMap() {
    return HeldEventOf(map::MapSimpleController::Instance(),
                       [](const MapSimpleEvent& event) { return map::IsActive(event.GeneralState()); });
}

MapState MapState::Read() {
    MapState state;
    // A completed map is finished at once: read as a running one, its last step and medal would go unchecked.
    MapSimpleEvent* event = HeldMap();
    if (!event) return state;
    const map::MapSimpleEventProgressController& progress = event->Progress();
    const map::MapSimpleEventBalanceData& balance = *progress.Balance();
    state.eventId = event->EventId();
    state.isComplete = progress.IsComplete();
    state.levels = static_cast<int>(progress.CurrentLevelIndexGlobal());
    state.isUnwatched = progress.ProgressHasUnwatchedStep();
    const auto* modes = core::ProjectContext::TryGetInstance<game_services::GameModeController>();
    state.isInLevel = modes && modes->ActualGameMode() == game_data::GameMode::CoreMapsSimple &&
                      driver::IsBoardReady() && driver::IsTopScreenReady();
    for (const map::MapSimpleEventBalanceAward& award : balance.awards) {
        if (state.isComplete || std::cmp_less_equal(award.level, state.levels)) ++state.medalsDue;
    }
    int levels = 0;
    for (const map::MapSimpleEventBalanceStage& stage : balance.stages) {
        levels += static_cast<int>(stage.levels.size());
        if (levels <= state.levels || state.isComplete) ++state.stages;
    }
    const HeldAwards held = HeldAwards::Of(event->Config().awards);
    state.awards = held.total;
    state.mostCopies = held.mostCopies;
    return state;
}

std::string MapState::Text() const {
    return fmt::format("{} {} {} {} {} {} {} {} {}", eventId, isComplete ? 1 : 0, levels, isUnwatched ? 1 : 0, awards,
                       mostCopies, medalsDue, stages, isInLevel ? 1 : 0);
}

std::optional<MapState> MapState::Parse(const std::string& text) {
    MapState state;
    int isComplete = 0;
    int isUnwatched = 0;
    int isInLevel = 0;
    if (std::sscanf(text.c_str(), "%u %d %d %d %d %d %d %d %d", &state.eventId, &isComplete, &state.levels,
                    &isUnwatched, &state.awards, &state.mostCopies, &state.medalsDue, &state.stages,
                    &isInLevel) != kFields) {
        return std::nullopt;
    }
    state.isInLevel = isInLevel != 0;
    state.isComplete = isComplete != 0;
    state.isUnwatched = isUnwatched != 0;
    return state;
}

std::optional<std::string> MapShortfall(const MapState& before, const MapState& after, int levelsWon) {
    if (after.eventId == 0) return std::nullopt;
    if (after.mostCopies > 1) return fmt::format("a map medal is held {} times", after.mostCopies);
    // A medal comes with its level's win, before the screen shows it.
    if (after.awards != after.medalsDue) {
        return fmt::format("{} map medals held with {} levels won, which earn {}", after.awards, after.levels,
                           after.medalsDue);
    }
    // Another event, or none: there is nothing to compare.
    if (before.eventId != after.eventId) return std::nullopt;
    if (after.levels < before.levels) return fmt::format("map levels {} after {}", after.levels, before.levels);
    if (after.levels > before.levels + levelsWon) {
        return fmt::format("map levels {} after {} with at most {} levels won", after.levels, before.levels, levelsWon);
    }
    if (before.isComplete && !after.isComplete) return std::string("the map's completion was lost");
    return std::nullopt;
}

std::string MapStepWatch::Next(Monkey& monkey) {
    const std::string screen = driver::TopScreen();
    const bool isReady = driver::IsTopScreenReady();
    const bool isOnMenu = isReady && (screen == "main_screen" || screen == "win_screen");
    // The map's tutorial opens over its screen the first time; the player pages through it.
    if (isReady && screen == "map_simple_tutorial") {
        if (const auto next = driver::FindTappable({"/Card/Button"}))
            return fmt::format("tap {:.0f} {:.0f}", next->x, next->y);
    }
    if (_phase == Phase::Reaching) {
        MapSimpleEvent* event = HeldMap();
        if (!event) {
            // The map waits for a player a few levels in; the core levels lead there.
            if (++_reports > kReportsWithoutMap) _phase = Phase::Done;
            if (driver::IsBoardReady() && isReady) return kSolve;
            return isReady && screen == "main_screen" ? "start" : monkey.Next();
        }
        if (event->Progress().IsComplete() && !event->Progress().ProgressHasUnwatchedStep()) {
            _phase = Phase::Done;
            return monkey.Next();
        }
        if (isOnMenu && event->Progress().ProgressHasUnwatchedStep()) {
            _phase = Phase::Watching;
            return "map open";
        }
        if (TopMapScreen() && event->Progress().ProgressHasUnwatchedStep()) {
            // The monkey's own way in, or the win screen's Continue.
            _phase = Phase::Watching;
        } else if (driver::IsBoardReady() && isReady) {
            return kSolve;
        } else if (isOnMenu) {
            return "map play";
        } else {
            return monkey.Next();
        }
    }
    if (_phase == Phase::Watching) {
        map::MapSimpleEventScreenVc* top = TopMapScreen();
        _hasSeenScreen = _hasSeenScreen || top;
        if (!_hasSeenScreen && _frames > kFramesToOpen) {
            // The screen did not open, as when its packages are broken: the player tries again later.
            _phase = Phase::Reaching;
            _frames = 0;
            return monkey.Next();
        }
        MapSimpleEvent* event = HeldMap();
        const bool isUnwatched = event && event->Progress().ProgressHasUnwatchedStep();
        const bool isOver = top ? IsScreenIdle(*top) && !isUnwatched : _hasSeenScreen && isReady && !isUnwatched;
        if (!isOver && ++_frames < kWatchFrames) {
            // The rewards popup opens over the screen, the finish popup after the last level, and a popup that says
            // something is wrong in place of the screen: the player closes them.
            if (top || !isReady || (!_hasSeenScreen && !IsPopupUp())) return "wait 0.02";
            return monkey.Next();
        }
        _phase = Phase::Done;
        _hasEnded = true;
        if (!isOver) {
            _fault = fmt::format("the map screen has not played its step back after {} frames, at {} levels", _frames,
                                 event ? event->Progress().CurrentLevelIndexGlobal() : 0);
        }
    }
    return monkey.Next();
}

std::string MapStepWatch::Holds() const {
    MapSimpleEvent* event = HeldMap();
    if (!event) return {};
    const map::MapSimpleEventProgressController& progress = event->Progress();
    std::string holds = "level";
    // The last level's step opens no stage, yet it ends the last one.
    if (progress.IsUnwatchedStageChange() || progress.IsComplete()) holds += " stage";
    if (progress.IsUnwatchedAward()) holds += " medal";
    if (progress.IsComplete()) holds += " finish";
    return holds;
}

void RunMapCommand(const std::string& what) {
    MapSimpleEvent* event = HeldMap();
    if (!event) throw std::runtime_error("no map event to play");
    if (what == "open") {
        map::SubControllerUi* ui = map::MapSimpleParts::Ui(event->Controller());
        if (!ui || !ui->TryOpenEventScreenFromBanner(*event)) throw std::runtime_error("the map's screen did not open");
        return;
    }
    if (what != "play") throw std::invalid_argument("map play or map open");
    if (event->Progress().IsComplete() || !event->Progress().GetPlayRequest()) {
        throw std::runtime_error("the map has no level to play");
    }
    event->RequestStartLevel({});
}

}  // namespace veltrix::soak
