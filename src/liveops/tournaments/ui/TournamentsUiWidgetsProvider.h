#pragma once

#include <functional>
#include <memory>

#include "liveops/tournaments/TournamentsController.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/widgets/framework/WidgetData.h"
#include "ui/widgets/wallet/QuilWalletData.h"

namespace veltrix::widgets {
struct QuilPromoWidgetContentData;
struct QuilPromoWidgetLockedStateContentData;
struct QuilWidgetTimerData;
}  // namespace veltrix::widgets

namespace veltrix::tournaments {

class SavedExtraScoresProvider;
struct TournamentsPromoWidgetScriptable;
enum class TournamentWidgetType : int32_t;

/// Fills the win screen's widget records for the current tournament: its promo and progress widgets and the wallet of
/// the points that the last level earned, with their texts, timers, analytics and taps.
class TournamentsUiWidgetsProvider final : public Object, public TournamentsSubControllerBase {
public:
    static constexpr float kPromoContentHeight = 66;

    TournamentsUiWidgetsProvider(TournamentsController& controller, const TournamentsInitializationData& data,
                                 SavedExtraScoresProvider& extraScores);

    /// Null when a template or the bundle's promo widget asset is missing.
    std::shared_ptr<widgets::QuilWidgetDataPair> GetPromoWidgetDataPair(int32_t gameMode);
    std::shared_ptr<widgets::QuilWidgetDataPair> GetProgressWidgetDataPair(int32_t gameMode);
    /// The promo card behind the gradual-launch lock, or opening it.
    std::shared_ptr<widgets::QuilWidgetDataPair> GetLockedWidgetDataPair(int32_t gameMode);
    /// Null when there is nothing to show.
    std::shared_ptr<widgets::QuilWalletDataPair> GetWalletWidgetDataPair(bool enableRewarded);

    /// The settings' templates, taken when the provider is made.
    TournamentsWidgetTemplates Templates;

private:
    const TournamentsPromoWidgetScriptable* PromoScriptable() const;
    /// The promo card's picture and background.
    std::shared_ptr<widgets::QuilPromoWidgetContentData> CreatePromoFace(
        const TournamentEvent& tournament, const TournamentsPromoWidgetScriptable& promo) const;
    std::shared_ptr<widgets::QuilPromoWidgetContentData> CreatePromoContentData(TournamentEvent& tournament);
    /// How far the player is towards the first gradual-launch condition. Its slider starts where the last one ended,
    /// and the unlock plays once.
    widgets::QuilPromoWidgetLockedStateContentData CreateLockedStateContentData(TournamentEvent& tournament,
                                                                                bool unlockAnimation);
    /// No gradual-launch gate, or it was passed: taps open the tournament.
    bool IsGateOpen() const;
    widgets::WidgetAnalyticsDataPtr Analytics(int32_t gameMode, TournamentWidgetType type);
    void OnShow(TournamentWidgetType type, const widgets::QuilAbstractWidgetControllerData& data);
    void OnTap(TournamentWidgetType type, const widgets::QuilAbstractWidgetControllerData& data);
    /// False, and nothing sent, for a tournament that has nothing to show.
    bool SendWidgetEvent(TournamentWidgetType type, const widgets::QuilAbstractWidgetControllerData& data, bool tap);
    void OnWalletCollect(widgets::QuilWalletData& wallet);
    int OnWalletAmount(widgets::QuilWalletData& wallet);
    std::shared_ptr<widgets::QuilWidgetTimerData> Timer(const TournamentEvent& tournament) const;

    SavedExtraScoresProvider& _savedExtraScoresProvider;
    int _lastWalletAmount = 0;
};

}  // namespace veltrix::tournaments
