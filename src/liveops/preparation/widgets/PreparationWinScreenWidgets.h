#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Bundle.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/preparation/PreparationEvent.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"
#include "ui/widgets/wallet/QuilWalletData.h"

namespace veltrix::preparation {

/// Builds the holiday widgets' data for the widget kit and answers their taps.
class PreparationEventFeatureWidgetsDataProvider final : public Object {
public:
    explicit PreparationEventFeatureWidgetsDataProvider(EventPreparationController& controller)
        : _controller(controller) {}

    std::optional<widgets::QuilWidgetDataPair> GetProgress(PreparationEvent& event, int32_t gameMode);
    std::optional<widgets::QuilWidgetDataPair> GetPromo(PreparationEvent& event, int32_t gameMode);
    /// The launch's locked card alone, without a button.
    std::optional<widgets::QuilWidgetDataPair> GetLocked(PreparationEvent& event, int32_t gameMode);
    /// The currency that the level just paid into the event, or none without its icon.
    std::shared_ptr<widgets::QuilWalletDataPair> GetWallet(PreparationEvent& event,
                                                           const widgets::QuilWidgetSetup& setup, int32_t gameMode);

    /// The locked view's data for an event that a gradual launch holds back or has just let through.
    std::shared_ptr<widgets::QuilPromoWidgetContentData> LockedPromo(PreparationEvent& event);
    /// The promo card in a package's look; null without its icon.
    static std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoCard(
        const Bundle& bundle, const EventPreparationPromoWidgetScriptable& look, widgets::QuilWidgetId id);
    /// The locked view's slider and locker in the colours that `color` finds for their theme keys.
    static void ApplyLockedColors(widgets::QuilPromoWidgetLockedStateContentData& locked,
                                  const std::function<std::optional<Color>(const std::string&)>& color);
    /// The locked slider's line for a slider value: "{done} of {target}" in the event's words.
    static std::string LockedText(uint32_t eventId, int32_t target, float value);

private:
    /// The launch's first condition as the locked view shows it, in the event's colours.
    void SetLockedState(widgets::QuilPromoWidgetContentData& promo, PreparationEvent& event);
    std::shared_ptr<widgets::QuilWidgetButtonData> Button(PreparationEvent& event);
    void OnClick(uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data);

    EventPreparationController& _controller;
};

/// The holiday event's widgets on the win screen: one a live event, chosen by the setup of its levels mode.
class PreparationEventFeatureWinScreenWidgets final : public events::IEventTypeFeatureWinScreenWidgets {
public:
    explicit PreparationEventFeatureWinScreenWidgets(EventPreparationController& controller)
        : _controller(controller), _widgetsProvider(controller) {}

    void SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setups) override { _setups = setups; }
    std::vector<widgets::QuilWidgetDataPair> GetWidgetsList(int32_t gameMode) const override;
    std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> GetWalletsList(int32_t gameMode) const override;
    std::vector<WinScreenWidgetPair> GetWidgets(int32_t) const override { return {}; }

    /// The last setup of that level mode, or null.
    const widgets::QuilWidgetSetup* SetupFor(LevelsMode mode) const;
    static bool IsLocked(PreparationEvent& event);

private:
    EventPreparationController& _controller;
    mutable PreparationEventFeatureWidgetsDataProvider _widgetsProvider;
    std::vector<widgets::QuilWidgetSetup> _setups;
};

}  // namespace veltrix::preparation
