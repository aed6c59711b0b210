#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/daily_challenge/DailyChallengeGameResultScreenSettings.h"
#include "liveops/daily_challenge/result/DailyChallengeWidgetAdapter.h"
#include "ui/framework/Windows.h"

namespace veltrix::engine {
class ScrollView;
class Image;
class Label;
class LayoutElement;
}  // namespace veltrix::engine

namespace veltrix::daily_challenge {

class DailyChallengeController;
class DailyChallengeSoundController;
class DailyChallengeWinScreenDynamicEmptySpace;
class DailyChallengeWinScreenWidgetsDependentLayoutElement;

/// What the result screens share: the star on its progress bar with rays behind it, the strip of the game's widgets,
/// and collect, which hides the screen and hands the star's place to the calendar. It is its own show and hide
/// animation. Input waits for the widgets when the settings ask for it.
class DailyChallengeGameResultScreen : public ui::AbstractWindowViewController,
                                       public ui::IShowAnimation,
                                       public ui::IHideAnimation,
                                       public ui::IOpen<DailyChallengeGameResultScreenSettings> {
public:
    static constexpr float kAlphaStep = 100;
    static constexpr float kSpaceBetweenWidgets = 24;

    void Open(DailyChallengeGameResultScreenSettings settings) override;
    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    /// The level's picture; disabled while there is none.
    const Image* LevelPreviewImage() const { return _parts.levelPreviewImage.Get(); }
    bool IsWidgetAnimationInProgress() const { return _isWidgetAnimationInProgress; }
    bool IsOkButtonClicked() const { return _isOkButtonClicked; }
    /// The collect button is refused: the widget phase runs, and the screen takes no input until it ends.
    bool IsCollectHeld() const {
        return _isWidgetAnimationInProgress && _settings && _settings->subscribeOnWidgetAnimationComplete;
    }
    const std::vector<std::shared_ptr<DailyChallengeWidgetAdapterBase>>& WidgetsList() const { return _widgets; }
    const std::vector<Ref<Node>>& EmptySpaces() const { return _emptySpaces; }
    /// Bottom-left then top-right, in viewport fractions of the main camera; zero without one.
    StarCorners GetStarRectTransformCorners() const;
    std::vector<std::string> GetWidgetsForAnalytics() const;

    /// The game's widget wants to leave; each widget decides whether the id is its own.
    void WidgetTerminationRequest(const widgets::QuilWidgetId& id);
    /// The collect button.
    virtual void NextLevel();
    virtual void OnBack();

    /// The scroll position that centres `target` in the viewport, from 0 (bottom) to 1 (top). With nothing to scroll
    /// it is the position as it is.
    static float GetVerticalNormalizedPositionOnElement(const ScrollView& scroll, const Node* target);
    /// A distance as a share of what the content can scroll; 0 when it cannot scroll at all.
    static float NormalizeScrollDistance(const ScrollView& scroll, int axis, float distance);
    static Rect TransformBoundsTo(const Node* source, const Node& target);

protected:
    /// The screen's parts, as its subclass's template fills them.
    struct Parts {
        /// Optional canvases that sort the fade, the strip's gradients and the buttons above the screen's own.
        Ref<Canvas> canvasFade;
        Ref<Canvas> canvasGradientTop;
        Ref<Canvas> canvasGradientBottom;
        Ref<Canvas> canvasButtons;
        Ref<Node> rect;
        Ref<Button> buttonCollect;
        Ref<CanvasGroup> buttonsGroup;
        Ref<Node> progressBar;
        Ref<Node> progressBarRect;
        std::vector<Ref<Graphic>> hiddenElements;
        std::vector<Ref<CanvasGroup>> hiddenGroups;
        Ref<ScrollView> scroll;
        Ref<Node> scrollContent;
        Ref<Node> windowParent;
        Ref<CanvasGroup> topGradient;
        Ref<CanvasGroup> bottomGradient;
        Ref<Node> levelPreviewFrame;
        Ref<Node> levelPreview;
        Ref<Image> levelPreviewImage;
        Ref<Node> raysParent;
        Ref<CanvasGroup> raysGroup;
        std::vector<Ref<Graphic>> rays;
        Ref<Graphic> foregroundFade;
        Ref<Node> burst;
        std::vector<Ref<DailyChallengeWinScreenDynamicEmptySpace>> dynamicEmptySpaces;
        std::vector<Ref<DailyChallengeWinScreenWidgetsDependentLayoutElement>> widgetsDependentElements;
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
    void Update() override;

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
    void UpdateRaysPosition();
    void ReanchorRays();
    void CalculateScrollGradientsAlpha();
    void CalculateRaysAlpha();
    void CalculateLevelPreviewScale();
    void KillAllSequences();
    void SetScrollToStart();
    void ScrollToStartNow();

    // The strip.
    void UpdateWidgets();
    void UpdateWidgetLayout(bool hasWidgets);
    void UpdateDynamicEmptySpace();
    void UpdateDynamicEmptySpaceNow();
    void OnWidgetStateChanged();
    void UpdateWidgetStates();
    void SubscribeWidgets();
    void UnsubscribeWidgets();
    void ShowWidgetsAnimation(Action onSubscribe, Action onFinallyDone);
    void PlayWidgetsIsolatedAnimations(Action onFinallyDone);
    void ScrollToWidget(DailyChallengeWidgetAdapterBase& widget, Action onComplete);
    void EndWidgetPhase();
    void LoadPreview();

    std::optional<DailyChallengeGameResultScreenSettings> _settings;
    DailyChallengeController* _controller = nullptr;
    DailyChallengeSoundController* _sound = nullptr;

    std::vector<std::shared_ptr<DailyChallengeWidgetAdapterBase>> _widgets;
    std::vector<Ref<Node>> _emptySpaces;
    std::deque<std::shared_ptr<DailyChallengeWidgetAdapterBase>> _animatedWidgets;
    std::shared_ptr<engine::Sprite> _preview;

    Sequence _showSequence;
    Sequence _hideSequence;
    Sequence _widgetShowSequence;
    Sequence _buttonsSequence;
    Action _pendingShowComplete;

    bool _isInternalSubscribed = false;
    bool _needPlayShowAnimation = true;
    bool _isOkButtonClicked = false;
    bool _isWidgetAnimationStarted = false;
    bool _isWidgetAnimationInProgress = false;
    bool _isWidgetAnimationSubscribed = false;
    bool _burstDisabled = false;
    float _cachedRaysAlpha = 0;
    float _raysParentStartY = 0;
    float _topScrollPosition = 0;
};

}  // namespace veltrix::daily_challenge
