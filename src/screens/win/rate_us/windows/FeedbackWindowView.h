#pragma once

#include "engine/tween/Tween.h"
#include "screens/win/rate_us/windows/FeedbackWindowInputField.h"
#include "screens/win/rate_us/windows/FeedbackWindowScaler.h"
#include "screens/win/rate_us/windows/RateUsWindowBase.h"

namespace veltrix::screens {

/// A popup with a text box, which keeps out of the keyboard's way.
class FeedbackWindowView final : public RateUsViewBase {
public:
    static ui::Element Template();

    void Init() override;
    void SetLocalization(localization::LocalizationControllerBase& strings,
                         localization::RichFontsControllerBase& fonts) override;
    /// The close button cancels too.
    void SubscribeButtons(Action onSend, Action onCancel);
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

    std::string Text() const { return _inputField->Text(); }

private:
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    void OnUnsubscribe() override;
    void OnUnload() override { StopLayoutWork(); }
    void OnDestroy() override;
    void StopLayoutWork();
    void LateUpdate() override;
    void OnTextChanged(const std::string& text);

    void Resize(float availableHeight);
    void ResetLayout(bool animated);
    void PlaceAt(float y, bool animated);
    void ApplyFreeArea(const Rect& area);
    void HandleOverlayKeyboard(bool isVisible, const Rect& area);
    void HoldLayout(int frames);
    Routine WaitAndSuppressLayoutUpdates(int frames);
    Rect MeasureFreeArea() const;

    FeedbackWindowScaler _scaler;
    Ref<Label> _title;
    Ref<FeedbackWindowInputField> _inputField;
    Ref<Button> _sendButton;
    Ref<Button> _cancelButton;
    Ref<Button> _closeButton;
    Ref<Node> _sendButtonSelectionBlocker;
    /// The popup's room from a keyboard that shrinks the safe area, and from the top when one overlays it.
    float _bottomOffset = 16;
    float _topOffset = 16;

    /// The safe area less the keyboard: before there was one, as last applied, and as last seen during a hold.
    Rect _safeAreaWithoutKeyboardOnInit;
    Rect _safeAreaWithoutKeyboard;
    std::optional<Rect> _pendingSafeArea;
    bool _isOrientationChanged = false;
    /// In the previous frame, and as the layout knows it.
    bool _keyboardWasVisible = false;
    bool _isKeyboardVisible = false;
    /// The layout is held back while this runs.
    RoutineHandle _waitRoutine;
    Tween _positionTween;
};

}  // namespace veltrix::screens
