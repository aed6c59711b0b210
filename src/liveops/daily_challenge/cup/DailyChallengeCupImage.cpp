/*
 * Builds the cup's nodes and takes one month's picture from request to display. LoadCupSprite
 * purges the old picture, shows the placeholder and asks the cups provider, whose answer lands in
 * OnLoaded or OnFailed. After a failure the request can be repeated by an internet poll, by new
 * content or by a fresh catalogue. Update watches the connection and swaps the placeholder between
 * its loader and its offline icon. Three tween members carry the visuals, and StopAnimations
 * clears them before a new look starts.
 */
#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "core/runtime/MainThreadDispatcher.h"
#include "core/screen/ScreenUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/model/DailyChallengeAwards.h"
#include "liveops/daily_challenge/model/DailyChallengeResourceManager.h"
#include "liveops/daily_challenge/widgets/SerializedLayoutComponents.h"
#include "themes/Themed.h"

namespace veltrix::daily_challenge {

namespace {

// Shares of the cup's size: a cup of 200 gets a loader 60 wide, and a track inset of 0.2 on each
// side leaves the track 0.6 of the width.
constexpr float kLoaderShare = 0.3f;
constexpr float kTrackInsetShare = 0.2f;
constexpr float kTrackHeight = 6;

bool IsReachable() {
    return core::ApplicationUtils::IsInternetConnection();
}

}  // namespace

ui::Element DailyChallengeCupImage::Template(awards::AwardResourceType type, float size, bool skipFadeAnimations) {
    const float loaderWidth = size * kLoaderShare;
    // The loader runs through a clipped track from beyond its left edge to beyond its right one.
    ui::Element loader = ui::Pill(ui::Themed("dc_cup_loader"))
                             .Name("Loader")
                             .Width(loaderWidth)
                             .Height(kTrackHeight)
                             .Anchor({0, 0.5f})
                             .Pivot({1, 0.5f});
    ui::Element lane = ui::Element("Lane")
                           .Add(loader)
                           .Width(kPlaceholderMoveDistance)
                           .Height(kTrackHeight)
                           .Anchor({0, 0.5f})
                           .Pivot({0, 0.5f});
    // Anchored to the cup's width, so that it follows the cup's size.
    ui::Element track = ui::Element("Track")
                            .Add(lane)
                            .Anchors({kTrackInsetShare, 0}, {1 - kTrackInsetShare, 0})
                            .Pivot({0.5f, 0})
                            .Height(kTrackHeight)
                            .Offset(0, 4)
                            .Clip();
    ui::Element placeholder =
        ui::Box(ui::Picture("dc_screens/cup_placeholder", ui::Themed("dc_cup_placeholder")).Name("Silhouette"), track,
                ui::Box(ui::Icon("wifi_off", size * 0.28f, ui::kDefaultTextColor))
                    .Name("Offline")
                    .Size(size * 0.28f)
                    .At(Align::Center, {0, size * 0.05f}))
            .Name("Placeholder");
    return ui::Box(placeholder, ui::Picture().Name("Cup"))
        .Name("CupImage")
        .Size(size)
        .With<DailyChallengeCupImage>(type, skipFadeAnimations)
        .Set<DailyChallengeCupImage>([](DailyChallengeCupImage& cup) {
            // The parts are found by their place among the children: placeholder 0 and picture 1,
            // and inside the placeholder silhouette 0, track 1 and offline icon 2. SetColor relies
            // on the silhouette's place too, so a change of order above has to be carried over to
            // both.
            Node* node = cup.GetNode();
            Node* placeholderNode = node->Child(0);
            cup._cupPlaceholder = placeholderNode->GetOrAddComponent<CanvasGroup>();
            cup._image = node->Child(1)->GetComponent<Image>();
            Node* loaderNode = placeholderNode->Child(1)->Child(0)->Child(0);
            cup._cupPlaceholderLoader = loaderNode->GetOrAddComponent<CanvasGroup>();
            cup._offlineIcon = placeholderNode->Child(2)->GetOrAddComponent<CanvasGroup>();
        });
}

// ---- Life -----------------------------------------------------------------------------------------------------------

void DailyChallengeCupImage::Awake() {
    _cupsProvider = DailyChallengeContext::GetInstance<DailyChallengeCupsProvider>();
    _resourceManager = DailyChallengeContext::GetInstance<DailyChallengeResourceManager>();
    // Taken here so that the first Update does not report a change that never happened.
    _actualReachability = IsReachable();
    if (!_cupRectTransformComponent) {
        _cupRectTransformComponent = GetNode()->GetComponent<SerializedRectTransformComponent>();
    }
    if (_offlineIcon) _offlineIcon->GetNode()->SetActive(false);
    if (_image) _image->SetEnabled(false);
}

void DailyChallengeCupImage::OnEnable() {
    if (!_isSubscribed && _cupsProvider) {
        _isSubscribed = true;
        _cupsProvider->CatalogUpdated.Subscribe(this, &DailyChallengeCupImage::OnCatalogUpdated);
    }
    if (_cupRectTransformComponent) {
        _cupRectTransformComponent->Initialize();
        _cupRectTransformComponent->Apply();
        UpdateCupImagePaddingsForSmallPhones();
    }
}

void DailyChallengeCupImage::OnDisable() {
    if (_isSubscribed && _cupsProvider) _cupsProvider->CatalogUpdated.UnsubscribeAll(this);
    _isSubscribed = false;
    StopAnimations();
}

void DailyChallengeCupImage::OnDestroy() {
    // Raised first, so that provider answers arriving later return at once and no new request goes
    // out.
    _destroyed = true;
    _placeholderToCupFade.Kill();
    _placeholderToCupFade = nullptr;
    if (_isSubscribed && _cupsProvider) _cupsProvider->CatalogUpdated.UnsubscribeAll(this);
    _isSubscribed = false;
    Purge();
}

void DailyChallengeCupImage::Update() {
    _stateChangeTimer += Time::Delta();
    const bool reachable = IsReachable();
    if (reachable == _actualReachability) return;
    // The new value is stored even when no placeholder is shown, so the next load starts with the
    // right look.
    _actualReachability = reachable;
    UpdateInternetReachabilityUi(reachable, true);
}

void DailyChallengeCupImage::OnRectSizeChanged() {
    const float height = GetNode()->Height();
    // Setting the size below can change the rect again; the height check stops that from going
    // round in circles, and it skips changes of width alone.
    if (height == _height) return;
    _height = height;
    UpdateCupImagePaddingsForSmallPhones();
}

void DailyChallengeCupImage::UpdateCupImagePaddingsForSmallPhones() {
    if (!_cupRectTransformComponent || core::ScreenUtils::IsTablet()) return;
    if (GetNode()->Height() < kCupDefaultHeight) GetNode()->SetSizeDelta({0, 0});
}

// ---- Requests -------------------------------------------------------------------------------------------------------

bool DailyChallengeCupImage::HasSprite() const {
    return _image && _image->GetSprite();
}

void DailyChallengeCupImage::LoadCupSprite(DateTime month) {
    if (_dateTime == month && HasSprite()) return;
    // A request for another month may still be out, and its flag would make LoadCupSprite return
    // early. Its late answer is sorted out by the month check in OnLoaded.
    _loading = false;
    _dateTime = month;
    LoadCupSprite();
}

void DailyChallengeCupImage::LoadCupSprite() {
    if (_loading) return;
    // Purge clears _loading, so the flag is set after it. The placeholder goes up before the
    // request, because an answer given inside the call would otherwise have its picture covered
    // again.
    Purge();
    _loading = true;
    SetLoadingCupState(true);
    RequestSpriteResource();
}

void DailyChallengeCupImage::RequestSpriteResource() {
    if (_destroyed || !_cupsProvider) return;
    _cupsProvider->LoadCupSprite(_dateTime, {this, &DailyChallengeCupImage::OnLoaded},
                                 {this, &DailyChallengeCupImage::OnFailed}, _resourceType);
}

void DailyChallengeCupImage::OnLoaded(const std::shared_ptr<engine::Sprite>& sprite, DateTime month) {
    if (_destroyed) return;
    _loading = false;
    // An answer for an older month: if January arrives after the switch to February, January's
    // sprite goes back to the provider and February is asked for again.
    if (month != _dateTime) {
        if (_cupsProvider && sprite) _cupsProvider->UnloadSprite(sprite);
        LoadCupSprite();
        return;
    }
    // The provider counts one use per answer, so a picture shown already is given back before its successor.
    if (_sprite && _sprite != sprite && _cupsProvider) _cupsProvider->UnloadSprite(_sprite);
    _sprite = sprite;
    SetupSprite(sprite);
    SetLoadingCupState(false);
}

void DailyChallengeCupImage::SetupSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (sprite) sprite->SetName(fmt::format("dc_sprite_{:04}_{:02}", _dateTime.Year(), _dateTime.Month()));
    if (_image) _image->SetSprite(sprite);
}

void DailyChallengeCupImage::OnFailed(bool hasAward) {
    if (_destroyed) return;
    _loading = false;
    if (_cupsProvider) _cupsProvider->UpdateAwardsCatalog();
    if (hasAward) {
        // The picture itself failed: once the internet is back it is asked for again.
        core::MainThreadDispatcher::EnqueueStatic({this, &DailyChallengeCupImage::StartWaitingForInternet});
        return;
    }
    // No content, or no cup for the month yet: the next content brings it.
    if (_isWaitingForContentUpdatedToLoadCup || !_resourceManager) return;
    // The flag keeps repeated failures from subscribing twice. When content arrives, LoadCupSprite
    // runs Purge, which ends the subscription, unless a load is already out.
    _isWaitingForContentUpdatedToLoadCup = true;
    _resourceManager->OnContentUpdated.Subscribe(this, &DailyChallengeCupImage::OnContentUpdated);
}

void DailyChallengeCupImage::StartWaitingForInternet() {
    // A failure while the device is online starts no poll, and neither does a hidden cup.
    if (_destroyed || !GetNode()->IsActiveInHierarchy() || IsReachable()) return;
    if (_waitingInternetConnectionToLoadCupRoutine.IsRunning()) return;
    _waitingInternetConnectionToLoadCupRoutine =
        StartRoutine(WaitUntilInternetAvailable({this, [this] {
                                                     // The handle is emptied before the load, since Purge
                                                     // would otherwise stop the very routine that is
                                                     // running this callback.
                                                     _waitingInternetConnectionToLoadCupRoutine = nullptr;
                                                     LoadCupSprite();
                                                 }}));
}

// Checks first and sleeps after, so the callback runs without delay when the connection is already
// back.
Routine DailyChallengeCupImage::WaitUntilInternetAvailable(Action callback) {
    while (!IsReachable()) co_await WaitSeconds(kWaitInternetDeltaSeconds);
    callback();
}

void DailyChallengeCupImage::OnCatalogUpdated(bool success) {
    if (!success || _destroyed || !IsActiveAndEnabled()) return;
    // MinValue means that no month was asked for yet. The request goes out directly, without
    // LoadCupSprite, so the placeholder and the waits stay as they are.
    if (HasSprite() || _dateTime == DateTime::MinValue()) return;
    RequestSpriteResource();
}

// ---- Looks ----------------------------------------------------------------------------------------------------------

bool DailyChallengeCupImage::IsPlaceholderShown() const {
    return _cupPlaceholder && _cupPlaceholder->GetNode()->IsActiveSelf();
}

bool DailyChallengeCupImage::IsOfflineLookShown() const {
    return IsPlaceholderShown() && _offlineIcon && _offlineIcon->GetNode()->IsActiveSelf();
}

void DailyChallengeCupImage::SetLoadingCupState(bool loading) {
    if (_destroyed) return;
    // Without this, a fade still running from the last picture would reach its end step and hide
    // the placeholder shown below.
    _placeholderToCupFade.Kill();
    _placeholderToCupFade = nullptr;
    // Undoes ClearCupSprite, which Purge may have run just before and which turns this node off.
    SetCupObjectActive(true);
    if (loading) {
        if (_cupPlaceholder) {
            _cupPlaceholder->GetNode()->SetActive(true);
            _cupPlaceholder->SetAlpha(1);
        }
        if (_image) _image->SetEnabled(false);
        // Has to follow the activation above, as it returns early when the placeholder is not
        // shown.
        UpdateInternetReachabilityUi(_actualReachability, true);
    } else {
        // A picture that comes at once needs no cross-fade.
        const float fade = _previousState && _stateChangeTimer < kPlaceholderToCupTransitionDuration
                               ? 0.0f
                               : kPlaceholderToCupTransitionDuration;
        // Runs before the new fade exists, or it would complete that one too.
        StopAnimations();
        if (_image) _image->SetEnabled(true);
        const auto finish = [this] {
            _placeholderToCupFade = nullptr;
            if (_cupPlaceholder) _cupPlaceholder->GetNode()->SetActive(false);
        };
        if (_skipFadeAnimations || fade <= 0) {
            if (_cupPlaceholder) _cupPlaceholder->SetAlpha(_skipFadeAnimations ? 1.0f : 0.0f);
            if (_image) _image->SetColor(_image->GetColor().WithAlpha(1));
            finish();
        } else {
            if (_image) _image->SetColor(_image->GetColor().WithAlpha(0));
            // The two fades are appended, so they run one after the other: 0.3 seconds for the
            // placeholder, then 0.3 for the picture.
            _placeholderToCupFade = Sequence::Create(this);
            _placeholderToCupFade.SetId(this);
            if (_cupPlaceholder) _placeholderToCupFade.Append(tween::Fade(_cupPlaceholder, 0, fade));
            if (_image) _placeholderToCupFade.Append(tween::Fade(_image, 1, fade).From(0));
            _placeholderToCupFade.OnComplete({this, finish});
        }
    }
    _stateChangeTimer = 0;
    _previousState = loading;
    CupImageStateChanged.Raise(!loading, false);
}

void DailyChallengeCupImage::UpdateInternetReachabilityUi(bool reachable, bool animated) {
    StopAnimations();
    if (!IsPlaceholderShown()) return;
    _changeStateSequence = Sequence::Create(this);
    _changeStateSequence.SetId(this);
    const float d = animated ? kStateChangeDuration : 0;
    if (!reachable) {
        // Adds its fades to the sequence just created, so the toast request comes after them: when
        // animated, about 0.6 seconds in, made up of 0.3 of fade and 0.3 of pause.
        SetOfflineCupPlaceholderState(animated);
        _changeStateSequence.AppendInterval(kToastRequestWithoutInternetShowDelay);
        _changeStateSequence.AppendCallback({this, [this] {
                                                 _changeStateSequence = nullptr;
                                                 ToastRequest.Raise(DailyChallengeToastType::offline);
                                             }});
        return;
    }
    if (_offlineIcon) _changeStateSequence.Append(tween::Fade(_offlineIcon, 0, d));
    _changeStateSequence.AppendCallback({this, [this] {
                                             if (_cupPlaceholderLoader)
                                                 _cupPlaceholderLoader->GetNode()->SetActive(true);
                                         }});
    if (_cupPlaceholderLoader) _changeStateSequence.Append(tween::Fade(_cupPlaceholderLoader, 1, d));
    _changeStateSequence.OnComplete({this, [this] {
                                         if (_cupPlaceholderLoader) _cupPlaceholderLoader->GetNode()->SetActive(true);
                                         if (_offlineIcon) _offlineIcon->GetNode()->SetActive(false);
                                         _changeStateSequence = nullptr;
                                     }});
    if (!_cupPlaceholderLoader) return;
    FitLoaderLane();
    Node* loader = _cupPlaceholderLoader->GetNode();
    loader->SetAnchoredPosition({0, 0});
    // Five linear passes of 1.2 seconds give the picture 6 seconds before OnLoaderCycleEnded runs.
    _loaderMovingSequence = tween::AnchorPosX(loader, kPlaceholderMoveDistance, kPlaceholderMoveDuration)
                                .SetEase(Ease::Linear)
                                .SetLoops(kPlaceholderAnimationIterationCount, LoopType::Restart)
                                .SetId(this)
                                .SetLink(GetNode())
                                .OnComplete({this, &DailyChallengeCupImage::OnLoaderCycleEnded});
}

// Only the look changes here: the request stays out, and a picture that arrives later is still
// shown by OnLoaded.
void DailyChallengeCupImage::OnLoaderCycleEnded() {
    // The picture has not come within the whole cycle.
    _loaderMovingSequence = nullptr;
    if (_cupPlaceholderLoader) _cupPlaceholderLoader->GetNode()->SetAnchoredPosition({0, 0});
    ToastRequest.Raise(DailyChallengeToastType::error);
    SetOfflineCupPlaceholderState(true);
}

void DailyChallengeCupImage::SetOfflineCupPlaceholderState(bool animated) {
    if (_offlineIcon) _offlineIcon->GetNode()->SetActive(true);
    if (!_changeStateSequence.IsActive()) {
        _changeStateSequence = Sequence::Create(this);
        _changeStateSequence.SetId(this);
    }
    const float d = animated ? kStateChangeDuration : 0;
    // An empty step at the end for the two fades to join; without it they would run beside
    // whatever was appended last.
    _changeStateSequence.AppendInterval(0);
    if (_cupPlaceholderLoader)
        _changeStateSequence.Join(tween::Fade(_cupPlaceholderLoader, 0, d).SetEase(Ease::Linear));
    if (_offlineIcon) _changeStateSequence.Join(tween::Fade(_offlineIcon, 1, d).SetEase(Ease::Linear));
    _changeStateSequence.AppendCallback({this, [this] {
                                             if (_cupPlaceholderLoader)
                                                 _cupPlaceholderLoader->GetNode()->SetActive(false);
                                         }});
    _changeStateSequence.OnComplete({this, [this] { _changeStateSequence = nullptr; }});
}

// Each member is emptied before its tween is killed, so end steps run by the kill find it cleared
// already.
void DailyChallengeCupImage::StopAnimations() {
    // Completing runs their end steps, so the placeholder is left in a finished look.
    Sequence fade = std::exchange(_placeholderToCupFade, nullptr);
    if (fade.IsActive()) fade.Kill(true);
    Sequence state = std::exchange(_changeStateSequence, nullptr);
    if (state.IsActive()) state.Kill(true);
    // Killed without completing, so stopping the loader early does not raise the error toast.
    Tween loader = std::exchange(_loaderMovingSequence, nullptr);
    loader.Kill();
}

// Needs a loader, which the caller has checked. For a cup 200 wide with a track of 120, the loader
// is 60 and the lane is scaled by (120 + 60) / 375 = 0.48. A pass of 375 then covers 180 on
// screen, which takes the loader from just left of the track to just right of it. A track not laid
// out yet has no width and is skipped.
void DailyChallengeCupImage::FitLoaderLane() {
    Node* loader = _cupPlaceholderLoader->GetNode();
    Node* lane = loader->Parent();
    Node* track = lane ? lane->Parent() : nullptr;
    if (!track || track->Width() <= 0) return;
    const float loaderWidth = GetNode()->Width() * kLoaderShare;
    const float scale = (track->Width() + loaderWidth) / kPlaceholderMoveDistance;
    lane->SetLocalScale({scale, 1});
    // Turned back to its own proportions, so that its round ends stay round.
    loader->SetLocalScale({1 / scale, 1});
    loader->SetSizeDelta({loaderWidth, kTrackHeight});
}

// ---- Release --------------------------------------------------------------------------------------------------------

void DailyChallengeCupImage::ClearCupSprite() {
    if (!HasSprite() || !_resourceManager) return;
    // The image lets go of the sprite before the provider takes it back.
    if (_image) _image->SetSprite(nullptr);
    if (_sprite && _cupsProvider) _cupsProvider->UnloadSprite(_sprite);
    _sprite = nullptr;
    SetCupObjectActive(false);
}

// Drops the picture, both waits and the running fade but keeps _dateTime, so LoadCupSprite can
// purge and then ask for the same month.
void DailyChallengeCupImage::Purge() {
    ClearCupSprite();
    _waitingInternetConnectionToLoadCupRoutine.Stop();
    _waitingInternetConnectionToLoadCupRoutine = nullptr;
    if (_isWaitingForContentUpdatedToLoadCup && _resourceManager)
        _resourceManager->OnContentUpdated.UnsubscribeAll(this);
    _isWaitingForContentUpdatedToLoadCup = false;
    _loading = false;
    _placeholderToCupFade.Kill();
    _placeholderToCupFade = nullptr;
}

void DailyChallengeCupImage::SetColor(Color color) {
    // The image keeps its own alpha, because the fade drives it. The silhouette takes the colour
    // whole, as its fading is done by the placeholder's canvas group.
    if (_image) _image->SetColor(color.WithAlpha(_image->GetColor().a));
    if (_cupPlaceholder) {
        if (auto* silhouette = _cupPlaceholder->GetNode()->Child(0)->GetComponent<Image>()) silhouette->SetColor(color);
    }
}

void DailyChallengeCupImage::SetCupObjectActive(bool active) {
    if (GetNode()->IsActiveSelf() != active) GetNode()->SetActive(active);
}

}  // namespace veltrix::daily_challenge
