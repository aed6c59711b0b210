/*
 * Plays the win screen in three stages: `AnimateBeforeInter` uncovers it, `AnimateAfterInter`
 * settles it into its final layout, and `PlayHide` covers it again. They share `_sequence`, and
 * each calls `StopAnimation` before storing its own there. The first stage leaves title, overlay
 * head and footer transparent and the preview enlarged, which is where the second begins.
 * `Initialize` must come first, as it supplies the elements they all work on.
 */
#include "screens/win/WinScreenAnimator.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "screens/win/effects/CoinsSkeletonAnimation.h"
#include "screens/win/effects/WinScreenOverlay.h"
#include "screens/win/effects/WinScreenParticles.h"
#include "screens/win/effects/WinScreenRays.h"
#include "screens/win/layout/LevelPreview.h"
#include "screens/win/layout/WinScreenLayoutElementTitle.h"
#include "screens/win/widgets/WinScreenWidgetsController.h"

namespace veltrix::screens {

using game_services::curves::DefaultCurve;

namespace {

// In and out are meant for the cover: it fades in when the screen hides and out when the screen
// opens.
constexpr float kFadeInDuration = 0.3f;
constexpr float kFadeOutDuration = 0.3f;
constexpr float kPostFadeInDelay = 0.4f;
// This and the next timing count from the start of the opening sequence, not from the step before.
constexpr float kRaysPlacementTiming = 0.05f;
constexpr float kParticlesStartTiming = 0.4f;
constexpr float kLandingAnimationDuration = 0.6f;
constexpr float kAfterShowDelay = 0.75f;
// The preview shrinks from 1.78 to 1.61 while the cover fades, and from there to 1 in
// `LandPreview`.
constexpr float kInitialPreviewScale = 1.78f;
constexpr float kLandingPreviewScale = 1.61f;

Tween FadeIn(CanvasGroup* group) {
    return tween::Fade(group, 1, kLandingAnimationDuration).From(0).SetEase(DefaultCurve());
}

}  // namespace

void WinScreenAnimator::Initialize(float halfViewHeight, const WinScreenUiElements& uiElements) {
    _uiElements = uiElements;
    if (_uiElements.particles) _uiElements.particles->Initialize(halfViewHeight);
}

float WinScreenAnimator::AnimateBeforeInter(Action showLogic, Action onComplete) {
    // Runs before the preparation, so whatever it does to the elements, the starting values set by
    // `PrepareOpening` win.
    showLogic();
    StopParticles();
    StopAnimation();
    PrepareOpening();

    _sequence = Sequence::Create(this).Append(RevealFromCover());
    if (const Ref<LevelPreview> preview = _uiElements.levelPreview) {
        Node* const card = preview->GetNode();
        if (HasWidgets()) {
            // With widgets the card's resting place is not the centre, so it is put there for the
            // opening and `LandPreview` brings it back. The centre is read when the sequence
            // starts, not while it is being built.
            _sequence.OnStart(
                {card, [card, center = _uiElements.screenCenter] { card->SetPosition(center->Position()); }});
        }
        // Inserted at 0 to run alongside the cover's fade, which lasts equally long.
        _sequence.Insert(0, tween::Scale(card, kLandingPreviewScale, kFadeOutDuration));
        // Slightly after the start, so the card has already been moved to the centre when the rays
        // are placed on it.
        _sequence.InsertCallback(kRaysPlacementTiming, {card, [card, rays = _uiElements.rays] {
                                                            if (rays) rays->PositionOnTarget(*card, true);
                                                        }});
    }
    _sequence.InsertCallback(kParticlesStartTiming, {_uiElements.particles, &WinScreenParticles::StartParticles});
    // The stage lasts 0.3 + 0.4 + 0.75 = 1.45. The inserted steps all begin and end within that
    // and do not lengthen it.
    _sequence.AppendInterval(kAfterShowDelay);
    _sequence.OnComplete({this, [this, onComplete] {
                              // Cleared before `onComplete`, which may start the next stage;
                              // clearing afterwards would drop that stage's sequence.
                              _sequence = {};
                              if (_uiElements.levelPreview) _uiElements.levelPreview->SetAboveWindow(false);
                              onComplete();
                          }});
    return _sequence.Duration();
}

void WinScreenAnimator::PrepareOpening() {
    if (_uiElements.overlay) _uiElements.overlay->HeadCanvasGroup()->SetAlpha(0);
    if (_uiElements.footerGroup) _uiElements.footerGroup->SetAlpha(0);
    if (_uiElements.title) _uiElements.title->Group()->SetAlpha(0);
    if (LevelPreview* const preview = _uiElements.levelPreview) {
        // The lift lasts for the opening only; the completion in `AnimateBeforeInter` takes it
        // back.
        preview->SetAboveWindow(true);
        preview->ShadowGroup()->SetAlpha(0);
        preview->GetNode()->SetLocalScale(kInitialPreviewScale);
    }
}

Sequence WinScreenAnimator::RevealFromCover() {
    // `ResetFade` leaves the cover's node inactive, so it has to be switched on before it can be
    // seen fading.
    if (_uiElements.fade) _uiElements.fade->GetNode()->SetActive(true);
    return Sequence::Create(this)
        .Append(tween::Fade(_uiElements.fade, 0, kFadeOutDuration).From(1).SetEase(DefaultCurve()))
        .AppendInterval(kPostFadeInDelay)
        .AppendCallback({this, &WinScreenAnimator::ResetFade});
}

float WinScreenAnimator::AnimateAfterInter(Action onComplete) {
    // These three are dereferenced below without another check.
    if (!_uiElements.title || !_uiElements.overlay || !_uiElements.rays) {
        // Completed all the same: the buttons and the widgets wait for it, and the screen would be left without a
        // way on.
        onComplete();
        return 0;
    }
    StopAnimation();
    if (_uiElements.coinsAnimation) _uiElements.coinsAnimation->Play(0, 0);

    const bool followsPreview = HasWidgets() && _uiElements.levelPreview;
    // With widgets the card is still on its way to its parent, so the rays head for the parent's
    // position and arrive together with the card. Without widgets they return to their default
    // place.
    const Vec2 raysPlace = followsPreview ? _uiElements.levelPreview->GetNode()->Parent()->Position()
                                          : _uiElements.rays->DefaultPosition();
    _sequence =
        Sequence::Create(this)
            .Append(FadeIn(_uiElements.title->Group()))
            .Join(FadeIn(_uiElements.overlay->HeadCanvasGroup()))
            .Join(FadeIn(_uiElements.footerGroup))
            .Join(LandPreview())
            .Join(
                tween::Move(_uiElements.rays->GetNode(), raysPlace, kLandingAnimationDuration).SetEase(DefaultCurve()));
    _sequence.OnComplete({this, [this, onComplete] {
                              _sequence = {};
                              onComplete();
                          }});
    // All the joined steps run side by side for 0.6, so that is the length of the whole stage.
    return _sequence.Duration();
}

Sequence WinScreenAnimator::LandPreview() {
    LevelPreview* const preview = _uiElements.levelPreview;
    if (!preview) return {};
    const Sequence landing =
        Sequence::Create(this)
            .Append(tween::Scale(preview->GetNode(), 1, kLandingAnimationDuration).SetEase(DefaultCurve()))
            .Join(FadeIn(preview->ShadowGroup()));
    // Only with widgets was the card moved away at the opening, so only then is it led back to its
    // anchor.
    if (HasWidgets()) {
        landing.Join(tween::AnchorPos(preview->GetNode(), {0, 0}, kLandingAnimationDuration).SetEase(DefaultCurve()));
    }
    return landing;
}

void WinScreenAnimator::PlayHide(Action hideLogic, Action onComplete) {
    StopAnimation();
    StopParticles();
    if (_uiElements.fade) _uiElements.fade->GetNode()->SetActive(true);
    _sequence = Sequence::Create(this).Append(
        tween::Fade(_uiElements.fade, 1, kFadeInDuration).From(0).SetEase(DefaultCurve()));
    _sequence.OnComplete({this, [this, hideLogic, onComplete] {
                              _sequence = {};
                              // Runs once the cover is opaque, so the player does not see the
                              // screen being taken down.
                              hideLogic();
                              onComplete();
                          }});
}

void WinScreenAnimator::ResetFade() {
    if (!_uiElements.fade) return;
    // A fade still running would go on writing its alpha over the value set next.
    tween::Kill(_uiElements.fade.Get());
    _uiElements.fade->SetAlpha(0);
    _uiElements.fade->GetNode()->SetActive(false);
}

void WinScreenAnimator::StopParticles() {
    if (_uiElements.particles) _uiElements.particles->StopParticles();
}

// Asked anew at each use, so the answer follows the widgets that are active at that moment.
bool WinScreenAnimator::HasWidgets() const {
    return _uiElements.widgetsController && _uiElements.widgetsController->HasActiveWidgets();
}

}  // namespace veltrix::screens
