/*
 * Lets code that knows only the interfaces open, close and find windows whose types are fixed by
 * template argument. The calls that open or close pass straight to the windows manager, taken from
 * the container or handed in by the caller. Only the game window host keeps anything between
 * calls: a reference to the window it opened last, from which the lookups of the window and its
 * view start.
 */
#pragma once

#include "core/container/ProjectContext.h"
#include "game_services/windows/IGameWindow.h"
#include "game_services/windows/IScreenOpeners.h"
#include "game_services/windows/ISecondChancePopups.h"
#include "ui/framework/windows/WindowsManager.h"

// The screens lie above the game modes and the board. Each of these ties a window's type to the interface through
// which those open it: `Bind<IMainScreenOpener>(std::make_shared<MainScreenOpener<MainMenuWindowController>>())`.

namespace veltrix::app {

/// `Window` has a separate view, takes a `GameDataPtr` and implements `IGameWindow`.
template <class Window>
class GameWindowHost final : public Object, public game_services::IGameWindowHost {
public:
    void OpenGameWindow(game_services::GameDataPtr gameData) override {
        _window = Windows().template Open<Window>(std::move(gameData));
    }
    void CloseGameWindow() override { Windows().template Close<Window>(false); }
    // The reference is not cleared on closing, so it does not prove that the window is up; the
    // manager's test makes a closed window give null.
    game_services::IGameWindow* FindGameWindow() const override {
        return _window && Windows().template IsOpened<Window>() ? _window.Get() : nullptr;
    }
    // Being open is not tested here: the answer rests on the window's view, and is null without a
    // window, a view or that component.
    Component* FindGameWindowView() const override {
        Node* const root = _window ? _window->GetView() : nullptr;
        return root ? root->GetComponent<typename Window::ViewClass>() : nullptr;
    }

private:
    // Asked for at each call, so a host can be made and bound before the windows manager is.
    static ui::IWindowsManager& Windows() { return core::ProjectContext::Require<ui::IWindowsManager>(); }

    Ref<Window> _window;
};

/// Each popup takes its settings.
template <class SecondChancePopup, class OutOfMovesPopup>
class SecondChancePopups final : public Object, public game_services::ISecondChancePopups {
public:
    void OpenSecondChance(game_services::SecondChancePopupSettings settings) override {
        core::ProjectContext::Require<ui::IWindowsManager>().Open<SecondChancePopup>(std::move(settings), true);
    }
    void OpenOutOfMoves(game_services::OutOfMovesPopupSettings settings) override {
        core::ProjectContext::Require<ui::IWindowsManager>().Open<OutOfMovesPopup>(std::move(settings), true);
    }
};

/// `Window` takes a `WinScreenConfig`.
template <class Window>
class WinScreenOpener final : public Object, public game_services::IWinScreenOpener {
public:
    TypeKey WindowType() const override { return TypeKey::Of<Window>(); }
    void Open(ui::IWindowsManager& windows, game_services::WinScreenConfig config,
              ui::TransitionPtr transition) override {
        windows.Open<Window>(std::move(config), std::move(transition));
    }
};

// `Window` is opened without any data, so it has to be one that needs none.
template <class Window>
class MainScreenOpener final : public Object, public game_services::IMainScreenOpener {
public:
    TypeKey WindowType() const override { return TypeKey::Of<Window>(); }
    void Open(ui::IWindowsManager& windows) override { windows.Open<Window>(); }
};

}  // namespace veltrix::app
