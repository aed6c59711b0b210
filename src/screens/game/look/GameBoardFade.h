#pragma once

#include "board/picture/GameBoardFadeType.h"
#include "engine/scene/Component.h"
#include "screens/game/look/GameScreenThemeExtension.h"

namespace veltrix::screens {

/// The board fade's template for each kind of background.
using GameBoardFadeSettings = ThemeTemplates;

/// Blends one edge of the board's picture into the background.
class GameBoardFade : public Component {
public:
    static GameBoardFadeSettings Templates();
    /// Builds the current theme's under `root`.
    static void Build(Node& root, board::GameBoardFadeType side);

    virtual void Initialize(board::GameBoardFadeType) {}
};

/// One colour that thins out towards the board.
class GameBoardFadeSingleColor final : public GameBoardFade {
public:
    void Initialize(board::GameBoardFadeType side) override;
};

/// Takes the colour that the elliptic background has behind it.
class GameBoardFadeEllipseGradient final : public GameBoardFade {
public:
    void Initialize(board::GameBoardFadeType side) override;

private:
    void LateUpdate() override;

    Rect _paintedRect;
};

/// Takes the colours that the linear background has behind it.
class GameBoardFadeLinearGradient final : public GameBoardFade {
public:
    void Initialize(board::GameBoardFadeType side) override;
};

}  // namespace veltrix::screens
