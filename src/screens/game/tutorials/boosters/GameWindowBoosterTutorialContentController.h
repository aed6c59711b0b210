#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/model/ArrowMoveEvents.h"
#include "screens/game/content/WindowContentController.h"
#include "screens/game/tutorials/boosters/EraserTutorialAnimations.h"
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentView.h"

namespace veltrix::board_view {
class ArrowController;
}

namespace veltrix::game_services {
class GameAnalyticsController;
}

namespace veltrix::screens {

/// Teaches the booster that has just unlocked: a dimmed overlay, and a finger on its control. The eraser has a second
/// step, on the board.
class GameWindowBoosterTutorialContentController final
    : public AbstractWindowContentController<GameWindowBoosterTutorialContentView, BoosterTutorialData> {
public:
    /// `buttons` are all the window's tutorial-capable controls, in bar order; `eraserDependentObjects` are the parts
    /// of the HUD that fade out while the eraser is taught.
    GameWindowBoosterTutorialContentController(GameWindowBoosterTutorialContentView* view,
                                               std::vector<Ref<IBoosterTutorialButton>> buttons,
                                               std::vector<Ref<Node>> eraserDependentObjects);

    /// As analytics knows it.
    static std::string BoosterName(game_data::BoosterType booster);

    bool IsTutorialCompleted() const { return _isTutorialCompleted; }

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    bool IsEraser() const { return _model.boosterType == game_data::BoosterType::Eraser; }
    std::string Screen() const { return BoosterName(_model.boosterType); }
    void Complete();
    void ShowBanner();
    void HideOverlay();
    void RemoveEraserHandlers();
    void DestroyAddedCanvasGroups();

    void OnTutorialClick();
    void OnBackgroundClick();
    void OnArrowToEraseSelected(board_view::ArrowController& arrow);
    void OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs& args);
    void OnEraserDisabled(bool withAnimation);

    std::vector<Ref<IBoosterTutorialButton>> _buttons;
    std::vector<Ref<Node>> _eraserDependentObjects;
    Ref<game_services::GameAnalyticsController> _analytics;
    bool _isTutorialCompleted = false;

    std::optional<EraserTutorialButtonsAnimation> _eraserTutorialButtonsAnimation;
    std::optional<EraserTutorialClickAnimation> _eraserTutorialClickAnimation;
    std::optional<EraserTutorialFinishAnimation> _eraserTutorialFinishAnimation;
    /// Only those that the overlay added.
    std::vector<Ref<CanvasGroup>> _eraserDependentCanvasGroups;
};

}  // namespace veltrix::screens
