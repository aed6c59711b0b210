/*
 * Plays daily challenge levels on top of the base behaviour. Game data is first cast to the daily
 * type; if that succeeds, the start, progress, win and loss also go to the challenge's reporter
 * under the day's date, and the base handlers run either way. The win screen receives callbacks
 * for its widgets, its calendar and the end of its animation, and the last of these leads to the
 * rating dialog or else to an ad and a promo. A restart finds its level through the date in the
 * level id.
 */
#include "app/modes/DailyChallengeGameModeStrategy.h"

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/scene/Screen.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/DailyChallengeGameData.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "localization/Localize.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::app {

using namespace game_services;
using namespace daily_challenge;
using core::ProjectContext;

namespace {

constexpr int32_t kWalletWidgetPriority = -1;
constexpr uint32_t kWalletWidgetSubsystemId = 107;

// Null both for null input and for data of another type, so one check at the caller covers the two
// cases.
std::shared_ptr<DailyChallengeGameData> AsDay(const GameDataPtr& gameData) {
    return std::dynamic_pointer_cast<DailyChallengeGameData>(gameData);
}

}  // namespace

DailyChallengeGameModeStrategy::DailyChallengeGameModeStrategy(game_data::GameProfileManager& gameProfileManager,
                                                               IRateUs& rateUsController,
                                                               IDailyChallengeFacade& dailyChallengeInitializer,
                                                               IRewardedFacade& rewardedFacade,
                                                               WinScreenWidgetsProvidersRegistry& widgetsProviders,
                                                               IDailyChallengeScreens& screens,
                                                               RequestLevelStartDelegate requestLevelStart)
    : BaseGameModeStrategy(gameProfileManager, rateUsController, rewardedFacade, widgetsProviders,
                           std::move(requestLevelStart)),
      _dailyChallengeInitializer(dailyChallengeInitializer),
      _screens(screens),
      _fullScreenOfferService(ProjectContext::Require<IFullScreenOfferService>()) {}

IDailyChallengeLevelReporter& DailyChallengeGameModeStrategy::Sender() const {
    return *Ref(_dailyChallengeInitializer->DailyChallengeAppStateSender());
}

void DailyChallengeGameModeStrategy::OpenCalendarWindow(std::optional<StarCorners> starCorners) {
    _screens->OpenCalendar(ShowCalendarPlacement::win_screen, starCorners, false);
}

// The strategy holds no ads manager: the container's is asked at the call.
void DailyChallengeGameModeStrategy::AfterWinScreenShow() {
    if (_rateUsController->ShowRateDialog(RateUsPlacement::dc)) return;
    // The callback captures this copy and not the strategy, which may be gone by the time the ad
    // ends.
    const Ref offers = _fullScreenOfferService;
    ProjectContext::Require<platform::IAdsManager>().ShowInterstitial(
        constants::ads_placements::kGameFinishInterstitial,
        {offers, [offers](platform::AdState state) {
             // Other states are passed over. The promo follows a closed ad, and also takes its
             // turn when no ad was shown.
             if (!IsClosedOrNotShown(state)) return;
             offers->TryShowPromoForPlacement(PromoPlacement::WinScreen);
         }});
}

void DailyChallengeGameModeStrategy::PlayClick() const {
    if (_soundManager) _soundManager->PlayButtonClick();
}

// The language is the whole game's, reached through `Localize` rather than a localisation controller held here.
std::string DailyChallengeGameModeStrategy::GetLevelTitle() const {
    const auto day = AsDay(_cachedGameData);
    if (!day) return BaseGameModeStrategy::GetLevelTitle();
    // For 5 March the key is month_03_day and the argument is 5.
    return localization::Localize(fmt::format("month_{:02}_day", day->Date().Month()), day->Date().Day());
}

void DailyChallengeGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    if (const auto day = AsDay(gameData)) {
        // Set ahead of the report, since the base method fills the cache only after it.
        _cachedGameData = day;
        Sender().OnLevelStarted(day->LevelId(), day->Date(), day->LevelProgress(), day->ClickSource());
    }
    BaseGameModeStrategy::OnLevelStarted(gameData, gameWindow);
}

void DailyChallengeGameModeStrategy::OnProgressChanged(const GameDataPtr& gameData, float progress) {
    BaseGameModeStrategy::OnProgressChanged(gameData, progress);
    if (const auto day = AsDay(gameData)) Sender().OnLevelProgressChanged(day->Date(), progress);
}

void DailyChallengeGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    if (const auto day = AsDay(gameData)) Sender().OnLevelCompleted(day->Date(), day->LevelProgress());
    BaseGameModeStrategy::OnLevelCompleted(gameData, gameWindow);
}

void DailyChallengeGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    if (const auto day = AsDay(gameData)) {
        // The failure carries the progress reached, and the day then goes back to zero: a loss at
        // 0.6 sends 0.6 and then 0. Both go out before the base handler, whose offer may start the
        // level again.
        Sender().OnLevelFailed(day->Date(), day->LevelProgress());
        Sender().OnLevelProgressChanged(day->Date(), 0);
    }
    BaseGameModeStrategy::OnLevelFailed(gameData, gameWindow);
}

void DailyChallengeGameModeStrategy::OnGameScreenBackClick(const GameDataPtr&) {
    const auto day = AsDay(_cachedGameData);
    if (day) Sender().OnLevelProgressChanged(day->Date(), day->LevelProgress());
    // A level entered from the banner, or data that is no day, leads to the main screen; the other
    // sources return to the calendar.
    if (day && day->ClickSource() != PlayClickSource::banner) {
        _screens->OpenCalendar(ShowCalendarPlacement::game_screen, std::nullopt, true);
    } else {
        OpenMainScreen();
    }
    // Dropped on both paths, after which RestartAfterLose has no cached day to fall back on. The
    // local pointer holds the object until the method returns.
    _cachedGameData = nullptr;
}

void DailyChallengeGameModeStrategy::OpenWinScreen(const WinScreenOpeningData& data) {
    const auto day = AsDay(data.gameData);
    if (!day) return BaseGameModeStrategy::OpenWinScreen(data);
    Sender().OnLevelProgressChanged(day->Date(), 1);

    const Ref windows = &GetWindowsManager(data.windowsManager);
    // The widgets callback has to return a list, while KeptAlive discards its function's result.
    // It therefore captures a shared pointer of its own, which keeps the strategy alive in the
    // same way.
    const auto self = std::static_pointer_cast<DailyChallengeGameModeStrategy>(shared_from_this());
    // The widgets are built when the screen asks for them, not here, so the providers and wallets
    // are read at that moment.
    DailyChallengeGameResultScreenSettings settings{
        .Ui = {.Progress = 1,
               .NeedParticles = true,
               .NeedHideAnimation = true,
               .NeedFadeOnStart = true,
               .NeedShowRays = true,
               .OverrideWidgetSorting = true},
        .Month = day->Date(),
        .Widgets = [self, mode = day->GameMode(), windows] { return self->GetDcWidgets(mode, windows); },
        .OpenDailyChallengeCalendar = KeptAlive<std::optional<StarCorners>>(
            [this](std::optional<StarCorners> corners) { OpenCalendarWindow(corners); }),
        .InternalSubscribe = TerminationSubscriber(),
        .InternalUnsubscribe = TerminationUnsubscriber(),
        .WidgetAnimationComplete = KeptAlive([this] { AfterWinScreenShow(); }),
        .SubscribeOnWidgetAnimationComplete = true,
    };
    _screens->OpenWinScreen(*windows, std::move(settings), data.transition);
}

std::vector<DailyChallengeWidgetPair> DailyChallengeGameModeStrategy::GetDcWidgets(game_data::GameMode mode,
                                                                                   ui::IWindowsManager* windows) {
    const WidgetsConfig config = GetWidgetsConfig(mode);
    std::vector<DailyChallengeWidgetPair> list;
    for (const WidgetData& widget : config.widgetsData) list.push_back({widget.priority, widget.widgetDataPair});
    if (config.walletsData.empty()) return list;

    // Without the events there are no settings to name the system.
    const IEventsGameApi* const events = EventsApi();
    const auto wallet = _screens->CreateWalletWidget({
        .id = {events ? events->WidgetSystemId() : 0, kWalletWidgetSubsystemId, UINT32_MAX},
        .wallets = config.walletsData,
        .rewardedKey = constants::ads_placements::kWalletWidgetRewarded,
        .noAds = true,
        .clickSound = KeptAlive([this] { PlayClick(); }),
        .windowsManager = windows,
        .fullScreenWidth = Screen::Size().x,
    });
    if (wallet) list.push_back({kWalletWidgetPriority, wallet});
    // Moves the wallet from the end to its place: priorities 0, 5 and -1 become -1, 0 and 5. The
    // sort is not stable, so widgets of equal priority may change places.
    std::ranges::sort(list, {}, &DailyChallengeWidgetPair::priority);
    return list;
}

// Turns the id back into its date and looks the level up by that; the mode plays no part. An id
// that yields no date, or a facade without a provider, gives null.
LevelDataPtr DailyChallengeGameModeStrategy::LoadLevelData(game_data::GameMode, const std::string& levelId) {
    const std::optional<DateTime> date = DailyChallengeGameData::DateOfLevelId(levelId);
    IDailyChallengeLevelsProvider* const levels = _dailyChallengeInitializer->LevelsProvider();
    return date && levels ? levels->TryGetLevel(*date) : nullptr;
}

// Keeps the difficulty, date, click source and mode of the old data and takes the new level. The
// old progress is not passed on.
GameDataPtr DailyChallengeGameModeStrategy::CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) {
    const auto day = AsDay(gameData);
    if (!day) return nullptr;
    return std::make_shared<DailyChallengeGameData>(day->Difficulty(), day->Date(), day->ClickSource(),
                                                    std::move(level), day->GameMode());
}

// Asks the challenge to start the day, where RestartLevel goes through the request delegate. The
// click source becomes lose_screen, while CreateGameData keeps the original one. Without a day in
// either the argument or the cache, nothing happens.
void DailyChallengeGameModeStrategy::RestartAfterLose(const GameDataPtr& gameData) {
    auto day = AsDay(gameData);
    if (!day) day = AsDay(_cachedGameData);
    if (!day) return;
    Sender().RequestLevelStart(day->Date(), day->LevelProgress(), PlayClickSource::lose_screen, false);
}

DailyChallengeGameModeStrategyProvider::DailyChallengeGameModeStrategyProvider(
    game_data::GameProfileManager& gameProfileManager, IRateUs& rateUsController,
    IDailyChallengeFacade& dailyChallengeInitializer, IRewardedFacade& rewardedFacade,
    WinScreenWidgetsProvidersRegistry& widgetsProviders, IDailyChallengeScreens& screens)
    : _gameProfileManager(gameProfileManager),
      _rateUsController(rateUsController),
      _dailyChallengeInitializer(dailyChallengeInitializer),
      _rewardedFacade(rewardedFacade),
      _widgetsProviders(widgetsProviders),
      _screens(screens) {}

// The strategy must be owned by a shared pointer, because KeptAlive and OpenWinScreen call
// shared_from_this, which throws std::bad_weak_ptr without such an owner. Each call makes a
// separate strategy with its own cached level.
std::shared_ptr<IGameModeStrategy> DailyChallengeGameModeStrategyProvider::ProvideStrategy(
    RequestLevelStartDelegate requestLevelStart) {
    return std::make_shared<DailyChallengeGameModeStrategy>(
        *_gameProfileManager, *_rateUsController, *_dailyChallengeInitializer, *_rewardedFacade, *_widgetsProviders,
        *_screens, std::move(requestLevelStart));
}

}  // namespace veltrix::app
