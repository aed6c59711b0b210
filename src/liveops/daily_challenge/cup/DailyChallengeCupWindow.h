#pragma once

#include <array>

#include "engine/base/DateTime.h"
#include "engine/tween/Tween.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "ui/framework/Windows.h"

namespace veltrix::engine {
class Label;
}

namespace veltrix::kit {
class ToastController;
struct ToastControllerSettings;
}  // namespace veltrix::kit

namespace veltrix::daily_challenge {

class DailyChallengeCupImage;
class DailyChallengeSoundController;

/// One opening of the cup window, made by the calendar when a month's cup animation ends.
struct DailyChallengeCupWindowSettings {
    static constexpr float kCupMovingDuration = animation::kCupShowCupMoving.Duration;
    static constexpr float kBackFadeDuration = animation::kCupShowBackFade.Duration;
    static constexpr float kScreenElementsMovingDelay = animation::kCupShowScreenElementsMovingDelay;
    static constexpr float kScreenElementsMovingDuration = animation::kCupShowScreenElementsMoving.Duration;

    DateTime Month;
    /// The cup on the month page, bottom left then top right, in viewport fractions.
    std::array<Vec2, 2> CupRectCorners{};
    /// The window has taken the cup: the page hides its own.
    Action OnHideCup;
    /// The window hides: the page shows its cup again.
    Action OnCloseWindow;
};

/// "dc_get_award": the month's cup flies from the page into the window and turns gold, with rays, flares, a burst
/// and the month's name. It cannot be closed for its first second.
class DailyChallengeCupWindow final : public ui::AbstractWindowViewController,
                                      public ui::IShowAnimation,
                                      public ui::IOpen<DailyChallengeCupWindowSettings> {
public:
    static constexpr const char* kScreenId = "dc_get_award";
    /// From the start of the show.
    static constexpr float kUnlockCloseTime = DailyChallengeCupWindowSettings::kScreenElementsMovingDelay +
                                              DailyChallengeCupWindowSettings::kScreenElementsMovingDuration;
    static constexpr float kShowCompleteTime = animation::kCupShowAnimationDuration;
    static constexpr float kToastTopOffset = -10;
    static constexpr float kToastShowingDuration = 5;
    static constexpr localization::ProjectFontStyle kDescriptionFontStyle = localization::ProjectFontStyle::BodyBold;

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(DailyChallengeCupWindowSettings settings) override { _settings = std::move(settings); }
    void PlayShow(Action showLogic, Action onComplete) override;

    bool CanBeClosed() const { return _canBeClosed; }
    std::string DescriptionText() const;
    void OnBack();
    void NextLevel();
    void OnToastRequest(DailyChallengeToastType type);
    /// Places a rectangle over two corners given in viewport fractions of the window's canvas.
    static void SetRectByCorners(Node& rect, const std::array<Vec2, 2>& corners, Vec2 canvasSize, bool mirrored);

private:
    ui::Element Compose();
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void ApplyLocalization(const std::string& languageCode) override;
    void OnDestroy() override;

    Routine WinAnimationRoutine(Action onComplete);
    void UnlockClose();
    void OnCupImageStateChanged(bool shown, bool immediate);
    void ReplayToast();
    void CloseToast();
    kit::ToastControllerSettings GetToastSettings() const;
    std::string GetLocalization(std::string_view key) const;
    bool IsMirrored() const;
    void ApplyDescriptionFont();
    void SetWindowCanvasesEnabled(bool enabled);

    Ref<Node> _rect;
    Ref<Node> _content;
    Ref<Button> _buttonCollect;
    Ref<DailyChallengeCupImage> _cupImage;
    Ref<Node> _cupSlot;
    Ref<CanvasGroup> _background;
    Ref<CanvasGroup> _raysGroup;
    std::vector<Ref<Graphic>> _rays;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<CanvasGroup> _texts;
    Ref<CanvasGroup> _buttonGroup;
    std::vector<Ref<CanvasGroup>> _flares;
    Ref<Node> _burst;
    Ref<kit::ToastController> _toast;
    /// Off until the show's second step, so that the window's first frame does not draw the cup before it flies.
    std::vector<Ref<Canvas>> _windowCanvases;

    DailyChallengeCupWindowSettings _settings;
    DailyChallengeSoundController* _sound = nullptr;
    Sequence _sequence;
    Sequence _flareSequence;
    Tween _hideToastTween;
    bool _canBeClosed = false;
    bool _isToastOfflineAvailable = false;
    bool _isToastErrorAvailable = false;
    bool _toastHideAnimationInProgress = false;
    bool _needToShowToastAfterSubscribe = false;
    bool _burstDisabled = false;
};

}  // namespace veltrix::daily_challenge
