/*
 * Drives windows as a user does: sets the screen, finds visible items by name, taps them and takes
 * pictures. `Windows` builds the UI root when there is no current manager, and `Settle` waits on
 * its top window.
 */
#include "support/ui/WindowTest.h"

#include <ranges>

#include "core/container/SceneContext.h"
#include "core/text/ILocalizationListener.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "ui/framework/windows/UiRoot.h"

namespace veltrix::test {

namespace {

// Has to sit on the manager's own node, where `InitContainer` looks for it.
class WindowsContext final : public core::SceneContext {
    void InitContainer() override {
        BindWithImplementation<ui::IWindowsManager>(GetNode()->GetComponent<ui::WindowsManager>());
    }
};

bool IsNamed(const UiItem& item, std::string_view name) {
    // The slash makes the last path part match whole: `Close` fits `Footer/Close` but not
    // `Footer/AutoClose`.
    return item.key == name || item.text == name || item.path.ends_with("/" + std::string(name));
}

}  // namespace

void WindowTest::SetScreen(int width, int height, float topInset, float bottomInset) {
    // The area's y counts from the bottom: 400 by 800 with insets 40 and 20 starts at y 20 and is
    // 740 high.
    const Rect safeArea{0, bottomInset, static_cast<float>(width), height - topInset - bottomInset};
    Screen::SetMetrics({.size = {width, height}, .safeArea = safeArea});
}

void WindowTest::Rotate() {
    // Passes no insets, so both go back to zero.
    SetScreen(Screen::Height(), Screen::Width());
    RunFrames(2);
}

ui::WindowsManager& WindowTest::Windows() {
    if (ui::WindowsManager* current = ui::WindowsManager::Current()) return *current;
    ui::WindowsManager& windows = ui::CreateUiRoot();
    windows.Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
    windows.GetNode()->AddComponent<WindowsContext>();
    return windows;
}

void WindowTest::Settle() {
    RunFrames();
    const auto isSettled = [this] { return !Windows().GetTop() || Windows().GetTop()->IsSubscribed(); };
    EXPECT_TRUE(RunUntil(isSettled)) << TopScreen() << " never took input";
}

std::string WindowTest::TopScreen() {
    return Windows().GetTop() ? Windows().GetTop()->ScreenId() : std::string();
}

std::optional<UiItem> WindowTest::FindItem(std::string_view name) {
    std::optional<UiItem> found;
    for (const UiItem& item : InspectUi()) {
        // A later match replaces an earlier one unless it would trade a tappable item for one that
        // is not.
        if (IsNamed(item, name) && (item.tappable || !found || !found->tappable)) found = item;
    }
    return found;
}

void WindowTest::TapOn(std::string_view name) {
    const std::optional<UiItem> item = FindItem(name);
    if (!item) throw std::runtime_error("nothing visible is called " + std::string(name));
    const Vec2 pixel = item->rect.Center() * Screen::Scale();
    // Turns y over: on a screen 800 high, a centre at 100 is tapped at 700.
    test::Tap(*this, Vec2(pixel.x, Screen::Height() - pixel.y));
}

void WindowTest::PressBack() {
    Input::FeedBack();
    RunFrames();
}

Picture WindowTest::Screenshot() {
    // Must exist before the frame that is to be captured.
    if (!_graphics) _graphics.emplace();
    RunFrames();
    return {_graphics->Capture()};
}

}  // namespace veltrix::test
