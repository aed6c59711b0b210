#include "screens/win/WinScreenView.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "screens/menu/nav_bar/NavBarController.h"
#include "screens/win/WinScreenAnimator.h"
#include "screens/win/coins/CoinsProgressWidgetController.h"
#include "screens/win/effects/WinScreenBackgroundController.h"
#include "screens/win/effects/WinScreenOverlay.h"
#include "screens/win/effects/WinScreenRays.h"
#include "screens/win/layout/LevelPreview.h"
#include "screens/win/layout/LevelPreviewScaler.h"
#include "screens/win/layout/ScrollController.h"
#include "screens/win/layout/WinScreenLayoutElementButtonsArea.h"
#include "screens/win/layout/WinscreenLayoutElement.h"
#include "screens/win/wallet/CoinsWalletController.h"
#include "screens/win/widgets/WinScreenWidgetsController.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::screens {

namespace {

constexpr float kScrollToCoinsDuration = 0.3f;
// With more cards than the screen holds, the buttons end the scroll below them: once every card has come in, the list
// glides on to them, so that the way on is in sight and every card passed on the way.
constexpr float kScrollToButtonsDuration = 0.6f;

}  // namespace

WinScreenWidgetsController& WinScreenView::WidgetsController() const {
    return *_uiElements.widgetsController;
}

ScrollController& WinScreenView::Scroll() const {
    return *_uiElements.scrollController;
}

CoinsWalletController* WinScreenView::CoinsWallet() const {
    return _coinsWallet;
}

void WinScreenView::Init() {
    AbstractWindowView::Init();
    _animator->Initialize(GetNode()->Height() / 2, _uiElements);
    Scroll().SetScrollFreezeFlag(ScrollFreezeFlags::NotSubscribed, true);
    _uiElements.overlay->HeadCanvasGroup()->SetBlocksRaycasts(false);
    _uiElements.footerGroup->SetBlocksRaycasts(false);
}

void WinScreenView::ApplyDisplayConfig(WinScreenDisplayConfig config) {
    const bool useWidgets = !config.widgetsData.empty();
    WidgetsController().GetNode()->SetActive(useWidgets);
    if (useWidgets) WidgetsController().Initialize(std::move(config.widgetsData), &Scroll().ScrollRect());
    for (const auto& space : _uiElements.spaces) space->Initialize(core::ScreenUtils::IsTablet(), useWidgets);

    UpdateColors(config.colorsConfig);
    _uiElements.buttonsArea->SetActiveButtons(config.activeButtons);
    _uiElements.navBar->Setup(config.navBarConfig);
    if (config.showCoins) {
        _coinsWallet = ui::Build<CoinsWalletController>(_uiElements.coinsWalletParent,
                                                        CoinsWalletController::Template({.updateValueOnStart = false}));
    }
    MarkLayoutDirty();
}

void WinScreenView::ApplyLevelPreview(game_services::WinScreenImageAnimationData data) {
    // The miniature shows the board several times smaller than it was drawn: a trilinear filter keeps its thin lines.
    if (data.previewRenderTexture) data.previewRenderTexture->SetFilter(engine::FilterMode::Trilinear);
    _uiElements.levelPreview->PreviewImage()->SetTexture(data.previewRenderTexture);
    _arrowsAppearCallback = std::move(data.arrowsAppearCallback);
    UpdateLayout();
}

void WinScreenView::UpdateColors(const game_services::WinScreenColorsConfig& colors) {
    _uiElements.background->SetColors(colors.backgroundGradientTop, colors.backgroundGradientMiddle,
                                      colors.backgroundGradientBottom);
    _uiElements.rays->ApplyColor(colors.rays);
    _uiElements.levelPreview->Shadow()->SetColor(colors.previewShadow);
    _uiElements.overlay->SetColors(colors.overlayTop, colors.overlayBottom);
    _uiElements.buttonsArea->ApplyPrimaryButtonsColor(colors.buttonColors);
}

void WinScreenView::PlayShow(Action showLogic, Action onComplete) {
    if (_stage != Stage::Opening) {
        showLogic();
        onComplete();
        if (_stage == Stage::Landing) AnimateAfterInter();
        if (_stage == Stage::ShowingWidgets) OnLanded();
        return;
    }
    Scroll().SetScrollFreezeFlag(ScrollFreezeFlags::IsAnimationInProgress, true);
    _animator->AnimateBeforeInter(std::move(showLogic), {this, [this, onComplete] {
                                                             _stage = Stage::AwaitingInter;
                                                             InterPlacementReached.Raise();
                                                             onComplete();
                                                         }});
    _arrowsAppearCallback();
}

void WinScreenView::ShowLogic(Action onComplete) {
    if (_stage != Stage::Opening) _animator->ResetFade();
    ObserveLayout(true);
    _uiElements.navBar->OnShow();
    WidgetsController().OnScreenShow();
    WidgetsController().OnWindowStateChange(true);
    if (HasPlayedInitialAnimation()) WidgetsController().ShowWidgets();
    AbstractWindowView::ShowLogic({});
    UpdateLayout();
    onComplete();
}

float WinScreenView::AnimateAfterInter() {
    _stage = Stage::Landing;
    return _animator->AnimateAfterInter({this, &WinScreenView::OnLanded});
}

void WinScreenView::OnLanded() {
    _stage = Stage::ShowingWidgets;
    ButtonsVisible.Raise();
    WidgetsController().ShowWidgetsAnimated({this, &WinScreenView::OnWidgetsShown});
}

void WinScreenView::OnWidgetsShown() {
    _stage = Stage::Complete;
    UpdateLayout();
    Scroll().SetScrollFreezeFlag(ScrollFreezeFlags::IsAnimationInProgress, false);

    const bool isRewardDue = core::ProjectContext::Require<game_data::CoinsRewardProvider>().RewardEnabled();
    if (isRewardDue && ScrollToCoinsWidget(kScrollToCoinsDuration)) {
        tween::DelayedCall(kScrollToCoinsDuration, {this, [this] { ShowCompleted.Raise(); }});
    } else if (ScrollToButtons(kScrollToButtonsDuration)) {
        tween::DelayedCall(kScrollToButtonsDuration, {this, [this] { ShowCompleted.Raise(); }});
    } else {
        ShowCompleted.Raise();
    }
}

bool WinScreenView::ScrollToCoinsWidget(float duration) {
    return WidgetsController().FocusOnWidget<CoinsProgressWidgetController>(duration);
}

bool WinScreenView::ScrollToButtons(float duration) {
    Node* const footer = _uiElements.footerGroup ? _uiElements.footerGroup->GetNode() : nullptr;
    return footer && WidgetsController().FocusOnPart(*footer, duration);
}

void WinScreenView::OnWindowSubscribe() {
    WidgetsController().OnWindowStateChange(true);
}

void WinScreenView::SubscribeControls() {
    if (std::exchange(_areControlsSubscribed, true)) return;
    Scroll().SetScrollFreezeFlag(ScrollFreezeFlags::NotSubscribed, false);
    _uiElements.overlay->HeadCanvasGroup()->SetBlocksRaycasts(true);
    _uiElements.footerGroup->SetBlocksRaycasts(true);
    WidgetsController().Subscribe();
    _uiElements.navBar->Subscribe({this, [this](NavBarButtonType type) { OnNavBarClick.Raise(type); }});
    _uiElements.buttonsArea->Subscribe({this, [this](WinScreenButtonType type) { OnButtonClick.Raise(type); }});
}

void WinScreenView::OnUnsubscribe() {
    _areControlsSubscribed = false;
    Scroll().SetScrollFreezeFlag(ScrollFreezeFlags::NotSubscribed, true);
    WidgetsController().OnWindowStateChange(false);
    _animator->StopParticles();
    _uiElements.navBar->Unsubscribe();
    _uiElements.buttonsArea->Unsubscribe();
    WidgetsController().Unsubscribe();
}

void WinScreenView::TerminateWidget(const widgets::QuilWidgetId& id) {
    WidgetsController().OnWidgetTerminationRequest(id);
    MarkLayoutDirty();
}

void WinScreenView::FadeButtons(float alpha, float duration, const Curve& curve) {
    CanvasGroup* const buttons = _uiElements.buttonsGroup;
    tween::Kill(buttons);
    const Tween fade = tween::Fade(buttons, alpha, duration);
    if (!curve.Keys().empty()) fade.SetEase(curve);
}

void WinScreenView::PlayHide(Action hideLogic, Action onComplete) {
    _animator->PlayHide(std::move(hideLogic), std::move(onComplete));
}

void WinScreenView::HideLogic(Action onComplete) {
    _animator->StopAnimation();
    WidgetsController().OnScreenHide();
    WidgetsController().Hide();
    ObserveLayout(false);
    _uiElements.navBar->OnHide();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void WinScreenView::OnDestroy() {
    if (_uiElements.widgetsController) {
        WidgetsController().Hide();
        WidgetsController().ClearWidgets();
    }
    AbstractWindowView::OnDestroy();
}

void WinScreenView::ObserveLayout(bool observe) {
    SafeArea()->Applied().UnsubscribeAll(this);
    Scroll().ScrollRect().ValueChanged.UnsubscribeAll(this);
    WidgetsController().LayoutChanged.UnsubscribeAll(this);
    if (!observe) return;
    SafeArea()->Applied().Subscribe(this, &WinScreenView::OnSafeAreaApplied);
    Scroll().ScrollRect().ValueChanged.Subscribe(this, &WinScreenView::OnScrollValueChanged);
    WidgetsController().LayoutChanged.Subscribe(this, [this] { _isListDirty = true; });
}

void WinScreenView::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    MarkLayoutDirty();
}

void WinScreenView::OnSafeAreaApplied() {
    WidgetsController().OnOrientationChanged();
    MarkLayoutDirty();
}

void WinScreenView::LateUpdate() {
    if (_isLayoutDirty || _isListDirty) Arrange(!_isLayoutDirty);
    if (_stage == Stage::ShowingWidgets) KeepButtonsInSight();
}

// While the cards come in, the list grows above the buttons rather than pushing them off the screen: the way on stays
// where the player saw it, and the title scrolls up instead. The list is frozen meanwhile, so no finger moves it, and
// a tap on a button that has just come in never finds another thing there.
void WinScreenView::KeepButtonsInSight() {
    ScrollView& scroll = Scroll().ScrollRect();
    if (!scroll.Content() || Layout::PreferredHeight(*scroll.Content()) <= scroll.Viewport()->Height()) return;
    if (scroll.VerticalNormalizedPosition() <= 0) return;
    scroll.SetVerticalNormalizedPosition(0);
    // A frozen scroll view reports nothing by itself, and the rays, the overlay and the miniature follow it.
    scroll.ValueChanged.Raise(scroll.NormalizedPosition());
}

void WinScreenView::UpdateLayout() {
    Arrange(false);
}

void WinScreenView::Arrange(bool onlyTheList) {
    if (_isUpdatingLayout) return;
    _isUpdatingLayout = true;
    if (!SafeArea()->IsApplied()) {
        SafeArea()->Apply();
        onlyTheList = false;
    }
    ScrollView& scroll = Scroll().ScrollRect();
    // The buttons end the content, so that no card lies under them; the miniature makes way for the widgets first,
    // and what still does not fit scrolls.
    const auto roomWanted = [&] {
        const float wanted =
            _previewArea->MeasureAtFullHeight([&] { return Layout::PreferredHeight(*scroll.Content()); });
        return std::max(wanted - scroll.Viewport()->Height(), 0.0f);
    };
    // Arranging the whole screen is most of a card's first frame. A card that came, went or changed its height has
    // had its list arranged by now, so the screen is arranged only when the room changes with it, and then once: the
    // room is measured on the widths that are laid out now and checked on the new ones, which differ only where a
    // width changed.
    if (const float room = roomWanted(); !onlyTheList || room != _previewArea->RoomGiven()) {
        _previewArea->SetRoomGiven(room);
        Layout::RebuildNow(SafeArea()->GetNode());
        if (const float checked = roomWanted(); checked != room) {
            _previewArea->SetRoomGiven(checked);
            Layout::RebuildNow(SafeArea()->GetNode());
        }
    }

    const bool overflows = Layout::PreferredHeight(*scroll.Content()) > scroll.Viewport()->Height();
    if (HasPlayedInitialAnimation()) {
        // Scrolls exactly when the content reaches past the view, which is what markers at the content's two ends
        // would tell; measured on the content itself, it needs no markers to keep in place.
        scroll.SetVertical(overflows);
        // After a rotation the content may fit again, and the miniature is somewhere else.
        if (!overflows) scroll.SetVerticalNormalizedPosition(1);
        if (scroll.Content()->AnchoredPosition().y < 1) {
            _uiElements.rays->PositionOnTarget(*_uiElements.levelPreview->GetNode(), true);
        }
    }
    OnScrollValueChanged(scroll.NormalizedPosition());
    _isLayoutDirty = false;
    _isListDirty = false;
    _isUpdatingLayout = false;
}

void WinScreenView::OnScrollValueChanged(Vec2) {
    const ScrollView& scroll = Scroll().ScrollRect();
    _uiElements.rays->OnScrollValueChanged(scroll);
    _uiElements.overlay->OnScrollValueChanged(scroll);
    _uiElements.levelPreviewScaler->OnScrollValueChanged(scroll);
    _uiElements.navBar->SetInteractable(!Approximately(_uiElements.overlay->NavBarCanvasGroup()->Alpha(), 0));
}

}  // namespace veltrix::screens
