#pragma once

#include "engine/ui/UiInspector.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/sound/BuiltInSounds.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {

/// A phone with the platform, storage, the shipped theme, strings and sounds, and a scene's UI.
class WindowTest : public StorageFixture {
public:
    using StorageFixture::StorageFixture;

    /// In points. The device's class is settled by the screen that it has when a window first asks.
    /// The usual safe-area detector keeps its own bottom margin; `bottomInset` needs `SafeAreaDetectorEngine`.
    static void SetScreen(int width, int height, float topInset = 0, float bottomInset = 0);
    static void UseTablet() { SetScreen(820, 1180); }
    /// Turns the screen and runs two frames.
    void Rotate();

    /// The current scene's manager; made on first use, and bound as `IWindowsManager`.
    ui::WindowsManager& Windows();

    /// As `IWindowsManager::Open`, and runs until the window takes input. Throws if it cannot be built.
    template <class T, class... Args>
    T& Open(Args&&... args) {
        const Ref<T> window = Windows().template Open<T>(std::forward<Args>(args)...);
        Settle();
        return *window;
    }

    /// Runs a frame, and then until the top window, if any, takes input.
    void Settle();
    /// The top window's screen id, or empty.
    std::string TopScreen();

    /// The frontmost visible thing with that string key, text, or end of its path ("Footer/Close"); of several, one
    /// that a tap would reach.
    static std::optional<UiItem> FindItem(std::string_view name);
    static bool IsVisible(std::string_view name) { return FindItem(name).has_value(); }
    /// Taps its centre with a real touch. Throws if nothing of that name is visible.
    void TapOn(std::string_view name);
    /// Takes one frame.
    void PressBack();

    /// `Screenshot().Save("/tmp/window.png")`, to look at.
    Picture Screenshot();

    /// `Strings().SetLanguage("ar")`.
    BuiltInStrings& Strings() { return _strings; }
    BuiltInSounds& Sounds() { return _sounds; }

private:
    UiKit _kit;
    BuiltInStrings _strings;
    BuiltInSounds _sounds;
    std::optional<OffscreenGraphics> _graphics;
};

}  // namespace veltrix::test
