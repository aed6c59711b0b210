/*
 * Builds the booster bar's controls and drives their badge, icon, lock flag and animations.
 * `Compose` fills the references that the other methods work through, so it has to come before
 * subscribing or animating. The badge depends on two separate wishes, the controller's and the
 * tutorial's, and each change of either one decides its visibility anew. The animator and the
 * badge helper are made on first use and then kept.
 */
#include "screens/game/boosters/BoosterControlViews.h"

#include "engine/scene/Time.h"
#include "engine/text/Icons.h"
#include "engine/tween/Tweens.h"
#include "screens/game/boosters/BoosterButtonAnimations.h"

namespace veltrix::screens {
namespace {

Event<>& ClickEventOf(kit::QuilBoosterButton& button) {
    return button.Clicked;
}

Event<>& ClickEventOf(kit::QuilToggleButton& toggle) {
    return toggle.OnClickEvent;
}

/// Waits for the button's amount roll, which runs under the id, before it shows the badge.
/// Both are asked for when they are needed: the id once the frame is over, the badge at the end.
Routine RevealBadge(std::function<Node*()> badgeObject, std::function<Node*()> animationIdOf) {
    // The frame is allowed to end first, so that an amount roll started later in the same frame is
    // already running when the loop looks for it.
    co_await EndOfFrame();
    const Ref<Node> animationId = animationIdOf();
    float waited = 0;
    // The limit is tested between frames. With frames of 0.4 s `waited` goes 0.4, 0.8, 1.2, and
    // the loop ends after the third even if the roll still runs. A null id skips the wait.
    while (animationId && tween::IsTweening(animationId.Get()) &&
           waited < BoosterBadgeVisibility::kMaxWaitForAmountAnimation) {
        co_await NextFrame();
        waited += Time::RealDelta();
    }
    if (Node* badge = badgeObject()) badge->SetActive(true);
}

}  // namespace

// Badge

void BoosterBadgeVisibility::SetActiveByController(bool isActive) {
    _requestedByController = isActive;
    Apply();
}

void BoosterBadgeVisibility::SetVisibleByTutorial(bool isVisible) {
    _hiddenByTutorial = !isVisible;
    Apply();
}

void BoosterBadgeVisibility::Apply() {
    // A pending reveal is stopped before anything is decided. Otherwise a reveal started earlier
    // could switch the badge on after a later call had hidden it.
    if (_owner) _revealRoutine.Stop();
    _revealRoutine = {};
    // Both wishes must agree. If the controller asks for the badge while the tutorial hides it, it
    // stays off, but the request is remembered, so `SetVisibleByTutorial(true)` later brings it
    // back without the controller.
    if (!_requestedByController || _hiddenByTutorial) {
        SetBadgeActive(false);
        return;
    }
    Component* owner = _owner;
    // With no active owner to run the routine, the badge is shown at once, without waiting for the
    // roll.
    if (!owner || !owner->GetNode()->IsActiveInHierarchy()) {
        SetBadgeActive(true);
        return;
    }
    _revealRoutine = owner->StartRoutine(RevealBadge(_badgeObject, _animationId));
}

void BoosterBadgeVisibility::SetBadgeActive(bool isActive) const {
    if (Node* badge = _badgeObject()) badge->SetActive(isActive);
}

// Interactable switch

void BoosterButtonState::Apply(bool isInteractable) const {
    const auto state = isInteractable ? kit::BadgedButtonState::Normal : kit::BadgedButtonState::Disabled;
    // Each constructor sets one of the two references, so one branch runs at most, and none when
    // the control is null.
    if (kit::QuilBoosterButton* button = _boosterButton) {
        button->SetInteractable(isInteractable);
        button->UpdateStyle(state);
    } else if (kit::QuilToggleButton* toggle = _toggleButton) {
        toggle->SetInteractable(isInteractable);
        toggle->UpdateStyle(state);
    }
}

// A control

template <class TButton>
ui::Element BoosterControlView<TButton>::Compose(ui::Element button) {
    return ui::Element("Control")
        .Size(kit::BadgedButton::kFaceSize)
        .Add(button.Into(_button),
             ui::Element("CursorAnchor").Size(1).At(Align::Center).IgnoreInput().Into(_cursorAnchor))
        .Into(_rootRectTransform)
        .Finish([this](Node&) { _iconImage = _button->parts.icon; });
}

template <class TButton>
void BoosterControlView<TButton>::OnInit(const std::any& data) {
    // The cast matches the exact type `const IBoosterControllerData*`. A pointer to a derived data
    // struct would not match and would leave `_isLocked` as it was, which is why
    // `BoosterContentController::OnInit` casts before wrapping. The pointer inside must not be
    // null.
    if (const auto* record = std::any_cast<const IBoosterControllerData*>(&data)) _isLocked = (*record)->IsLocked();
}

template <class TButton>
void BoosterControlView<TButton>::OnSubscribe() {
    ClickEventOf(*_button).Subscribe(this, &BoosterControlView::OnButtonClick);
}

template <class TButton>
void BoosterControlView<TButton>::OnUnsubscribe() {
    if (TButton* button = _button) ClickEventOf(*button).UnsubscribeAll(this);
}

template <class TButton>
void BoosterControlView<TButton>::OnButtonClick() {
    if (_onTutorialClick) _onTutorialClick();
}

template <class TButton>
void BoosterControlView<TButton>::SetIcon(const std::string& icon) {
    if (Image* image = _iconImage) image->SetSprite(IconSprite(icon));
}

template <class TButton>
GameWindowBoosterAnimator& BoosterControlView<TButton>::Animator() {
    // Made late because the animator needs the button's node, which is there only after `Compose`.
    if (!_gameWindowBoosterAnimator) _gameWindowBoosterAnimator.emplace(_button->GetNode());
    return *_gameWindowBoosterAnimator;
}

template <class TButton>
BoosterBadgeVisibility& BoosterControlView<TButton>::BadgeVisibility() {
    if (!_badgeVisibility) {
        const Ref<TButton> button = _button;
        // The callbacks hold their own reference to the button rather than `this`, and look the
        // badge up at each call. The button's node doubles as the id under which the amount roll
        // is looked for.
        _badgeVisibility.emplace(
            this, [button]() -> Node* { return button ? button->parts.badgeRect.Get() : nullptr; },
            [button]() -> Node* { return button ? button->GetNode() : nullptr; });
    }
    return *_badgeVisibility;
}

// The member templates are defined in this source file, so a control over another button type
// needs its own line here to link.
template class BoosterControlView<kit::QuilBoosterButton>;
template class BoosterControlView<kit::QuilToggleButton>;

// The two kinds

void BoosterButtonContentView::SetUseAdBadge(bool useAdBadge) {
    // The two badges exclude each other: asking for the ad badge turns the plus sign off. Buttons
    // of another type are left alone.
    if (auto* inApps = dynamic_cast<QuilBoosterButtonInApps*>(_button.Get())) inApps->usePlusSign = !useAdBadge;
}

void BoosterButtonContentView::EnsureMagicStickAnimation(const board::MagicWandSettings* settings) {
    // The search for an existing animation makes repeated calls harmless: the component is added
    // once, and later settings are not applied to it.
    if (!settings || !_iconImage || GetAnimation<MagicStickButtonAnimation>()) return;
    GetNode()->AddComponent<MagicStickButtonAnimation>()->Initialize(*settings, _iconImage);
}

void BoosterToggleContentView::SetUseAdBadge(bool useAdBadge) {
    if (auto* counter = dynamic_cast<QuilToggleButtonCounterColored*>(_button.Get()))
        counter->usePlusSign = !useAdBadge;
}

void BoosterToggleContentView::SetHasSelectedState(bool hasSelectedState) {
    if (auto* counter = dynamic_cast<QuilToggleButtonCounterColored*>(_button.Get())) {
        // Both flags move together, so a toggle without a selected state also stops ignoring the
        // state on its way back to normal.
        counter->hasSelectedState = hasSelectedState;
        counter->ignoreStateInTransitionToNormal = hasSelectedState;
    }
}

void BoosterToggleContentView::EnsureEraserAnimation(const board::EraserSettings* settings) {
    if (!settings || !_iconImage || GetAnimation<EraserButtonAnimation>()) return;
    GetNode()->AddComponent<EraserButtonAnimation>()->Initialize(*settings, _iconImage);
}

}  // namespace veltrix::screens
