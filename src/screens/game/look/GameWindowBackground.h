#pragma once

#include "engine/ui/Ui.h"
#include "screens/game/look/GameScreenThemeExtension.h"

namespace veltrix::screens {

/// What lies behind the board, or the fade that blends the window's edge into it. This one is a single colour.
class GameWindowBackground : public Component {
public:
    static ThemeTemplates Backgrounds();
    static ThemeTemplates Fades();

    void Initialize(Node* gameFieldContainer, Node* gameWindow);
    /// Lays the frame, if there is one, on the game field.
    virtual void UpdateLayout();

protected:
    Ref<Node> _frame;
    Ref<Node> _gameFieldContainer;
    Ref<Node> _gameWindow;
};

/// An elliptic gradient, centred a little below the window's middle.
class GameWindowBackgroundEllipseGradient final : public GameWindowBackground {
public:
    /// As a fade it shows only along the window's lower edge.
    static ui::Element Template(bool isFade);

    void UpdateLayout() override;

private:
    Ref<Node> _ellipse;
};

/// A vertical gradient, shown from the top of the window to the bottom of the game field.
class GameWindowBackgroundLinearGradient final : public GameWindowBackground {
public:
    /// As a fade it shows only below the game field.
    static ui::Element Template(bool isFade);

    void UpdateLayout() override;

private:
    void FitMask();

    Ref<Node> _mask;
    Ref<Node> _gradient;
    bool _isFade = false;
};

/// An elliptic gradient of its own, kept where the window's would lie.
class GameWindowViewColoredEllipseBackground final : public Component {
public:
    explicit GameWindowViewColoredEllipseBackground(Node* gameWindow = nullptr) : _gameWindow(gameWindow) {}

    /// Called when the window changes size.
    void UpdateSize();

private:
    Ref<Node> _gameWindow;
};

}  // namespace veltrix::screens
