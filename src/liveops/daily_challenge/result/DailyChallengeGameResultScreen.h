#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/daily_challenge/DailyChallengeGameResultScreenSettings.h"
#include "liveops/daily_challenge/result/DailyChallengeResultScenery.h"
#include "liveops/daily_challenge/result/DailyChallengeResultStrip.h"
#include "ui/framework/Windows.h"

namespace veltrix::engine {
class Image;
}  // namespace veltrix::engine

namespace veltrix::daily_challenge {

class DailyChallengeController;
class DailyChallengeSoundController;

/// What the result screens share: the star on its progress bar with rays behind it (`DailyChallengeResultScenery`),
/// the strip of the game's widgets (`DailyChallengeResultStrip`), and the screen's life: its opening, its buttons
/// and collect, which hides the screen and hands the star's place to the calendar. It is its own show and hide
/// animation. Input waits for the widgets when the settings ask for it.
class DailyChallengeGameResultScreen : public ui::AbstractWindowViewController,
                                       public ui::IShowAnimation,
                                       public ui::IHideAnimation,
                                       public ui::IOpen<DailyChallengeGameResultScreenSettings> {
public:
    void Open(DailyChallengeGameResultScreenSettings settings) override;
    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    /// The level's picture; disabled while there is none.
    const Image* LevelPreviewImage() const { return _scenery->LevelPreviewImage(); }
    bool IsWidgetAnimationInProgress() const { return _isWidgetAnimationInProgress; }
    bool IsOkButtonClicked() const { return _isOkButtonClicked; }
    /// The collect button is refused: the widget phase runs, and the screen takes no input until it ends.
    bool IsCollectHeld() const {
        return _isWidgetAnimationInProgress && _settings && _settings->SubscribeOnWidgetAnimationComplete;
    }
    const DailyChallengeResultStrip& Strip() const { return *_strip; }
    /// Bottom-left then top-right, in viewport fractions of the main camera; zero without one.
    StarCorners GetStarRectTransformCorners() const { return _scenery->GetStarCorners(); }
    std::vector<std::string> GetWidgetsForAnalytics() const { return _strip->LiveWidgetNames(); }

    /// The game's widget wants to leave; each widget decides whether the id is its own.
    void WidgetTerminationRequest(const widgets::QuilWidgetId& id) { _strip->TerminationRequest(id); }
    /// The collect button.
    virtual void NextLevel();
    virtual void OnBack();

protected:
    /// The screen's own parts, as its subclass's template fills them; the strip and the scenery have theirs.
    struct Parts {
        /// Optional canvases that sort the fade, the strip's gradients and the buttons above the screen's own.
        Ref<Canvas> canvasFade;
        Ref<Canvas> canvasGradientTop;
        Ref<Canvas> canvasGradientBottom;
        Ref<Canvas> canvasButtons;
        Ref<Node> rect;
        Ref<Button> buttonCollect;
        Ref<CanvasGroup> buttonsGroup;
        std::vector<Ref<Graphic>> hiddenElements;
        std::vector<Ref<CanvasGroup>> hiddenGroups;
        Ref<Graphic> foregroundFade;
        Ref<Node> burst;
    };

    /// The part of the template that both screens share: rays, preview, star, strip and the buttons, with `title`
    /// above the star and `buttons` at the foot.
    ui::Element ComposeCommon(ui::Element title, ui::Element buttons);

    void OnInit() override;
    /// The screen's canvases take the settings' override and order, the optional ones raised by their offsets.
    void ApplySorting();
    void AfterShow() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void OnUnload() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnDestroy() override;

    /// The hide has finished.
    virtual void OnHidden();

    const DailyChallengeGameResultScreenSettings& Settings() const { return *_settings; }
    bool HasSettings() const { return _settings.has_value(); }
    DailyChallengeController* Controller() const { return _controller; }
    void PlayClick() const;
    /// The date of the daily level last asked for.
    DateTime LevelDate() const;
    std::string LevelId() const;

    Parts _parts;

private:
    void InternalSubscribe();
    void InternalUnsubscribe();
    void SubscribeCollect();
    void UnsubscribeCollect();
    void ShowWinScreenButtons(float duration, const Curve& curve);
    void HideWinScreenButtons(float duration, const Curve& curve);
    /// The wallet's collect screen fades the buttons along its own curve.
    void FadeButtons(float alpha, float duration, const Curve& curve);
    void KillAllSequences();
    /// The widgets' entry: it ends the widget phase, after which the screen takes input when it waited for them.
    void ShowWidgets(Action onComplete);
    void EndWidgetPhase();

    std::optional<DailyChallengeGameResultScreenSettings> _settings;
    DailyChallengeController* _controller = nullptr;
    DailyChallengeSoundController* _sound = nullptr;
    Ref<DailyChallengeResultStrip> _strip;
    Ref<DailyChallengeResultScenery> _scenery;

    Sequence _showSequence;
    Sequence _hideSequence;
    Sequence _buttonsSequence;

    bool _isInternalSubscribed = false;
    bool _needPlayShowAnimation = true;
    bool _isOkButtonClicked = false;
    bool _isWidgetAnimationStarted = false;
    bool _isWidgetAnimationInProgress = false;
    bool _burstDisabled = false;
};

}  // namespace veltrix::daily_challenge
