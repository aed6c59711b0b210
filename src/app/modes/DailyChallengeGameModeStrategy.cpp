#include "app/modes/DailyChallengeGameModeStrategy.h"

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/scene/Screen.h"
#include "game_services/Constants.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/DailyChallengeGameData.h"
#include "localization/Localize.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::app {

using namespace game_services;
using namespace daily_challenge;
using core::ProjectContext;

namespace {

constexpr int32_t kWalletWidgetPriority = -1;
constexpr uint32_t kWalletWidgetSubsystemId = 107;

std::shared_ptr<DailyChallengeGameData> AsDay(const GameDataPtr& gameData) {
    return std::dynamic_pointer_cast<DailyChallengeGameData>(gameData);
}

IDailyChallengeLevelReporter& Sender() {
    return *Ref(ProjectContext::Require<IDailyChallengeFacade>().DailyChallengeAppStateSender());
}

IDailyChallengeScreens& Screens() {
    return ProjectContext::Require<IDailyChallengeScreens>();
}

void OpenCalendarWindow(std::optional<StarCorners> starCorners) {
    Screens().OpenCalendar(ShowCalendarPlacement::win_screen, starCorners, false);
}

void OfferPromoAfterAd(platform::AdState state) {
    if (!IsClosedOrNotShown(state)) return;
    ProjectContext::Require<IFullScreenOfferService>().TryShowPromoForPlacement(PromoPlacement::WinScreen);
}

void AfterWinScreenShow() {
    auto* const rateUs = ProjectContext::GetInstance<IRateUs>();
    if (rateUs && rateUs->ShowRateDialog(RateUsPlacement::dc)) return;
    ProjectContext::Require<platform::IAdsManager>().ShowInterstitial(
        constants::ads_placements::kGameFinishInterstitial, &OfferPromoAfterAd);
}

void PlayClick() {
    if (auto* const sounds = ProjectContext::GetInstance<SoundManager>()) sounds->PlayButtonClick();
}

}  // namespace

std::string DailyChallengeGameModeStrategy::GetLevelTitle() const {
    const auto day = AsDay(_cachedGameData);
    if (!day) return BaseGameModeStrategy::GetLevelTitle();
    return localization::Localize(fmt::format("month_{:02}_day", day->Date().Month()), day->Date().Day());
}

void DailyChallengeGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData, IGameWindow* gameWindow) {
    if (const auto day = AsDay(gameData)) {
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
        Sender().OnLevelFailed(day->Date(), day->LevelProgress());
        Sender().OnLevelProgressChanged(day->Date(), 0);
    }
    BaseGameModeStrategy::OnLevelFailed(gameData, gameWindow);
}

void DailyChallengeGameModeStrategy::OnGameScreenBackClick(const GameDataPtr&) {
    const auto day = AsDay(_cachedGameData);
    if (day) Sender().OnLevelProgressChanged(day->Date(), day->LevelProgress());
    if (day && day->ClickSource() != PlayClickSource::banner) {
        Screens().OpenCalendar(ShowCalendarPlacement::game_screen, std::nullopt, true);
    } else {
        OpenMainScreen();
    }
    _cachedGameData = nullptr;
}

void DailyChallengeGameModeStrategy::OpenWinScreen(const WinScreenOpeningData& data) {
    const auto day = AsDay(data.gameData);
    if (!day) return BaseGameModeStrategy::OpenWinScreen(data);
    Sender().OnLevelProgressChanged(day->Date(), 1);

    const Ref windows = &GetWindowsManager(data.windowsManager);
    const auto self = std::static_pointer_cast<DailyChallengeGameModeStrategy>(shared_from_this());
    DailyChallengeGameResultScreenSettings settings{
        .Ui = {.Progress = 1,
               .NeedParticles = true,
               .NeedHideAnimation = true,
               .NeedFadeOnStart = true,
               .NeedShowRays = true,
               .OverrideWidgetSorting = true},
        .Month = day->Date(),
        .Widgets = [self, mode = day->GameMode(), windows] { return self->GetDcWidgets(mode, windows); },
        .OpenDailyChallengeCalendar = &OpenCalendarWindow,
        .InternalSubscribe = &SubscribeToWidgetsTerminationRequests,
        .InternalUnsubscribe = &UnsubscribeFromWidgetsTerminationRequests,
        .WidgetAnimationComplete = &AfterWinScreenShow,
        .SubscribeOnWidgetAnimationComplete = true,
    };
    Screens().OpenWinScreen(*windows, std::move(settings), data.transition);
}

std::vector<DailyChallengeWidgetPair> DailyChallengeGameModeStrategy::GetDcWidgets(game_data::GameMode mode,
                                                                                   ui::IWindowsManager* windows) {
    const WidgetsConfig config = GetWidgetsConfig(mode);
    std::vector<DailyChallengeWidgetPair> list;
    for (const WidgetData& widget : config.widgetsData) list.push_back({widget.priority, widget.widgetDataPair});
    if (config.walletsData.empty()) return list;

    // Without the events there are no settings to name the system.
    const IEventsGameApi* const events = EventsApi();
    const auto wallet = Screens().CreateWalletWidget({
        .id = {events ? events->WidgetSystemId() : 0, kWalletWidgetSubsystemId, UINT32_MAX},
        .wallets = config.walletsData,
        .rewardedKey = constants::ads_placements::kWalletWidgetRewarded,
        .noAds = true,
        .clickSound = &PlayClick,
        .windowsManager = windows,
        .fullScreenWidth = Screen::Size().x,
    });
    if (wallet) list.push_back({kWalletWidgetPriority, wallet});
    std::ranges::sort(list, {}, &DailyChallengeWidgetPair::priority);
    return list;
}

LevelDataPtr DailyChallengeGameModeStrategy::LoadLevelData(game_data::GameMode, const std::string& levelId) {
    const std::optional<DateTime> date = DailyChallengeGameData::DateOfLevelId(levelId);
    IDailyChallengeLevelsProvider* const levels = ProjectContext::Require<IDailyChallengeFacade>().LevelsProvider();
    return date && levels ? levels->TryGetLevel(*date) : nullptr;
}

GameDataPtr DailyChallengeGameModeStrategy::CreateGameData(const GameDataPtr& gameData, LevelDataPtr level) {
    const auto day = AsDay(gameData);
    if (!day) return nullptr;
    return std::make_shared<DailyChallengeGameData>(day->Difficulty(), day->Date(), day->ClickSource(),
                                                    std::move(level), day->GameMode());
}

void DailyChallengeGameModeStrategy::RestartAfterLose(const GameDataPtr& gameData) {
    auto day = AsDay(gameData);
    if (!day) day = AsDay(_cachedGameData);
    if (!day) return;
    Sender().RequestLevelStart(day->Date(), day->LevelProgress(), PlayClickSource::lose_screen, false);
}

}  // namespace veltrix::app
