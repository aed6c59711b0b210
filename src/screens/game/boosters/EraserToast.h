#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::board {
class GameBoard;
}

namespace veltrix::screens {

/// The banner over the booster bar while the eraser is on: it says what to do, and its cross switches the eraser off.
class EraserToast final : public Component {
public:
    static constexpr float kHeight = 56;
    /// How far it travels as it comes and goes.
    static constexpr float kSlide = 20;

    static ui::Element Template() { return ui::View<EraserToast>(&EraserToast::Compose); }

    /// On a phone, as wide as the parent less a margin on each side. It starts hidden.
    void Initialize(Node* parent);
    Sequence ShowAnimated(Action onCloseButtonClick);
    Sequence HideAnimated(Action onComplete);
    void SetActive(bool isActive) { GetNode()->SetActive(isActive); }
    void Subscribe(Action onClose);
    void Unsubscribe();

private:
    ui::Element Compose();
    /// Lets a running show or hide end as it would have.
    void CompleteRunning();

    Ref<Node> _rootRectTransform;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _closeButton;
    Sequence _sequence;
};

/// Shows and hides one board's toast.
class EraserToastController {
public:
    EraserToastController(EraserToast* toast, board::GameBoard* gameBoard)
        : _eraserToast(toast), _gameBoard(gameBoard) {}

    void ShowAnimated();
    void HideAnimated();

private:
    Ref<EraserToast> _eraserToast;
    Ref<board::GameBoard> _gameBoard;
};

using EraserToastControllerPtr = std::shared_ptr<EraserToastController>;

}  // namespace veltrix::screens
