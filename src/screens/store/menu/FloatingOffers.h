#pragma once

#include "engine/assets/BundleTemplate.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "screens/store/items/StoreFrontSlots.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "ui/kit/buttons/QuilButton.h"

namespace veltrix::screens {

/// A small button at the main menu's edge that opens a full-screen offer.
class FloatingOfferControllerBase : public Component {
public:
    virtual void Initialize();
    void SetIcon(std::shared_ptr<Sprite> icon) { _icon->SetSprite(std::move(icon)); }

protected:
    /// A tile with the template's "icon", over a pill with the caption.
    /// The caption, when wider than the tile, stands out towards the screen's middle only: `outerSide` is the side of
    /// the tile that faces the screen's edge.
    ui::Element Compose(const BundleTemplate& source, const ui::Wording& caption, Align outerSide);
    virtual void OnButtonClick() = 0;
    /// On every second of the clock.
    virtual void RefreshCountdown() {}

    Ref<game_services::IFullScreenOfferService> _fullScreenOfferService;
    Ref<Label> _caption;

private:
    void Update() override;
    bool NeedsEveryFrame() const override { return false; }

    Ref<kit::QuilButton> _button;
    Ref<Image> _icon;
    float _timerRemaining = 0;
};

/// Today's offer, with the time that it has left.
class FloatingOfferController final : public FloatingOfferControllerBase {
public:
    static ui::Element Template(const BundleTemplate& source);

    void Initialize() override;

private:
    void OnButtonClick() override { _fullScreenOfferService->TryShowCurrentRotationOffer(); }
    void RefreshCountdown() override;

    Ref<IOfferRotationService> _offerRotationService;
    std::optional<game_data::StoreFrontItemData> _itemData;
    Ref<StoreFrontBadgeController> _badge;
};

/// The offer to remove the ads.
class FloatingRemoveAdsController final : public FloatingOfferControllerBase {
public:
    static ui::Element Template(const BundleTemplate& source);

private:
    void OnButtonClick() override { _fullScreenOfferService->ShowRemoveAdsPromo(); }
};

}  // namespace veltrix::screens
