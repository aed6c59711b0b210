#pragma once

#include "game_services/analytics/PurchasesAnalytics.h"
#include "screens/store/items/StoreFrontItem.h"
#include "ui/framework/Windows.h"

namespace veltrix::screens {

/// One opening of `FullScreenOfferWindow`.
struct FullScreenOfferStoreFrontItemSettings : StoreFrontItemSettings {
    /// The window adopts it.
    Ref<StoreFrontItem> itemInstance;
    Action onClose;
    Color backgroundGradientColor1;
    Color backgroundGradientColor2;
    game_services::InAppScreenImpressionState impressionState{};
};

/// One item of the store over the whole screen. It closes itself when that item is bought, or when it is a rotation
/// offer whose turn has ended.
class FullScreenOfferWindow final : public ui::AbstractWindowViewController,
                                    public ui::IOpen<FullScreenOfferStoreFrontItemSettings> {
public:
    static constexpr const char* kScreenId = "fullscreen_offer";

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(FullScreenOfferStoreFrontItemSettings settings) override;
    void Close();

    /// An offer of the rotation is on offer until the last second of its turn; any other item always is.
    static bool IsOnOffer(StoreFrontController& storeFront, const game_data::StoreFrontItemData& item);

private:
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void AfterHide() override;
    void OnClickItem(const StoreFrontItemSettings& itemSettings);
    void OnPurchaseComplete(const StoreFrontItemSettings& itemSettings, const std::string& placement);
    void OnCloseButtonClicked();
    void SendAction(std::string_view action) const;
    Routine WatchTheEnd();
    void OnEnded();

    Ref<Node> _container;
    Ref<RoundedImage> _backgroundImage;
    Ref<kit::QuilButton> _closeButton;
    FullScreenOfferStoreFrontItemSettings _settings;
    /// Of the last tap on the item.
    std::optional<StoreFrontItemSettings> _itemSettings;
    bool _purchaseCompleted = false;
    RoutineHandle _watch;
};

}  // namespace veltrix::screens
