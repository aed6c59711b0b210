#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"

#include <cmath>

#include "core/app/ApplicationUtils.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/data/SavedResultsProviders.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "themes/ThemeManager.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"

namespace veltrix::tournaments {

namespace {

widgets::QuilWidgetId WidgetIdOf(const TournamentEvent& tournament) {
    return {tournament.WidgetId.systemId, tournament.WidgetId.subsystemId, tournament.WidgetId.itemId};
}

TournamentStateAnalytics AnalyticsState(const TournamentEvent& tournament) {
    if (!core::ApplicationUtils::IsInternetConnection()) return TournamentStateAnalytics::no_internet;
    if (tournament.IsFinished) return TournamentStateAnalytics::time_out;
    if (!tournament.IsCalibrated()) return TournamentStateAnalytics::calibraion;
    return TournamentStateAnalytics::active;
}

}  // namespace

TournamentsWidgetTemplates TournamentsWidgetTemplates::Standard() {
    return {.BaseWidgetTemplate = ui::UiTemplate::Of<widgets::QuilBaseWidgetController>(),
            .PromoWidgetContentTemplate = ui::UiTemplate::Of<widgets::QuilPromoWidgetContent>(),
            .WalletChipsTemplate = ui::UiTemplate::Of<widgets::QuilWalletChipsBehaviour>(),
            .RewardBadgeTemplate = ui::UiTemplate::Of<widgets::QuilRewardBadgeBehaviour>()};
}

TournamentsUiWidgetsProvider::TournamentsUiWidgetsProvider(TournamentsController& controller,
                                                           const TournamentsInitializationData& data,
                                                           SavedExtraScoresProvider& extraScores)
    : TournamentsSubControllerBase(controller, data), _savedExtraScoresProvider(extraScores) {}

std::shared_ptr<widgets::QuilWidgetTimerData> TournamentsUiWidgetsProvider::Timer(
    const TournamentEvent& tournament) const {
    // The server's end on the device's clock, so that a device clock that runs ahead still counts down rightly.
    const int64_t offset = Controller.TimeStamps() ? Controller.TimeStamps()->LocalOffset() : 0;
    auto timer = std::make_shared<widgets::QuilWidgetTimerData>();
    timer->endDate = Optimize::ConvertFromUnixTimestamp(tournament.FinishDate + offset);
    return timer;
}

widgets::WidgetAnalyticsDataPtr TournamentsUiWidgetsProvider::Analytics(int32_t gameMode, TournamentWidgetType type) {
    auto analytics = std::make_shared<widgets::QuilWidgetAnalyticsData>();
    analytics->gameMode = gameMode;
    analytics->widgetShow = {this,
                             [this, type](widgets::QuilAbstractWidgetControllerData& data) { OnShow(type, data); }};
    return analytics;
}

std::shared_ptr<widgets::QuilPromoWidgetContentData> TournamentsUiWidgetsProvider::CreatePromoContentData(
    const TournamentEvent& tournament) {
    const auto& bundle = Controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    if (!bundle || !bundle->Settings.PromoWidgetScriptable) return nullptr;
    const TournamentsPromoWidgetScriptable& promo = *bundle->Settings.PromoWidgetScriptable;
    const TournamentsLocalizationController& texts = *Controller.LocalizationController();
    auto content =
        std::make_shared<widgets::QuilPromoWidgetContentData>(WidgetIdOf(tournament), kPromoContentHeight, false);
    content->title = texts.GetTranslation("tournaments_promo_widget_title");
    content->text = texts.GetTranslation("tournaments_promo_widget_description");
    content->titleColor = promo.TitleColor;
    content->textColor = promo.TextColor;
    content->sprite =
        TournamentsUiAssets::Sprite(Controller, texts.IsArabic() ? promo.SpriteArabicPath : promo.SpritePath);
    content->background = TournamentsUiAssets::Sprite(Controller, promo.Background);
    // The game gives the module no gradual-launch gate, so the card is never locked.
    content->type = widgets::QuilPromoWidgetType::DefaultPromo;
    return content;
}

std::shared_ptr<widgets::QuilWidgetDataPair> TournamentsUiWidgetsProvider::GetPromoWidgetDataPair(int32_t gameMode) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || !Templates.BaseWidgetTemplate || !Templates.PromoWidgetContentTemplate) return nullptr;
    const auto content = CreatePromoContentData(*tournament);
    if (!content) return nullptr;
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = Controller.LocalizationController()->GetTranslation("tournaments_promo_widget_button");
    button->ui.overrideColors = true;
    button->ui.getColors = {
        this, [] {
            const Color background =
                themes::ThemeManager::GetColorStatic("tn_widget_button_background").value_or(Color::White());
            const Color text = themes::ThemeManager::GetColorStatic("tn_widget_button_text").value_or(Color::Black());
            return widgets::ColorPair{background, text};
        }};
    button->click = {this, [this](widgets::QuilAbstractWidgetControllerData& data) {
                         if (Controller.CurrentTournament()) OnTap(TournamentWidgetType::promo, data);
                     }};
    auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        WidgetIdOf(*tournament), widgets::QuilWidgetContentDataPair{Templates.PromoWidgetContentTemplate, content},
        Timer(*tournament), button, Analytics(gameMode, TournamentWidgetType::promo));
    return std::make_shared<widgets::QuilWidgetDataPair>(
        widgets::QuilWidgetDataPair{Templates.BaseWidgetTemplate, data});
}

std::shared_ptr<widgets::QuilWidgetDataPair> TournamentsUiWidgetsProvider::GetProgressWidgetDataPair(int32_t gameMode) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || !Templates.ProgressWidgetTemplate || !Templates.ProgressWidgetContentTemplate ||
        !Templates.CreateProgressContentData) {
        return nullptr;
    }
    const widgets::QuilWidgetId id = WidgetIdOf(*tournament);
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->click = {this, [this](widgets::QuilAbstractWidgetControllerData& data) {
                         if (!Controller.CurrentTournament()) return;
                         Data.SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
                         OnTap(TournamentWidgetType::progress, data);
                     }};
    auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        id,
        widgets::QuilWidgetContentDataPair{Templates.ProgressWidgetContentTemplate,
                                           Templates.CreateProgressContentData(id)},
        Timer(*tournament), button, Analytics(gameMode, TournamentWidgetType::progress));
    return std::make_shared<widgets::QuilWidgetDataPair>(
        widgets::QuilWidgetDataPair{Templates.ProgressWidgetTemplate, data});
}

std::shared_ptr<widgets::QuilWalletDataPair> TournamentsUiWidgetsProvider::GetWalletWidgetDataPair(
    bool enableRewarded) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    SpritePtr icon;
    if (!tournament || Controller.UiController()->GetSpecialIconSprite(icon, true) == SpecialIconType::None || !icon ||
        !Templates.WalletChipsTemplate || !Templates.RewardBadgeTemplate) {
        return nullptr;
    }
    if (!tournament->HasLeaderboards() || !tournament->HasTotalScore() || !tournament->IsCalibrated()) return nullptr;
    const auto [initial, modified] = Controller.ModifiersApplier()->GetLastEarnedScore();
    if (initial == 0 || modified == 0) return nullptr;
    auto wallet = std::make_shared<widgets::QuilWalletData>();
    wallet->id = WidgetIdOf(*tournament);
    wallet->icon = icon;
    wallet->startAmount = std::max(0, tournament->GetCalibratedScore() - modified);
    wallet->amount = initial;
    wallet->rewardedEnable = enableRewarded;
    wallet->walletCollectReward = {this, &TournamentsUiWidgetsProvider::OnWalletCollect};
    wallet->updateAmountRequest = {this, [this](widgets::QuilWalletData& data) { return OnWalletAmount(data); }};
    return std::make_shared<widgets::QuilWalletDataPair>(
        widgets::QuilWalletDataPair{Templates.WalletChipsTemplate, Templates.RewardBadgeTemplate, wallet});
}

int TournamentsUiWidgetsProvider::OnWalletAmount(widgets::QuilWalletData&) {
    if (const TournamentEvent* tournament = Controller.CurrentTournament()) {
        _lastWalletAmount = tournament->GetCalibratedScore();
    }
    return _lastWalletAmount;
}

void TournamentsUiWidgetsProvider::OnWalletCollect(widgets::QuilWalletData& wallet) {
    if (!Controller.CurrentTournament()) return;
    uint32_t base = static_cast<uint32_t>(std::max(0, wallet.amount));
    for (const widgets::QuilWalletModifierData& modifier : wallet.modifiersData) base += modifier.amount;
    if (base == 0) return;
    const auto extra = static_cast<int32_t>(std::ceil((wallet.rewardedMultiplier - 1) * static_cast<float>(base)));
    _savedExtraScoresProvider.SaveExtraScore(extra, static_cast<int32_t>(base));
    Controller.BackendController()->TrySendRequestToServer(RequestReason::empty);
}

void TournamentsUiWidgetsProvider::OnShow(TournamentWidgetType type,
                                          const widgets::QuilAbstractWidgetControllerData& data) {
    SendWidgetEvent(type, data, false);
}

void TournamentsUiWidgetsProvider::OnTap(TournamentWidgetType type,
                                         const widgets::QuilAbstractWidgetControllerData& data) {
    if (SendWidgetEvent(type, data, true)) Controller.UiController()->OnWidgetClicked(type);
}

bool TournamentsUiWidgetsProvider::SendWidgetEvent(TournamentWidgetType type,
                                                   const widgets::QuilAbstractWidgetControllerData& data, bool tap) {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || (tournament->IsCalibrated() && !tournament->HasLeaderboards())) return false;
    const auto [placeSum, placeBest] =
        tournament->IsCalibrated() ? tournament->GetPlaces() : std::pair<int32_t, int32_t>{-1, -1};
    const int32_t position = data.analyticsData ? data.analyticsData->widgetPosition : 0;
    const auto send = tap ? &TournamentsAnalytics::WidgetAction : &TournamentsAnalytics::WidgetShow;
    send(tournament->Name, placeSum, placeBest, AnalyticsState(*tournament), static_cast<int32_t>(type), position);
    return true;
}

}  // namespace veltrix::tournaments
