#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"

#include "core/app/ApplicationUtils.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/model/DailyChallengeAwards.h"
#include "liveops/daily_challenge/model/DailyChallengeResourceManager.h"
#include "themes/Themed.h"

namespace veltrix::daily_challenge {

namespace {

constexpr double kWaitInternetDeltaSeconds = 1;
constexpr float kCrossFadeDuration = 0.3f;
constexpr float kLoaderTravel = 0.6f;

}  // namespace

ui::Element DailyChallengeCupImage::Template(awards::AwardResourceType type, float size) {
    ui::Element loader = ui::Pill(ui::Themed("dc_cup_loader")).Size(size * 0.3f, 6).At(Align::Bottom, {0, 4});
    ui::Element placeholder =
        ui::Box(
            ui::Picture("dc_screens/cup_placeholder", ui::Themed("dc_cup_placeholder")).Name("Silhouette"),
            ui::Element("Track").Height(6).Left(size * 0.2f).Right(size * 0.2f).At(Align::Bottom, {0, 4}).Add(loader),
            ui::Icon("wifi_off", size * 0.28f, ui::kDefaultTextColor)
                .Name("Offline")
                .At(Align::Center, {0, size * 0.05f}))
            .Name("Placeholder");
    return ui::Box(placeholder, ui::Picture().Name("Cup").Hidden())
        .Name("CupImage")
        .Size(size)
        .With<DailyChallengeCupImage>(type)
        .Set<DailyChallengeCupImage>([](DailyChallengeCupImage& cup) {
            Node* node = cup.GetNode();
            cup._placeholder = node->Child(0);
            cup._image = node->Child(1)->GetComponent<Image>();
            cup._loader = cup._placeholder->Child(1)->Child(0);
            cup._offlineIcon = cup._placeholder->Child(2);
        });
}

void DailyChallengeCupImage::Awake() {
    _cupsProvider = DailyChallengeContext::GetInstance<DailyChallengeCupsProvider>();
    _resourceManager = DailyChallengeContext::GetInstance<DailyChallengeResourceManager>();
    if (_cupsProvider) _cupsProvider->CatalogUpdated.Subscribe(this, &DailyChallengeCupImage::OnCatalogUpdated);
    if (_offlineIcon) _offlineIcon->SetActive(false);
}

void DailyChallengeCupImage::OnDestroy() {
    if (_cupsProvider) _cupsProvider->CatalogUpdated.UnsubscribeAll(this);
    if (_resourceManager) _resourceManager->OnContentUpdated.UnsubscribeAll(this);
    Purge();
}

bool DailyChallengeCupImage::HasSprite() const {
    return _image && _image->GetSprite();
}

void DailyChallengeCupImage::LoadCupSprite(DateTime month) {
    if (_month == month && HasSprite()) return;
    _loading = false;
    _month = month;
    Request();
}

void DailyChallengeCupImage::Request() {
    if (_loading) return;
    Purge();
    _loading = true;
    SetLoadingCupState(true);
    RequestSprite();
}

void DailyChallengeCupImage::RequestSprite() {
    if (!_cupsProvider) return OnFailed(false);
    _cupsProvider->LoadCupSprite(_month, {this, &DailyChallengeCupImage::OnLoaded},
                                 {this, &DailyChallengeCupImage::OnFailed}, _resourceType);
}

void DailyChallengeCupImage::OnLoaded(const std::shared_ptr<engine::Sprite>& sprite, DateTime month) {
    _loading = false;
    if (month != _month) {
        if (_cupsProvider) _cupsProvider->UnloadSprite(sprite);
        return Request();
    }
    _sprite = sprite;
    if (_image) _image->SetSprite(sprite);
    SetLoadingCupState(false);
}

void DailyChallengeCupImage::OnFailed(bool hasAward) {
    _loading = false;
    if (_cupsProvider) _cupsProvider->UpdateAwardsCatalog();
    if (hasAward) {
        ToastRequest.Raise(core::ApplicationUtils::IsInternetConnection() ? DailyChallengeToastType::error
                                                                          : DailyChallengeToastType::offline);
        if (!_waitingForInternet && !core::ApplicationUtils::IsInternetConnection()) {
            _waitingForInternet = true;
            StartRoutine(WaitUntilInternetAvailable());
        }
        return;
    }
    // No content, or no cup for the month yet: the next content brings it.
    if (_waitingForContent || !_resourceManager) return;
    _waitingForContent = true;
    _resourceManager->OnContentUpdated.Subscribe(this, [this] {
        _waitingForContent = false;
        _resourceManager->OnContentUpdated.UnsubscribeAll(this);
        Request();
    });
}

Routine DailyChallengeCupImage::WaitUntilInternetAvailable() {
    while (!core::ApplicationUtils::IsInternetConnection()) co_await WaitSeconds(kWaitInternetDeltaSeconds);
    _waitingForInternet = false;
    Request();
}

void DailyChallengeCupImage::OnCatalogUpdated(bool success) {
    if (!success || !IsActiveAndEnabled() || HasSprite() || _month == DateTime::MinValue()) return;
    RequestSprite();
}

void DailyChallengeCupImage::Update() {
    // The offline look follows the device while the picture is still missing.
    const bool online = core::ApplicationUtils::IsInternetConnection();
    if (online == _wasOnline) return;
    _wasOnline = online;
    if (HasSprite()) return;
    ShowOffline(!online);
    if (!online) ToastRequest.Raise(DailyChallengeToastType::offline);
}

void DailyChallengeCupImage::ShowOffline(bool offline) {
    if (_offlineIcon) _offlineIcon->SetActive(offline);
    if (_loader) _loader->SetActive(!offline);
}

void DailyChallengeCupImage::SetLoadingCupState(bool loading) {
    _fade.Kill();
    SetCupObjectActive(true);
    if (loading) {
        if (_placeholder) _placeholder->SetActive(true);
        if (_image) _image->GetNode()->SetActive(false);
        ShowOffline(!core::ApplicationUtils::IsInternetConnection());
        if (_loader && !_loaderSequence) {
            Node* track = _loader->Parent();
            const float span = track ? track->Width() * kLoaderTravel : 0;
            _loader->SetAnchoredPosition({-span / 2, 0});
            _loaderSequence = tween::AnchorPosX(_loader.Get(), span / 2, 0.8f).SetEase(Ease::InOutSine);
            _loaderSequence.SetLoops(-1, LoopType::Yoyo);
        }
        CupImageStateChanged.Raise(false, false);
        return;
    }
    _loaderSequence.Kill();
    _loaderSequence = nullptr;
    if (_image) {
        _image->GetNode()->SetActive(true);
        _image->SetColor(_image->GetColor().WithAlpha(0));
        _fade = tween::Fade(_image, 1, kCrossFadeDuration);
    }
    if (_placeholder) _placeholder->SetActive(false);
    CupImageStateChanged.Raise(true, false);
}

void DailyChallengeCupImage::Purge() {
    _fade.Kill();
    if (_sprite && _cupsProvider) _cupsProvider->UnloadSprite(_sprite);
    _sprite = nullptr;
    if (_image) _image->SetSprite(nullptr);
}

void DailyChallengeCupImage::ClearCupSprite() {
    Purge();
    SetCupObjectActive(false);
}

void DailyChallengeCupImage::SetColor(Color color) {
    if (_image) _image->SetColor(color.WithAlpha(_image->GetColor().a));
    if (_placeholder) {
        if (auto* silhouette = _placeholder->Child(0)->GetComponent<Image>()) silhouette->SetColor(color);
    }
}

void DailyChallengeCupImage::SetCupObjectActive(bool active) {
    if (GetNode()->IsActiveSelf() != active) GetNode()->SetActive(active);
}

}  // namespace veltrix::daily_challenge
