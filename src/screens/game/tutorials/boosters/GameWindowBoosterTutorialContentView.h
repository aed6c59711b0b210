#pragma once

#include <vector>

#include "engine/ui/graphics/RawImage.h"
#include "game_data/inventory/BoosterType.h"
#include "screens/game/appear/IGameWindowContentShow.h"
#include "screens/game/boosters/BoosterControlViews.h"
#include "screens/game/content/AbstractWindowContent.h"
#include "screens/game/tutorials/pointers/CursorView.h"
#include "screens/game/tutorials/pointers/TooltipView.h"

namespace veltrix::board {
class GameBoard;
}

namespace veltrix::game_data {
class BoostersTutorialDataProvider;
}

namespace veltrix::screens {

class GameWindowController;

/// What the booster tutorial is shown with.
struct BoosterTutorialData {
    Ref<IBoosterTutorialButton> boosterButton;
    game_data::BoosterType boosterType = game_data::BoosterType::None;
    Ref<Camera> renderCamera;
    Ref<engine::RawImage> image;
    Ref<board::GameBoard> gameBoard;
    Ref<GameWindowController> gameWindowController;
    Ref<HorizontalLayoutGroup> buttonsLayoutGroup;

    bool operator==(const BoosterTutorialData&) const = default;
};

/// Hides the finger and the caption, then lifts the dimming.
class BoosterTutorialContentHideAnimation final : public Component {
public:
    static constexpr float kDuration = 0.3f;

    BoosterTutorialContentHideAnimation(Image* background, CursorView* cursorView, TooltipView* caption)
        : _background(background), _cursorView(cursorView), _caption(caption) {}

    /// Leaves the overlay active or not, as `setActive` says.
    Tween Play(Action onComplete, bool setActive);

private:
    Ref<Image> _background;
    Ref<CursorView> _cursorView;
    Ref<TooltipView> _caption;
};

/// The dimming over the game window, with the finger that points at a booster's control. The control is lifted above
/// the dimming by a canvas of its own.
class GameWindowBoosterTutorialContentView final : public AbstractWindowContent, public IGameWindowContentShow {
public:
    static constexpr float kBackgroundAlpha = 0.6f;
    static constexpr float kAppearDuration = 0.4f;
    static constexpr float kCursorDelay = 0.4f;
    static constexpr int kButtonSortingOrder = 2;

    static ui::Element Template() {
        return ui::View<GameWindowBoosterTutorialContentView>(&GameWindowBoosterTutorialContentView::Compose);
    }

    const BoosterTutorialData& Data() const { return _data; }
    Node* Background() const { return _background->GetNode(); }

    void OnInit(const std::any& data) override;

    bool AnimateAfterAppear() const override { return true; }
    void Prepare() override;
    Tween AnimateAppear() override;

    void Subscribe(Action onBackgroundClick);
    void Unsubscribe();
    void SetButtonInputEnabled(bool isEnabled);
    void RemoveCanvasFromButton();
    /// Destroys those that the tutorial added to the HUD.
    static void RemoveCanvasGroupsForEraser(const std::vector<Ref<CanvasGroup>>& groups);
    /// Over the board, where the camera looks, moved by `_cursorBoardOffset`.
    void ShowCursorAtArrow();
    void HideCursor() { _cursorView->Hide(); }
    void SetBackgroundActive(bool isActive) { _background->GetNode()->SetActive(isActive); }
    Tween PlayHideAnimation(Action onComplete, bool setActive) {
        return _hideAnimation->Play(std::move(onComplete), setActive);
    }

private:
    ui::Element Compose();
    bool IsOpened() const;
    void ShowCaption();

    Ref<Image> _background;
    Ref<Button> _backgroundButton;
    Ref<CursorView> _cursorView;
    /// Says what to do with the control. It belongs to the overlay's template, not to its steps: it comes and goes
    /// with the finger and changes nothing the player can do.
    Ref<TooltipView> _caption;
    Ref<BoosterTutorialContentHideAnimation> _hideAnimation;
    /// In board units.
    Vec2 _cursorBoardOffset{0.5f, 0};

    BoosterTutorialData _data;
    Ref<Canvas> _canvas;
    Ref<GraphicRaycaster> _raycaster;
    Ref<game_data::BoostersTutorialDataProvider> _boostersTutorialDataProvider;
};

}  // namespace veltrix::screens
