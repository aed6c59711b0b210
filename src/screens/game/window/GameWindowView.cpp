/*
 * Builds the level screen's tree of nodes, completes it from the level's configuration, then keeps
 * its layout, events and error flash going. Compose binds nodes into the view's references and
 * into the layout controller's parts, so that layout and animation work on the same nodes. Init
 * needs that tree; ApplyDisplayConfig then adds the navigation buttons, the stats bar and the
 * optional no-ads button, and Subscribe follows because it skips a no-ads button that is not built
 * yet. While the window is shown, a safe area change sets a flag that LateUpdate turns into a
 * layout pass.
 */
#include "screens/game/window/GameWindowView.h"

#include <utility>

#include "board/GameBoardTemplate.h"
#include "board/input/TapEffectsController.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/theme/GameColorsKey.h"
#include "game_services/AnimationConstants.h"
#include "screens/game/appear/AppearElements.h"
#include "screens/game/look/GameBoardFade.h"
#include "screens/game/look/GameWindowBackground.h"
#include "screens/game/stats/StatsBarVariants.h"
#include "screens/store/menu/NoAdsPromoteButton.h"
#include "themes/Themed.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/device/DeviceSpecificValue.h"

namespace veltrix::screens {
namespace {

constexpr float kStatsBarHeight = 38;
/// The moves bar has titles over its figures.
constexpr float kMovesStatsBarHeight = 54;
constexpr float kBoostersHeight = BoostersContentView::kHeight;
// Leaves the board the space between the stats bar's 38 units at the top and the boosters at the
// bottom. A moves level has a taller bar, so CreateStatsBar lowers the top edge again.
const Insets kGameFieldInsets{0, kStatsBarHeight, 0, kBoostersHeight};
// Covers one direction of the flash; fading in and back out takes 0.3 seconds.
constexpr float kErrorFlashDuration = 0.15f;
/// The no-ads button stands left of the bar's one right button.
constexpr float kNoAdsRight = 52;
constexpr float kNoAdsSize = 44;

}  // namespace

GameWindowView::GameWindowView() {
    // Never one-off: after a win the hidden board goes on drawing the win screen's miniature.
    _multiTouch = ui::QuilUiMultiTouch::Enabled;
}

ui::Element GameWindowView::Compose() {
    // Has to exist before the tree is described, as GameFieldContainer and ErrorOverlay bind nodes
    // to its parts through this pointer.
    _layoutController = GetNode()->AddComponent<GameScreenLayoutController>();
    GameScreenLayoutController::Parts& parts = _layoutController->parts;
    const ui::Ink pageColor = ui::Themed(game_data::GameColorsKey::game_colored_gamescreen_standard_background);
    return ui::Box(
        ui::Element("Background").Into(_backgroundRoot),
        ui::InSafeArea(GameFieldContainer(), ErrorOverlay(),
                       NavBarController::Template({.titleSize = 20}).Top().Into(_navBar).Into(parts.navBar),
                       ui::Element("NoAds").Top().Right(kNoAdsRight).Size(kNoAdsSize).Into(_noAdsPromoteParent),
                       BannerAreaController::Template().Into(parts.bannerArea),
                       screens::EmojiView::Template().Into(_emojiView).Into(parts.emojiContainer))
            .Into(parts.content),
        ui::Element("EdgeFade").IgnoreInput().Into(_fadeRoot),
        GameWindowBoosterTutorialContentView::Template().Inset().Hidden().Into(_boosterTutorialContent),
        ui::Fill(pageColor).Name("ScreenFade").Hidden().Into(parts.screenFade));
}

ui::Element GameWindowView::GameFieldContainer() {
    GameScreenLayoutController::Parts& parts = _layoutController->parts;
    // Captures the view rather than the board: the board's element is not created yet at this
    // point, so _gameBoard has to be read when the callback runs.
    const auto addTapEffects = [this](Node& node) {
        node.AddComponent<board::TapEffectsController>(_gameBoard->Gestures());
    };
    ui::Element gameField = ui::Element("GameField").Inset(kGameFieldInsets);
    gameField.Add(board::GameBoardTemplate({.buildFade = &GameBoardFade::Build}).Into(_gameBoard),
                  ui::Element("TapEffects").Finish(addTapEffects));

    ui::Element container = ui::Element("GameFieldContainer").Top().Left().Right().Height(0);
    container.Add(gameField.Into(parts.gameField),
                  ui::Element("Stats").Top().Left().Right().Height(kStatsBarHeight).Into(_statsBarContainer),
                  BoostersContentView::Template().Into(_boostersContent));
    container.Add(GameWindowTutorialContentView::Template().Inset(kGameFieldInsets).Into(_tutorialContent));
    return container.Into(parts.gameFieldContainer);
}

// Covers half of the safe area's height. Both gradient stops are white and differ only in alpha,
// 0.55 to 0, so the hue comes from the colour that Init sets. The node starts hidden and
// OnArrowMoveWrong switches it on.
ui::Element GameWindowView::ErrorOverlay() {
    constexpr float kStrength = 0.55f;
    return ui::Fill(Color::White())
        .Name("ErrorOverlay")
        .Anchors({0, 0.5f}, {1, 1})
        .With<ui::UIGradient>(Color::White().WithAlpha(kStrength), Color::White().WithAlpha(0))
        .IgnoreInput()
        .Hidden()
        .Into(_errorOverlayImage)
        .Into(_layoutController->parts.errorVfxRect);
}

void GameWindowView::Init() {
    _animator = std::make_unique<GameWindowAnimator>(*_gameBoard, *_layoutController);
    _errorOverlayImage->SetColor(board_view::GameScreenColorsProvider::Data().mistakeFadeColor);
    _background = CreateBackground(GameWindowBackground::Backgrounds().GetBackgroundTemplate(), _backgroundRoot);
    _fade = CreateBackground(GameWindowBackground::Fades().GetFadeTemplate(), _fadeRoot);
    _emojiView->SetGroupsToHide({_statsBarContainer->GetOrAddComponent<CanvasGroup>(),
                                 _navBar->Title()->GetNode()->GetOrAddComponent<CanvasGroup>()});
    _tutorialContent->SetSurroundings(_gameBoard, _navBar,
                                      {_noAdsPromoteParent, _statsBarContainer, _boostersContent->GetNode()});
    _layoutController->parts.eraserTutorialDependentSceneObjects = {_navBar->GetNode(), _statsBarContainer,
                                                                    _noAdsPromoteParent};
    _boostersContent->Initialize();
    AbstractWindowView::Init();
}

// Serves both the background and the edge fade, whose roots Compose leaves empty. The result
// follows the field container, so UpdateLayout refreshes it after the controller.
GameWindowBackground* GameWindowView::CreateBackground(const ui::Element& element, Node* root) const {
    auto* background = ui::Build<GameWindowBackground>(root, element);
    background->Initialize(_layoutController->parts.gameFieldContainer, GetNode());
    return background;
}

void GameWindowView::ApplyDisplayConfig(const GameDisplayConfig& config) {
    _navBar->SetButtons(config.navBarButtonsLeft, config.navBarButtonsRight);
    // The window takes taps once the board and the HUD are in, and no control may look pressable before.
    for (NavBarButton* button : _navBar->GetNode()->GetComponentsInChildren<NavBarButton>()) {
        button->GetNode()->GetOrAddComponent<GameWindowFadeInAnimatedElement>();
    }
    SetNavBarText(config.navBarTitleText);
    _boostersContent->SetButtons(config.boosterButtons);
    CreateStatsBar(config);
    // Without this flag _noAdsPromoteButton stays null, which Subscribe and OnUnsubscribe check
    // for. With it, the navigation bar is told of the 44 units that the button takes up beside its
    // own.
    if (config.hasNoAdsPromoteButton) {
        _noAdsPromoteButton = ui::Build<NoAdsPromoteButton>(_noAdsPromoteParent, NoAdsPromoteButton::Template());
        _noAdsPromoteButton->Initialize();
        _noAdsPromoteParent->GetOrAddComponent<GameWindowFadeInAnimatedElement>();
        _navBar->SetRightRoom(kNoAdsSize);
    }

    // The level is fitted to the board as it is built, which is before the first show.
    ApplySafeArea();
    // Runs the controller's pass alone; the board's texture, the backdrops and the boosters get
    // theirs in ShowLogic.
    _layoutController->UpdateLayout();
}

void GameWindowView::CreateStatsBar(const GameDisplayConfig& config) {
    const StatsBarVariants variants = BuiltInStatsBars();
    const bool isTablet = core::ScreenUtils::IsTablet();
    if (config.isMovesLevel) {
        _statsBarContainer->SetHeight(kMovesStatsBarHeight);
        // The field's top edge moves with the bar, from 38 to 54 units down, which costs the board
        // 16 units of height.
        _layoutController->parts.gameField->SetOffsetMax({0, -kMovesStatsBarHeight});
        _statsBar = ui::Build<IGameStatsBar>(_statsBarContainer, variants.GetMovesTemplate(isTablet)());
    } else {
        const auto& groups = core::ProjectContext::Require<game_data::ConfigGroups>();
        // A level that asks for no progress bar still gets a stats bar, built from the template
        // for None; the configured type counts only when the bar is wanted.
        const auto type = config.showProgressBar ? groups.Ui().ProgressBarType() : game_data::ProgressBarType::None;
        _statsBar = ui::Build<IGameStatsBar>(_statsBarContainer, variants.GetTemplate(type, isTablet)());
    }
    _statsBar->SetDifficultyKey(config.difficultyKey);
}

void GameWindowView::Subscribe(Callback<NavBarButtonType> onNavBarClick, ArrowMoveHandler onArrowMoveCorrect) {
    _navBar->Subscribe(std::move(onNavBarClick));
    if (_noAdsPromoteButton) _noAdsPromoteButton->Subscribe();
    // Kept in a member because OnUnsubscribe must hand the board the same handler to remove it;
    // the exchange there also empties the member.
    _onArrowMoveCorrect = std::move(onArrowMoveCorrect);
    _gameBoard->ArrowMoveWrong.Subscribe(this, &GameWindowView::OnArrowMoveWrong);
    _gameBoard->ArrowMoveCorrect.Subscribe(_onArrowMoveCorrect);
}

void GameWindowView::OnUnsubscribe() {
    _gameBoard->ArrowMoveWrong.UnsubscribeAll(this);
    _gameBoard->ArrowMoveCorrect.Unsubscribe(std::exchange(_onArrowMoveCorrect, {}));
    _navBar->Unsubscribe();
    if (_noAdsPromoteButton) _noAdsPromoteButton->Unsubscribe();
}

void GameWindowView::ApplyAdaptiveBannerRect(platform::IAdsImplementation& adsManager) {
    _layoutController->parts.bannerArea->ApplyAdaptiveBannerRect(adsManager);
}

void GameWindowView::PrepareWinAnimation() {
    _animator->SetPlayWinAnimation(true);
    _boostersContent->PrepareWinAnimation();
}

void GameWindowView::PlayShow(Action showLogic, Action onComplete) {
    _animator->PlayShow(std::move(showLogic), std::move(onComplete));
}

void GameWindowView::PlayHide(Action hideLogic, Action onComplete) {
    _animator->PlayHide(std::move(hideLogic), std::move(onComplete));
}

void GameWindowView::ShowLogic(Action onComplete) {
    // Removing the handler first keeps a second show without a hide between from subscribing
    // twice.
    _safeArea->Applied().UnsubscribeAll(this);
    _safeArea->Applied().Subscribe(this, &GameWindowView::MarkLayoutDirty);
    _layoutController->SetFadeActive(false);
    UpdateLayout();
    _navBar->OnShow();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void GameWindowView::HideLogic(Action onComplete) {
    // Safe area changes go unheard while the window is hidden. Nothing is lost, since ShowLogic
    // runs a full layout pass before the window is shown again.
    _safeArea->Applied().UnsubscribeAll(this);
    _navBar->OnHide();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void GameWindowView::LateUpdate() {
    // Several changes within a frame cost one pass. The flag is cleared before the pass, so a
    // change raised during it is kept for the next frame instead of being wiped.
    if (std::exchange(_isLayoutDirty, false)) UpdateLayout();
}

void GameWindowView::UpdateLayout() {
    // The controller goes first: the board and both backdrops depend on the field nodes held in
    // its parts, and would otherwise work from the old sizes.
    _layoutController->UpdateLayout();
    _gameBoard->RefreshRenderTextureSize();
    _background->UpdateLayout();
    _fade->UpdateLayout();
    _boostersContent->UpdateLayout();
}

void GameWindowView::OnArrowMoveWrong(int, bool wasAlreadyMistaken) {
    if (wasAlreadyMistaken) return;
    Node* overlay = _errorOverlayImage->GetNode();
    // A flash still running from an earlier mistake would drive the same alpha, and its completion
    // would hide the overlay in the middle of the new one.
    tween::Kill(_errorOverlayImage);
    overlay->SetActive(true);
    // Two yoyo loops take the alpha from 0 to 1 and back to 0, so the overlay is already invisible
    // when the completion callback deactivates its node.
    tween::Fade(_errorOverlayImage, 1, kErrorFlashDuration)
        .From(0)
        .SetEase(game_services::curves::DefaultCurve())
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete({overlay, [overlay] { overlay->SetActive(false); }});
}

}  // namespace veltrix::screens
