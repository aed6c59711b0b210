/*
 * Builds the main menu's floating offer buttons and keeps their captions up to date. Both kinds
 * share one layout from Compose, to which each Template gives its own caption and side. Initialize
 * then fetches the services, subscribes the button and refreshes the caption once. After that
 * Update calls RefreshCountdown as the clock's seconds turn; the offer to remove the ads doesn't
 * override it and so keeps its fixed caption.
 */
#include "screens/store/menu/FloatingOffers.h"

#include "core/container/ProjectContext.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "screens/store/items/Countdown.h"
#include "screens/store/templates/ItemParts.h"

namespace veltrix::screens {

using core::ProjectContext;
using store_templates::Bold;

namespace {

constexpr float kWidth = 68;
/// The caption may stand out a little from the tile.
constexpr float kCaptionMaxWidth = 88;

}  // namespace

// Also binds the icon, the caption and the button, which SetIcon, Initialize and RefreshCountdown
// use without a check. A caption of the full 88 is held at the outer edge, so it reaches 20 past
// the 68-wide button on the inner side.
ui::Element FloatingOfferControllerBase::Compose(const BundleTemplate& source, const ui::Wording& caption,
                                                 Align outerSide) {
    const ui::Element tile = ui::Panel({.color = palette::kPale, .radius = 18},
                                       ui::Picture(source.GetSprite("icon")).Size(44).NeverMirrored().Into(_icon));
    const ui::Element pill = ui::Row({.padding = {4, 0}}, Bold(caption, 12, palette::kWhite).Into(_caption))
                                 .Background({.color = palette::kInk, .radius = ui::kRound});
    return ui::Element("")
        .Size(kWidth, 80)
        .Add(ui::Element(tile).At(Align::Top, {0, -6}).Size(62),
             // Not past the tile's outer edge, which keeps the menu's margin from the screen's edge.
             ui::Element(pill).At(outerSide).HugWidth().MinWidth(kWidth).MaxWidth(kCaptionMaxWidth).Height(20))
        .Tappable()
        .With<kit::QuilButton>()
        .Into(_button);
}

void FloatingOfferControllerBase::Initialize() {
    _fullScreenOfferService = ProjectContext::Require<game_services::IFullScreenOfferService>();
    _button->Subscribe({this, &FloatingOfferControllerBase::OnButtonClick});
    // With nothing left to wait for, the next Update refreshes again and falls into step with the
    // clock.
    _timerRemaining = 0;
    RefreshCountdown();
}

void FloatingOfferControllerBase::Update() {
    _timerRemaining -= Time::Delta();
    if (_timerRemaining <= 0) {
        // Every 1 s from an arbitrary start, the caption showed each second up to a second late and out of step with
        // the store's countdowns to the same end; it ticks on the clock's seconds instead.
        _timerRemaining = static_cast<float>(SecondsToNextSecond());
        RefreshCountdown();
    }
    // The component doesn't ask for every frame, so it must book the one for its next tick. The
    // wait is turned from game time into real time: 0.5 s left at a scale of 2 is 0.25 s. At a
    // scale of 0 the countdown stands still, and dividing by it is avoided.
    if (Time::Scale() > 0) Engine::RequestFrame(_timerRemaining / Time::Scale());
}

ui::Element FloatingOfferController::Template(const BundleTemplate& source) {
    return ui::View<FloatingOfferController>([source](FloatingOfferController& offer) {
        const ui::Element badge = ui::Row({.padding = {6, 0}}, Bold("", 11, palette::kWhite))
                                      .Background({.color = palette::kRed, .radius = ui::kRound})
                                      .Height(18);
        // The badge starts hidden, and stays so unless Initialize finds one in the offer's style.
        return offer.Compose(source, "", Align::BottomLeft)
            .Add(StoreFrontBadgeController::Template(badge).At(Align::TopRight, {4, 2}).Hidden().Into(offer._badge));
    });
}

void FloatingOfferController::Initialize() {
    _offerRotationService = ProjectContext::Require<IOfferRotationService>();
    // Read once, so the badge and the countdown keep to this offer until Initialize runs again; a
    // tap leaves the choice of offer to the full-screen offer service.
    _itemData = _offerRotationService->GetCurrentRotationOffer();
    if (_itemData && !_itemData->style.badges.empty()) {
        const game_data::StoreItemBadge& badge = _itemData->style.badges.front();
        _badge->GetNode()->SetActive(true);
        _badge->SetData(badge.localizationKey, badge.value);
    }
    // Comes last because it calls RefreshCountdown, which needs the offer and the rotation service
    // set above.
    FloatingOfferControllerBase::Initialize();
}

void FloatingOfferController::RefreshCountdown() {
    if (!_itemData) return;
    const DateTime end = _offerRotationService->CalculateEndTime(*_itemData);
    // A zero date means that the offer has no end, so the caption is emptied.
    _caption->SetText(end == DateTime() ? "" : FormatTimeUntil(end));
}

ui::Element FloatingRemoveAdsController::Template(const BundleTemplate& source) {
    return ui::View<FloatingRemoveAdsController>([source](FloatingRemoveAdsController& offer) {
        return offer.Compose(source, ui::Localized("store_floating_no_ads"), Align::BottomRight);
    });
}

}  // namespace veltrix::screens
