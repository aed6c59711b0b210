/*
 * Declares the level screen's view, which hands its child views to outside callers and keeps
 * composition, layout and event handling private. Its references are filled in stages: the tree's
 * nodes when the composed tree is built, the backdrops and the animator in Init, the stats bar and
 * the no-ads button in ApplyDisplayConfig. An accessor is therefore of use only after the stage
 * that fills its reference.
 */
#pragma once

#include <memory>

#include "screens/game/boosters/BoostersContentView.h"
#include "screens/game/emoji/EmojiView.h"
#include "screens/game/first_levels/GameWindowTutorialContentView.h"
#include "screens/game/stats/IGameStatsBar.h"
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentView.h"
#include "screens/game/window/GameDisplayConfig.h"
#include "screens/game/window/GameWindowAnimator.h"
#include "ui/framework/windows/AbstractWindowView.h"

namespace veltrix::screens {

class GameWindowBackground;
class NoAdsPromoteButton;

/// The level's screen: the board, and all that lies around it.
class GameWindowView final : public ui::AbstractWindowView, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    using ArrowMoveHandler = Callback<const levels::ArrowMoveCorrectEventArgs&>;

    static ui::Element Template() { return ui::View<GameWindowView>(&GameWindowView::Compose); }

    GameWindowView();

    board::GameBoard* GameBoard() const { return _gameBoard; }
    // Reads through the board, as RawImage does, so neither may be called before the tree is
    // built.
    Camera* RenderCamera() const { return _gameBoard->RenderCamera(); }
    engine::RawImage* RawImage() const { return _gameBoard->Picture(); }
    screens::EmojiView* EmojiView() const { return _emojiView; }
    GameScreenLayoutController* LayoutController() const { return _layoutController; }
    GameWindowTutorialContentView* TutorialContent() const { return _tutorialContent; }
    BoostersContentView* BoostersContent() const { return _boostersContent; }
    /// Stays hidden unless a booster is taught.
    GameWindowBoosterTutorialContentView* BoosterTutorialContent() const { return _boosterTutorialContent; }
    /// Null until the display configuration is applied.
    IGameStatsBar* StatsBar() const { return _statsBar; }

    void Init() override;
    /// Builds the parts that depend on the level.
    void ApplyDisplayConfig(const GameDisplayConfig& config);
    using AbstractWindowView::Subscribe;
    // Call it after ApplyDisplayConfig, or the no-ads button is left without its subscription. The
    // using declaration above keeps the base class's overloads visible, which this one would
    // otherwise hide.
    void Subscribe(Callback<NavBarButtonType> onNavBarClick, ArrowMoveHandler onArrowMoveCorrect);
    void SetNavBarText(std::string title) { _navBar->SetTitleText(std::move(title)); }
    void SetNavBarInteractable(bool isInteractable) { _navBar->SetInteractable(isInteractable); }
    void ApplyAdaptiveBannerRect(platform::IAdsImplementation& adsManager);
    void PrepareWinAnimation();

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

private:
    ui::Element Compose();
    ui::Element GameFieldContainer();
    ui::Element ErrorOverlay();
    GameWindowBackground* CreateBackground(const ui::Element& element, Node* root) const;
    void CreateStatsBar(const GameDisplayConfig& config);

    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnUnsubscribe() override;
    void LateUpdate() override;
    // Does no layout itself, so it may be raised many times in a frame at no cost.
    void MarkLayoutDirty() { _isLayoutDirty = true; }
    void UpdateLayout();
    void OnArrowMoveWrong(int arrowIndex, bool wasAlreadyMistaken);

    Ref<GameScreenLayoutController> _layoutController;
    Ref<NavBarController> _navBar;
    Ref<board::GameBoard> _gameBoard;
    Ref<Image> _errorOverlayImage;
    Ref<Node> _statsBarContainer;
    Ref<IGameStatsBar> _statsBar;
    Ref<GameWindowTutorialContentView> _tutorialContent;
    Ref<BoostersContentView> _boostersContent;
    Ref<GameWindowBoosterTutorialContentView> _boosterTutorialContent;
    Ref<screens::EmojiView> _emojiView;
    Ref<Node> _noAdsPromoteParent;
    // Null when the level's configuration does not ask for the button, so test it before use.
    Ref<NoAdsPromoteButton> _noAdsPromoteButton;
    Ref<Node> _backgroundRoot;
    Ref<Node> _fadeRoot;
    Ref<GameWindowBackground> _background;
    Ref<GameWindowBackground> _fade;
    // Created in Init; PlayShow, PlayHide and PrepareWinAnimation dereference it without a check
    // and must come later.
    std::unique_ptr<GameWindowAnimator> _animator;
    // Holds the caller's handler between Subscribe and OnUnsubscribe, and is empty outside that
    // span.
    ArrowMoveHandler _onArrowMoveCorrect;
    bool _isLayoutDirty = false;
};

}  // namespace veltrix::screens
