#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/EventTypeProviders.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"
#include "ui/widgets/wallet/QuilWalletData.h"

// The postcard's widgets on the win screen: a progress card in the keys mode, a promo card otherwise, a locked card
// while a gradual launch holds the event back, and the keys' wallet after a won ordinary level.
namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;

/// The content data of the progress card, which the screens' card content reads: the event and, while a gradual
/// launch holds it back, the promo look with its locked state.
using PostcardProgressContentMaker = std::function<widgets::WidgetContentDataPtr(
    PostcardEvent& event, std::shared_ptr<widgets::QuilPromoWidgetContentData> promo, ui::UiTemplate lockedContent)>;

class PostcardFeatureWidgetsDataProvider final : public Object {
public:
    explicit PostcardFeatureWidgetsDataProvider(PostcardController& controller) : _controller(controller) {}

    std::optional<widgets::QuilWidgetDataPair> GetProgressWidgetDataPair(PostcardEvent& event) const;
    std::optional<widgets::QuilWidgetDataPair> GetPromoWidgetDataPair(PostcardEvent& event) const;
    std::optional<widgets::QuilWidgetDataPair> GetLockedWidgetDataPair(PostcardEvent& event) const;
    std::shared_ptr<widgets::QuilWalletDataPair> GetWalletWidgetDataPair(PostcardEvent& event,
                                                                         const widgets::QuilWidgetSetup& setup,
                                                                         SpritePtr icon) const;

    void OnClick(uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data, bool isPromo) const;
    /// The boosted collect's extra keys: (multiplier - 1) x amount, rounded up.
    static uint32_t ExtraCurrency(float multiplier, int32_t amount);
    /// The locked card's "{0} of {1}": the target times the slider value, halves to even.
    static int32_t LockedCount(uint32_t target, float sliderValue);

    void SetProgressContentMaker(PostcardProgressContentMaker maker) { _progressContent = std::move(maker); }

private:
    std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoLook(PostcardEvent& event) const;
    void SetLockedState(widgets::QuilPromoWidgetContentData& promo, PostcardEvent& event, bool unlocking) const;
    std::shared_ptr<widgets::QuilWidgetTimerData> Timer(const PostcardEvent& event) const;
    std::shared_ptr<widgets::QuilWidgetAnalyticsData> ShowAnalytics(PostcardEvent& event, int type) const;

    PostcardController& _controller;
    PostcardProgressContentMaker _progressContent;
};

class PostcardFeatureWinScreenWidgets final : public events::IEventTypeFeatureWinScreenWidgets {
public:
    explicit PostcardFeatureWinScreenWidgets(PostcardController& controller)
        : _controller(controller), _widgetsProvider(std::make_unique<PostcardFeatureWidgetsDataProvider>(controller)) {}

    void SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setups) override { _setups = setups; }
    std::vector<widgets::QuilWidgetDataPair> GetWidgetsList(int32_t gameMode) const override;
    std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> GetWalletsList(int32_t gameMode) const override;
    std::vector<WinScreenWidgetPair> GetWidgets(int32_t) const override { return {}; }

    PostcardFeatureWidgetsDataProvider& Provider() const { return *_widgetsProvider; }
    /// 0 own levels, 1 keys, 2 own levels of a universal progress.
    static int SetupMode(const PostcardEvent& event);
    /// Whether the locked card is due now.
    static bool IsLockedDue(PostcardEvent& event);

private:
    PostcardController& _controller;
    std::unique_ptr<PostcardFeatureWidgetsDataProvider> _widgetsProvider;
    std::vector<widgets::QuilWidgetSetup> _setups;
};

}  // namespace veltrix::postcard
