#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "screens/game/boosters/BoosterControlViews.h"

namespace veltrix::screens {

class GameWindowBoosterTutorialContentView;

/// Lets the booster controls drop out of sight and come back, one after another.
class EraserTutorialButtonsAnimation {
public:
    static constexpr float kDuration = 0.25f;
    static constexpr float kStagger = 0.05f;
    static constexpr float kDrop = 10;

    EraserTutorialButtonsAnimation(std::vector<Ref<IBoosterTutorialButton>> buttons, HorizontalLayoutGroup* layoutGroup)
        : _buttons(std::move(buttons)), _layoutGroup(layoutGroup) {}

    Tween PlayHide();
    Tween PlayShow(Action onComplete);

private:
    Node* Owner() const;

    std::vector<Ref<IBoosterTutorialButton>> _buttons;
    Ref<HorizontalLayoutGroup> _layoutGroup;
};

/// After the tap on the eraser: the overlay and the HUD around the board fade, and the finger moves onto the board.
class EraserTutorialClickAnimation {
public:
    static constexpr float kFadeDuration = 0.3f;

    EraserTutorialClickAnimation(GameWindowBoosterTutorialContentView* view, EraserTutorialButtonsAnimation* buttons,
                                 std::vector<Ref<CanvasGroup>> dependentGroups)
        : _view(view), _buttons(buttons), _dependentGroups(std::move(dependentGroups)) {}

    /// `onViewHidden` runs when the overlay's own hide has ended.
    void Play(Action onViewHidden);

private:
    Ref<GameWindowBoosterTutorialContentView> _view;
    EraserTutorialButtonsAnimation* _buttons;
    std::vector<Ref<CanvasGroup>> _dependentGroups;
};

/// Brings the HUD back once an arrow was picked for the eraser, or the eraser was put away.
class EraserTutorialFinishAnimation {
public:
    static constexpr float kFadeDuration = 0.4f;

    EraserTutorialFinishAnimation(GameWindowBoosterTutorialContentView* view,
                                  std::vector<Ref<CanvasGroup>> dependentGroups)
        : _view(view), _dependentGroups(std::move(dependentGroups)) {}

    void Play(Action onComplete);

private:
    Ref<GameWindowBoosterTutorialContentView> _view;
    std::vector<Ref<CanvasGroup>> _dependentGroups;
};

}  // namespace veltrix::screens
