#pragma once

#include "engine/tween/Curve.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/controls/ScrollView.h"
#include "screens/win/WinScreenDisplayConfig.h"
#include "screens/win/WinScreenUiElements.h"
#include "screens/win/layout/WinScreenLayoutElementGamePreviewArea.h"
#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/kit/layout/AnchorPoint.h"

namespace veltrix::screens {

class CoinsWalletController;
class WinScreenAnimator;

/// One scroll view of the title, the miniature, the widgets and the buttons, over rays and confetti, under the bar.
class WinScreenView final : public ui::AbstractWindowView, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static ui::Element Template();

    void Init() override;
    void ApplyDisplayConfig(WinScreenDisplayConfig config);
    void ApplyLevelPreview(game_services::WinScreenImageAnimationData data);
    void UpdateColors(const game_services::WinScreenColorsConfig& colors);

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;
    /// Lands the screen and then shows the widgets. Gives the landing's duration.
    float AnimateAfterInter();

    void OnWindowSubscribe();
    void SubscribeControls();
    void TerminateWidget(const widgets::QuilWidgetId& id);
    void HideWinScreenButtons(float duration, const Curve& curve) { FadeButtons(0, duration, curve); }
    void ShowWinScreenButtons(float duration, const Curve& curve) { FadeButtons(1, duration, curve); }
    /// False when there is no such widget.
    bool ScrollToCoinsWidget(float duration);
    /// Glides the list on until the buttons are in view; false when they are already or the player has touched it.
    bool ScrollToButtons(float duration);

    void MarkLayoutDirty() { _isLayoutDirty = true; }
    void UpdateLayout();
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

    kit::AnchorPoint* ActionSheetAnchorPoint() const { return _actionSheetAnchorPoint; }
    WinScreenWidgetsController& WidgetsController() const;
    const ui::UiTemplate& WalletsWidgetTemplate() const { return _uiElements.walletsWidgetTemplate; }
    ScrollController& Scroll() const;
    /// Null unless the configuration shows coins.
    CoinsWalletController* CoinsWallet() const;
    bool HasPlayedInitialAnimation() const { return _stage == Stage::Complete; }
    /// From the landing on, the buttons are there to be tapped, though the widgets may still be playing.
    bool HasShownButtons() const { return _stage >= Stage::ShowingWidgets; }

    /// The opening is over: the moment for a rating dialog or an ad.
    Event<> InterPlacementReached;
    Event<> ButtonsVisible;
    /// The widgets have appeared and played too.
    Event<> ShowCompleted;
    Event<game_services::WinScreenButtonType> OnButtonClick;
    Event<NavBarButtonType> OnNavBarClick;

private:
    /// How far the first showing has come. A screen that is hidden part of the way goes on from there.
    enum class Stage { Opening, AwaitingInter, Landing, ShowingWidgets, Complete };

    // WinScreenViewTemplate.cpp
    ui::Element Compose();
    ui::Element ComposeContent(const ui::Element& previewDecoration, const ui::Element& message,
                               const ui::Element& footer);

    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnUnsubscribe() override;
    void OnDestroy() override;
    void KeepButtonsInSight();
    void LateUpdate() override;

    void OnLanded();
    void OnWidgetsShown();
    void FadeButtons(float alpha, float duration, const Curve& curve);
    void ObserveLayout(bool observe);
    void OnSafeAreaApplied();
    /// With `onlyTheList`, nothing changed but the cards, whose list the layout has arranged since.
    void Arrange(bool onlyTheList);
    void OnScrollValueChanged(Vec2 position);

    WinScreenUiElements _uiElements;
    Ref<WinScreenAnimator> _animator;
    Ref<kit::AnchorPoint> _actionSheetAnchorPoint;
    /// Lets the last widget scroll clear of the buttons.
    Ref<WinScreenLayoutElementGamePreviewArea> _previewArea;
    Ref<CoinsWalletController> _coinsWallet;
    Action _arrowsAppearCallback;
    Stage _stage = Stage::Opening;
    bool _isLayoutDirty = false;
    bool _isListDirty = false;
    bool _isUpdatingLayout = false;
    bool _areControlsSubscribed = false;
};

}  // namespace veltrix::screens
