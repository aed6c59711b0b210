/*
 * Draws a small tappable picture that starts the purchase of the ad removal item, and switches its
 * own node off once the profile reports ads as disabled. Initialize looks up the profile and the
 * store front, Subscribe connects the tap, and Update watches the profile.
 */
#include "screens/store/menu/NoAdsPromoteButton.h"

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontIds.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::screens {

namespace {

constexpr float kTabletScale = 1.14f;

}  // namespace

ui::Element NoAdsPromoteButton::Template() {
    return ui::View<NoAdsPromoteButton>([](NoAdsPromoteButton& view) {
        return ui::Box(ui::Picture(kit::art::kNoAds).Size(32).NeverMirrored())
            .Size(44)
            .Tappable()
            .With<kit::QuilButton>()
            .Into(view._button);
    });
}

void NoAdsPromoteButton::Initialize() {
    _userProfileManager = core::ProjectContext::GetInstance<game_data::UserProfileManager>();
    _storeFrontController = core::ProjectContext::GetInstance<StoreFrontController>();
    // The 44 unit button comes out at 44 * 1.14, about 50 units, on a tablet.
    if (core::ScreenUtils::IsTablet()) GetNode()->SetLocalScale(kTabletScale);
}

void NoAdsPromoteButton::Subscribe() {
    _button->Subscribe({this, &NoAdsPromoteButton::OnClick});
}

void NoAdsPromoteButton::Unsubscribe() {
    _button->UnsubscribeAll();
}

void NoAdsPromoteButton::Update() {
    // Checked on each update, so a change in the profile removes a button already on screen
    // without an event to listen for.
    if (_userProfileManager && !_userProfileManager->IsAdsEnabled()) GetNode()->SetActive(false);
}

void NoAdsPromoteButton::OnClick() {
    if (!_storeFrontController) return;
    if (const auto item = _storeFrontController->GetItemById(store_ids::kRemoveAds)) {
        _storeFrontController->StartPurchase({*item}, "game_screen_no_ads_promote");
    }
}

}  // namespace veltrix::screens
