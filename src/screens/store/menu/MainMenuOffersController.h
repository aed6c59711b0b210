#pragma once

#include "engine/tween/Tween.h"
#include "screens/menu/main/MainMenuWindowOffersLayoutConfig.h"
#include "screens/store/menu/FloatingOffers.h"

namespace veltrix::screens {

/// The floating offers, in the room that the rest of the main menu leaves.
class MainMenuOffersController final : public Component {
public:
    static ui::Element Template();

    void Initialize(MainMenuWindowOffersLayoutConfig config);
    /// On a small phone, the title gives way to the offers.
    void Show();
    void UpdateLayout();
    void AfterShow();

private:
    void Update() override;
    void OnRectSizeChanged() override;
    /// It asks for the frame of its next check.
    bool NeedsEveryFrame() const override { return false; }
    /// The margins, and whether the small phone's layout holds, as the window's shape gives them.
    void ChooseMargins();
    void CreateOffersFromBundle();
    void CheckOffersStatus();
    void RefreshOffer(std::optional<game_data::StoreFrontItemData> offer);
    void RefreshRemoveAds();
    bool IsRemoveAdsVisible() const;
    template <class T>
    T* CreateFloating(const char* templateName, Node* parent);

    Ref<Node> _offerParent;
    Ref<Node> _noAdsOfferParent;
    Ref<CanvasGroup> _rootCanvasGroup;
    Ref<StoreFrontController> _storeFront;
    MainMenuWindowOffersLayoutConfig _layoutConfig;
    Ref<FloatingOfferController> _floatingOffer;
    Ref<FloatingRemoveAdsController> _floatingRemoveAds;
    std::optional<game_data::StoreFrontItemData> _currentOfferData;
    Tween _fadeInTween;
    float _offsetX = 0;
    float _checkTimer = 0;
    bool _isSmallPhone = false;
    bool _isLayingOut = false;
};

}  // namespace veltrix::screens
