#include "screens/store/menu/MainMenuOffersController.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/Constants.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/items/Countdown.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::screens {

using namespace game_services::constants::main_screen_offer;

namespace {

constexpr float kMinHeight = 89;
constexpr float kSmallPhoneAspect = 0.56f;
constexpr float kFadeInDuration = 0.3f;
constexpr double kRemoveAdsReminderHours = 48;
/// The menu's centre column on a tablet, which its banners and tabs keep to: the offers stand at its sides rather
/// than at the screen's.
constexpr float kTabletColumnWidth = 800;

// A row that the menu hides, such as the banners without providers, keeps its last height but takes no room.
float TotalHeight(const std::vector<Ref<Node>>& elements) {
    float height = 0;
    for (const Ref<Node>& element : elements) height += element && element->IsActiveSelf() ? element->Height() : 0;
    return height;
}

}  // namespace

ui::Element MainMenuOffersController::Template() {
    return ui::View<MainMenuOffersController>([](MainMenuOffersController& offers) {
        return ui::Element("")
            .Into(offers._rootCanvasGroup)
            .Add(ui::Box().Name("Offer").At(Align::TopLeft, {0, -8}).Into(offers._offerParent),
                 ui::Box().Name("NoAds").At(Align::TopRight, {0, -8}).Into(offers._noAdsOfferParent));
    });
}

void MainMenuOffersController::Initialize(MainMenuWindowOffersLayoutConfig config) {
    _storeFront = core::ProjectContext::Require<StoreFrontController>();
    _rootCanvasGroup->SetAlpha(0);
    _layoutConfig = std::move(config);
    // On the clock's seconds rather than 1 s from now: see `Update`.
    _checkTimer = static_cast<float>(SecondsToNextSecond());

    ChooseMargins();

    _storeFront->ConfigLoaded.Subscribe(this, [this](bool success) {
        if (success) _storeFront->LoadAssetBundle({this, &MainMenuOffersController::CreateOffersFromBundle});
    });
    _storeFront->BundleLoaded.Subscribe(this, [this](bool success) {
        if (success) CheckOffersStatus();
    });
    if (_storeFront->IsBundleLoaded()) {
        CreateOffersFromBundle();
    } else {
        _storeFront->LoadAssetBundle({});
    }
}

void MainMenuOffersController::Update() {
    if (!_storeFront || !_storeFront->IsBundleLoaded()) return;
    _checkTimer -= Time::Delta();
    if (_checkTimer <= 0) {
        // Every 1 s from an arbitrary start, an offer that ends on a whole second stayed up to a second after its
        // countdown read 0:00; the offers end on whole seconds, so the check keeps to the clock's.
        _checkTimer = static_cast<float>(SecondsToNextSecond());
        CheckOffersStatus();
    }
    if (Time::Scale() > 0) Engine::RequestFrame(_checkTimer / Time::Scale());
}

// A turned tablet or a resized window gives the column other sides and other room: laid out only when shown, the
// offers stayed at the edges of the screen they were first shown on.
void MainMenuOffersController::OnRectSizeChanged() {
    // The column's own offsets change its size too; those bring no new room.
    if (!_isLayingOut) UpdateLayout();
}

void MainMenuOffersController::CreateOffersFromBundle() {
    RefreshOffer(_storeFront->OfferRotationService()->GetCurrentRotationOffer());
    RefreshRemoveAds();
    Show();
    UpdateLayout();
}

void MainMenuOffersController::CheckOffersStatus() {
    auto offer = _storeFront->OfferRotationService()->GetCurrentRotationOffer();
    const bool isSameOffer = offer == _currentOfferData;
    if (isSameOffer && IsRemoveAdsVisible() == (_floatingRemoveAds != nullptr)) return;
    if (!isSameOffer) RefreshOffer(std::move(offer));
    RefreshRemoveAds();
    Show();
    UpdateLayout();
}

template <class T>
T* MainMenuOffersController::CreateFloating(const char* templateName, Node* parent) {
    const BundleTemplatePtr source = _storeFront->GetTemplateFromLoadedBundle(templateName);
    T* floating = source ? source->Instantiate<T>(parent) : nullptr;
    if (floating) floating->Initialize();
    return floating;
}

void MainMenuOffersController::RefreshOffer(std::optional<game_data::StoreFrontItemData> offer) {
    if (_floatingOffer) DestroyImmediate(_floatingOffer->GetNode());
    _currentOfferData = std::move(offer);
    if (!_currentOfferData) return;
    _floatingOffer = CreateFloating<FloatingOfferController>("offers_floating", _offerParent);
    const std::string& image = _currentOfferData->style.image;
    if (!_floatingOffer || image.empty()) return;
    if (auto icon = _storeFront->GetSpriteFromLoadedBundle(image + "_floating"))
        _floatingOffer->SetIcon(std::move(icon));
}

void MainMenuOffersController::RefreshRemoveAds() {
    const bool isVisible = IsRemoveAdsVisible();
    if (isVisible && !_floatingRemoveAds) {
        _floatingRemoveAds = CreateFloating<FloatingRemoveAdsController>("remove_ads_floating", _noAdsOfferParent);
    } else if (!isVisible && _floatingRemoveAds) {
        DestroyImmediate(_floatingRemoveAds->GetNode());
    }
}

bool MainMenuOffersController::IsRemoveAdsVisible() const {
    const game_data::UserProfileManager& profile = _storeFront->UserProfileManager();
    return !profile.IsAdsDisabledPermanent() && profile.AdFreeTimeRemaining().TotalHours() <= kRemoveAdsReminderHours;
}

void MainMenuOffersController::Show() {
    if (!_isSmallPhone || !_layoutConfig.titleObject) return;
    _layoutConfig.titleObject->SetActive(!_currentOfferData && !IsRemoveAdsVisible());
}

void MainMenuOffersController::ChooseMargins() {
    const Node& screen = *GetNode()->GetComponentInParent<ui::WindowsManager>()->GetNode();
    const bool isTablet = core::ScreenUtils::IsTablet();
    _isSmallPhone = !isTablet && screen.Width() / screen.Height() >= kSmallPhoneAspect;
    _offsetX = isTablet ? kTabletOffset : _isSmallPhone ? kSmallPhoneOffset : kPhoneOffset;
}

void MainMenuOffersController::UpdateLayout() {
    if (!_layoutConfig.rootContent) return;
    // Chosen once, the small phone's layout outlived a window widened for a while: back in a phone's shape the menu
    // kept the narrow margins and no logo. The window's shape chooses it again on every layout, either way.
    const bool wasSmallPhone = _isSmallPhone;
    ChooseMargins();
    float top = TotalHeight(_layoutConfig.offersDependentElements.topElements);
    float bottom = TotalHeight(_layoutConfig.offersDependentElements.bottomElements);
    const float freeHeight = _layoutConfig.rootContent->Height() - bottom - top;
    const bool isCrowded = top > 0 && bottom > 0 && freeHeight > 0 && freeHeight < kMinHeight;
    if (isCrowded) {
        _isSmallPhone = true;
        top = TotalHeight(_layoutConfig.smallPhoneOffersDependentElements.topElements);
        bottom = TotalHeight(_layoutConfig.smallPhoneOffersDependentElements.bottomElements);
    }
    if (isCrowded || _isSmallPhone != wasSmallPhone) {
        if (_isSmallPhone) {
            Show();
        } else if (_layoutConfig.titleObject) {
            _layoutConfig.titleObject->SetActive(true);
        }
    }
    float side = _offsetX;
    if (core::ScreenUtils::IsTablet() && GetNode()->Parent()) {
        side = std::max(side, (GetNode()->Parent()->Width() - kTabletColumnWidth) / 2);
    }
    _isLayingOut = true;
    GetNode()->SetOffsets({side, bottom}, {-side, -top});
    _isLayingOut = false;
    Layout::MarkDirty(GetNode());
}

void MainMenuOffersController::AfterShow() {
    UpdateLayout();
    _fadeInTween.Kill();
    _fadeInTween = tween::Fade(_rootCanvasGroup, 1, kFadeInDuration).SetEase(Ease::OutSine);
}

}  // namespace veltrix::screens
