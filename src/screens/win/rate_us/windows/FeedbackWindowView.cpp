/*
 * Shows a card with a title, a text box and two buttons, and moves it as the keyboard comes and
 * goes. LateUpdate() compares the free area and the keyboard's state with what was last applied. A
 * changed area goes to ApplyFreeArea(), a keyboard that leaves the area alone to
 * HandleOverlayKeyboard(), and during a hold the latest area just waits for the routine to apply
 * it. Sizes come from the scaler, and each move of the card goes through PlaceAt(). The box's text
 * decides whether Send can be pressed.
 */
#include "screens/win/rate_us/windows/FeedbackWindowView.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/input/EventSystem.h"
#include "screens/win/rate_us/RateUsConstants.h"
#include "screens/win/rate_us/texts/RateUsLocalizedRichTextField.h"
#include "screens/win/rate_us/windows/RateUsElements.h"
#include "themes/Themed.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens {

using namespace rate_us;
using core::ScreenUtils;
using enum RateThemeColorsKey;

namespace {

constexpr int kFramesAfterShowKeyboardTablet = 15;
constexpr int kFramesAfterHideKeyboard = 2;
constexpr float kMargin = kit::kPopupSideInset;

}  // namespace

ui::Element FeedbackWindowView::Template() {
    return ui::View<FeedbackWindowView>(&FeedbackWindowView::Compose);
}

ui::Element FeedbackWindowView::Compose() {
    // Shares a box with the Send button and takes the taps there while the text is empty;
    // OnTextChanged() switches it.
    const ui::Element blocker = ui::Fill(ui::Themed(RateFeedbackEmpty))
                                    .Name("Blocker")
                                    .Inset()
                                    .Tappable(ControlTransition::None)
                                    .Into(_sendButtonSelectionBlocker);
    const ui::Element cancel =
        PillButton("rate_us_feedback_cancel", image_button_no, text_no).Name("Cancel").Into(_cancelButton);
    const ui::Element send =
        PillButton("rate_us_feedback_send", image_button_yes, text_yes).Name("Send").Into(_sendButton);
    const ui::Element buttons = ui::Row({.spacing = 12, .equal = true}, cancel, ui::Box(send, blocker));

    // Anchored to the parent's bottom with the pivot in its middle, so the y given to PlaceAt() is
    // the height of the card's centre above that bottom.
    const ui::Element card =
        ui::Element("Card")
            .Background(CardLook(RateFeedbackContentBackground))
            .Anchor({0.5f, 0})
            .Pivot({0.5f, 0.5f})
            .Size(0)
            .Into(_scaler.popup)
            .Add(Title("rate_us_feedback_title", RateFeedbackTitle)
                     .Left(kMargin)
                     .Right(kMargin)
                     .Top()
                     .Height(0)
                     .Into(_title)
                     .Into(_scaler.title),
                 ui::Element("Input")
                     .Inset()
                     .Into(_scaler.inputField)
                     .Add(FeedbackWindowInputField::Template().Inset({kMargin, 0}).Into(_inputField)),
                 ui::Element(buttons)
                     .Name("Buttons")
                     .Left(kMargin)
                     .Right(kMargin)
                     .Bottom()
                     .Height(kButtonHeight)
                     .Into(_scaler.buttons),
                 CloseCross(RateFeedbackClose).Into(_closeButton));
    return kit::AnimatedPopup(card, {}, Dimmer(RateFeedbackBackground));
}

void FeedbackWindowView::Init() {
    RateUsViewBase::Init();
    _inputField->Init();
    _scaler.ConfigureWidth(GetNode());
    // Measured before the box can have been tapped, as the height that means "no keyboard". With
    // both areas equal, the first frames find nothing to apply.
    _safeAreaWithoutKeyboard = _safeAreaWithoutKeyboardOnInit = MeasureFreeArea();
    _sendButton->SetInteractable(false);
}

void FeedbackWindowView::SetLocalization(localization::LocalizationControllerBase& strings,
                                         localization::RichFontsControllerBase& fonts) {
    RateUsViewBase::SetLocalization(strings, fonts);
    _inputField->SetLocalization(strings);
}

void FeedbackWindowView::SubscribeButtons(Action onSend, Action onCancel) {
    _sendButton->Clicked.Subscribe(std::move(onSend));
    // Copied, not moved, because the close button needs the same action.
    _cancelButton->Clicked.Subscribe(onCancel);
    _closeButton->Clicked.Subscribe(onCancel);
    _inputField->Subscribe({this, &FeedbackWindowView::OnTextChanged});
}

void FeedbackWindowView::OnUnsubscribe() {
    RateUsViewBase::OnUnsubscribe();
    _inputField->Unsubscribe();
}

void FeedbackWindowView::OnTextChanged(const std::string& text) {
    _sendButton->SetInteractable(!text.empty());
    _sendButtonSelectionBlocker->SetActive(text.empty());
}

void FeedbackWindowView::ShowLogic(Action onComplete) {
    RateUsViewBase::ShowLogic(std::move(onComplete));
    // The layout below measures the title.
    _title->GetNode()->GetComponent<RateUsLocalizedRichTextField>()->Start();
    ResetLayout(false);
}

// Dropping the selection lets the keyboard go. The flag then makes LateUpdate() wait until text
// input has ended before it measures the new orientation's area, as one taken earlier would count
// the keyboard as absent. Running moves are stopped first, since they aim at places in the old
// orientation.
void FeedbackWindowView::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    RateUsViewBase::OnOrientationChanged(orientation);
    EventSystem::Current().SetSelected(nullptr);
    _isOrientationChanged = true;
    StopLayoutWork();
    ResetLayout(false);
}

void FeedbackWindowView::OnDestroy() {
    StopLayoutWork();
    RateUsViewBase::OnDestroy();
}

// Nothing of the layout may move the popup once the window is going.
void FeedbackWindowView::StopLayoutWork() {
    _waitRoutine.Stop();
    _pendingSafeArea.reset();
    _positionTween.Kill();
}

Rect FeedbackWindowView::MeasureFreeArea() const {
    return ScreenUtils::ScaledSafeAreaWithoutKeyboard(GetNode());
}

// The scaler goes first: the text box's ResizeInput() reads the viewport height that the scaler
// has just changed.
void FeedbackWindowView::Resize(float availableHeight) {
    _scaler.ConfigureHeight(availableHeight, _title->PreferredHeight());
    _inputField->ResizeInput();
}

// Centres the popup in the whole window, not in the free area: a height of 800 puts the centre at
// 400.
void FeedbackWindowView::ResetLayout(bool animated) {
    Resize(GetNode()->Height());
    PlaceAt(GetNode()->Height() / 2, animated);
}

void FeedbackWindowView::PlaceAt(float y, bool animated) {
    // A tween still under way would go on writing the position against the new one. The next runs
    // on real time, so a changed time scale does not hold it up.
    _positionTween.Kill();
    if (!animated) return _scaler.popup->SetAnchoredPosition({0, y});
    _positionTween =
        tween::AnchorPosY(_scaler.popup, y, kFeedbackPopupMoveDuration).SetEase(FeedbackPopupMoveCurve()).SetRealTime();
}

void FeedbackWindowView::ApplyFreeArea(const Rect& area) {
    // Noted before anything moves, so that the next frame's comparison finds this area already
    // applied.
    _safeAreaWithoutKeyboard = area;
    if (Approximately(area.height, _safeAreaWithoutKeyboardOnInit.height)) return ResetLayout(true);
    Resize(area.height);
    // On a phone the popup stands just above the area's bottom. An area with y 300 and height 400
    // gives a popup of 400 - 32 = 368 and a centre at 300 + 16 + 184 = 500, which leaves 16 free
    // at both ends.
    PlaceAt(ScreenUtils::IsTablet() ? area.Center().y : area.y + _bottomOffset + _scaler.height / 2, true);
}

void FeedbackWindowView::LateUpdate() {
    const bool isKeyboardVisible = Input::IsTextInputActive();
    if (_isOrientationChanged) {
        if (isKeyboardVisible) return;
        _isOrientationChanged = false;
        _safeAreaWithoutKeyboardOnInit = MeasureFreeArea();
    }

    // The free area is unsteady while a keyboard slides.
    if (std::exchange(_keyboardWasVisible, isKeyboardVisible) != isKeyboardVisible) {
        // Hiding holds the layout on any device, showing only on a tablet. On a phone the popup
        // follows the area at once.
        if (!isKeyboardVisible) HoldLayout(kFramesAfterHideKeyboard);
        if (isKeyboardVisible && ScreenUtils::IsTablet()) HoldLayout(kFramesAfterShowKeyboardTablet);
    }

    const Rect area = MeasureFreeArea();
    if (_waitRoutine.IsRunning()) {
        _pendingSafeArea = area;
        // Kept up to date during the hold, or the overlay branch would take the keyboard's change
        // for a new one afterwards and move the popup again.
        _isKeyboardVisible = isKeyboardVisible;
    } else if (Approximately(area.height, _safeAreaWithoutKeyboard.height)) {
        HandleOverlayKeyboard(isKeyboardVisible, area);
    } else {
        // Noted with the room that it took, or the next frame would put the popup back under the keyboard.
        _isKeyboardVisible = isKeyboardVisible;
        ApplyFreeArea(area);
    }
}

void FeedbackWindowView::HandleOverlayKeyboard(bool isVisible, const Rect& area) {
    if (std::exchange(_isKeyboardVisible, isVisible) == isVisible) return;
    // A keyboard that leaves the free area as it was has a height that we cannot know, so the popup goes to the top.
    if (isVisible && Approximately(area.height, _safeAreaWithoutKeyboardOnInit.height)) {
        // An area 800 high from y 0 and a popup of 395 give 800 - 197.5 - 16 = 586.5 for the
        // centre.
        PlaceAt(area.y + area.height - _scaler.height / 2 - _topOffset, true);
    } else {
        ResetLayout(true);
    }
}

// A new hold replaces the one that is running, along with the area it had noted, so only the
// latest keyboard change decides when the layout moves.
void FeedbackWindowView::HoldLayout(int frames) {
    _waitRoutine.Stop();
    _pendingSafeArea.reset();
    _waitRoutine = StartRoutine(WaitAndSuppressLayoutUpdates(frames));
}

Routine FeedbackWindowView::WaitAndSuppressLayoutUpdates(int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    // A press on a button hides the keyboard; moving now would pull the button from under the finger.
    co_await WaitUntil([] { return Input::Touches().empty(); });

    // Taking the area also empties it, so it is applied once. One without width or height is no
    // usable measure, and the last applied area is used again; with nothing noted, the popup stays
    // where it is.
    if (const std::optional<Rect> pending = std::exchange(_pendingSafeArea, std::nullopt)) {
        ApplyFreeArea(pending->width > 0 && pending->height > 0 ? *pending : _safeAreaWithoutKeyboard);
    }
}

}  // namespace veltrix::screens
