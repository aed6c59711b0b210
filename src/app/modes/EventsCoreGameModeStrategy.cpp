/*
 * Reports a live event's level to that event when it starts, is won, is lost or is left, and leads
 * the player back to the event's screen. The start, win and loss handlers store the level's data
 * and play request, and the title, restart and win screen work from those stored values. An event
 * can end during play, so the code asks the events API again and falls back to the base class's
 * look or to the main screen. The base handlers of start, win and loss run in any case.
 */
#include "app/modes/EventsCoreGameModeStrategy.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/modes/EventsCoreGameData.h"
#include "themes/ThemeManager.h"

namespace veltrix::app {

using namespace game_services;
using core::ProjectContext;

namespace {

constexpr char kFromWinScreen[] = "g_event_winscreen";
constexpr char kFromGameScreen[] = "g_event_gamescreen";

std::shared_ptr<EventsCoreGameData> AsEventLevel(const GameDataPtr& gameData) {
    return std::dynamic_pointer_cast<EventsCoreGameData>(gameData);
}

BoostersUsed BuildBoostersDictionary() {
    using std::to_string;
    const auto& save = ProjectContext::Require<game_data::GameSaveDataManager>();
    BoostersUsed boosters = {
        {"hint", to_string(save.HintsUsed())},  {"grid", to_string(save.GridSwitches())},
        {"lives", to_string(save.LivesLost())}, {"second_chance", to_string(save.SecondChancesSeen())},
        {"zoom", to_string(save.ZoomCount())},
    };
    // Outside the in-app setup these two keys are absent rather than "0", so the event gets five
    // entries instead of seven.
    if (ProjectContext::Require<game_data::ConfigGroups>().InApps().IsInApp()) {
        boosters["eraser"] = to_string(save.ErasersUsed());
        boosters["magic_stick"] = to_string(save.WandsUsed());
    }
    return boosters;
}

}  // namespace

EventsCoreGameModeStrategy::EventsCoreGameModeStrategy(game_data::GameProfileManager& gameProfileManager,
                                                       IRateUs& rateUsController, IRewardedFacade& rewardedFacade,
                                                       WinScreenWidgetsProvidersRegistry& widgetsProviders,
                                                       RequestLevelStartDelegate requestLevelStart)
    : BaseGameModeStrategy(gameProfileManager, rateUsController, rewardedFacade, widgetsProviders,
                           std::move(requestLevelStart)),
      _appStateSender(EventsSender()) {}

void EventsCoreGameModeStrategy::SendProgress(const events::EventPlayRequest& request) {
    _appStateSender->EventsLevelProgressChanged(request, request.progress);
}

// Data of another mode gives false and leaves the stored values untouched, so a false result does
// not mean that no older request is there.
bool EventsCoreGameModeStrategy::TryRemember(const GameDataPtr& gameData) {
    const auto level = AsEventLevel(gameData);
    if (!level) return false;
    _cachedGameData = level;
    _cachedPlayRequest = level->EventPlayRequest();
    return true;
}

// Needs a stored play request, which it reads without a test; callers store or check one first.
// Without an events API the event counts as over.
bool EventsCoreGameModeStrategy::IsEventActive() const {
    const IEventsGameApi* const events = EventsApi();
    return events && events->IsEventRunning(*_cachedPlayRequest);
}

std::string EventsCoreGameModeStrategy::GetLevelTitle() const {
    const auto level = AsEventLevel(_cachedGameData);
    const IEventsGameApi* const events = EventsApi();
    const std::string title = level && events ? events->GetEventTitle(*level->EventPlayRequest()) : "";
    return title.empty() ? BaseGameModeStrategy::GetLevelTitle() : title;
}

// The data passed in is ignored: the stored request says what to restart, and once its event is
// over the main screen opens instead.
void EventsCoreGameModeStrategy::RestartLevel(const GameDataPtr&) {
    if (!_cachedPlayRequest) return;
    if (IsEventActive()) {
        _appStateSender->RequestLevelStart(_cachedPlayRequest, true, true);
    } else {
        OpenMainScreen();
    }
}

void EventsCoreGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    if (TryRemember(gameData)) {
        SendProgress(*_cachedPlayRequest);
        _appStateSender->EventLevelStarted(*_cachedPlayRequest);
        _isEventActive = true;
    }
    BaseGameModeStrategy::OnLevelStarted(gameData, gameWindow);
}

void EventsCoreGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    // The stored flag decides, not a new test, so a level started 10 minutes before the event's
    // end and won 5 minutes after it is still reported. The flag is tested again only after the
    // report, ready for the win screen's colours.
    if (TryRemember(gameData) && _isEventActive) {
        SendProgress(*_cachedPlayRequest);
        _appStateSender->EventLevelCompleted(*_cachedPlayRequest, FloorToInt(gameData->LevelTime1S()),
                                             BuildBoostersDictionary());
        _isEventActive = IsEventActive();
    }
    BaseGameModeStrategy::OnLevelCompleted(gameData, gameWindow);
}

void EventsCoreGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    BaseGameModeStrategy::OnLevelFailed(gameData, gameWindow);
    // Unlike a win, a loss is tested against the event as it is now, so one that comes after the
    // end is not reported.
    if (!TryRemember(gameData) || !IsEventActive()) return;
    SendProgress(*_cachedPlayRequest);
    _appStateSender->EventLevelLose(*_cachedPlayRequest, FloorToInt(gameData->LevelTime1S()),
                                    BuildBoostersDictionary());
}

void EventsCoreGameModeStrategy::OnGameScreenBackClick(const GameDataPtr& gameData) {
    if (const auto level = AsEventLevel(gameData)) SendProgress(*level->EventPlayRequest());
    OpenEventScreen(kFromGameScreen);
}

void EventsCoreGameModeStrategy::OpenEventScreen(const std::string& placement) {
    IEventsGameApi* const events = EventsApi();
    // The request is read only once it is known to be there, so the order of these tests matters.
    // If the event's screen does not open, the main screen does.
    if (events && _cachedPlayRequest && events->OpenEventScreen(*_cachedPlayRequest, placement, false)) return;
    OpenMainScreen();
}

WinScreenButtonsConfig EventsCoreGameModeStrategy::GetWinScreenButtonsConfig(ui::IWindowController&) {
    return {{WinScreenButtonType::Continue, KeptAlive([this] { OpenEventScreen(kFromWinScreen); })}};
}

WinScreenColorsConfig EventsCoreGameModeStrategy::GetColorsConfig() {
    if (!_isEventActive) return BaseGameModeStrategy::GetColorsConfig();
    // The new value takes effect at the next call: an event that has ended since the win is still
    // asked for its colours here. The check above also guards the request read below, which is
    // always stored before the flag becomes true.
    _isEventActive = IsEventActive();
    const IEventsGameApi* const events = EventsApi();
    const auto data = events ? events->GetWinScreenData(*_cachedPlayRequest) : std::nullopt;
    if (!data) return BaseGameModeStrategy::GetColorsConfig();
    return {.overlayTop = data->overlayTop,
            .overlayBottom = data->overlayBottom,
            .rays = themes::ColorOf("quilkit_winscreen_rays_liveops"),
            .backgroundGradientTop = data->gradientTop,
            .backgroundGradientMiddle = data->gradientCenter,
            .backgroundGradientBottom = data->gradientBottom,
            .previewShadow = data->shadow,
            .buttonColors = {.background = data->buttonFill,
                             .shadow = data->shadow,
                             .text = themes::ColorOf("quilkit_winscreen_button_primary_text")}};
}

LevelDataPtr EventsCoreGameModeStrategy::LoadLevelData(game_data::GameMode mode, const std::string&) {
    throw std::logic_error("Levels of " + EnumName(mode) + " can only be started by their event");
}

GameDataPtr EventsCoreGameModeStrategy::CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) {
    const auto eventLevel = AsEventLevel(gameData);
    // The same object is kept and given the new level, so other holders of it see the change. Data
    // of another mode gives null.
    if (eventLevel) eventLevel->SetLevelData(std::move(level));
    return eventLevel;
}

}  // namespace veltrix::app
