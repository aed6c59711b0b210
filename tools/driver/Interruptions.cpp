/*
 * Clears whatever covers a given screen until a condition holds. `DismissUntil` looks at intervals
 * of virtual time; when `IsCovered` finds an overlay or another window on top, it taps a close
 * control found by `FindTappable`, or else sends Back.
 */
#include "driver/Interruptions.h"

#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/Windows.h"
#include "engine/scene/Input.h"
#include "engine/ui/UiInspector.h"

namespace veltrix::driver {

namespace {

constexpr double kPatienceSeconds = 60;
constexpr double kSecondsBetweenLooks = 0.25;

bool IsCovered(const std::string& screenId) {
    if (desktop::DesktopPlatform::Current().Overlays().Top()) return true;
    // The wanted screen must already be among the open windows; until then the top one is left
    // alone, since it is not covering anything.
    return IsTopScreenReady() && TopScreen() != screenId &&
           std::ranges::count(ui::WindowsManager::Current()->ScreenIds(), screenId) > 0;
}

}  // namespace

std::optional<Vec2> FindTappable(std::initializer_list<std::string_view> keysOrPathEnds) {
    for (const UiItem& item : InspectUi()) {
        const auto isIt = [&](std::string_view name) { return item.key == name || item.path.ends_with(name); };
        if (item.tappable && std::ranges::any_of(keysOrPathEnds, isIt)) return item.rect.Center();
    }
    return std::nullopt;
}

void DismissUntil(Driver& driver, const std::string& screenId, const std::function<bool()>& condition) {
    for (double waited = 0; !condition(); waited += kSecondsBetweenLooks) {
        // `waited` adds up only the pauses between looks, not the frames that taps take.
        if (waited > kPatienceSeconds) throw std::runtime_error("stuck on " + TopScreen() + " instead of " + screenId);
        if (IsCovered(screenId)) {
            std::optional<Vec2> close = FindTappable({"/Close"});
            // The tournament's notices close only by their card's OK.
            if (!close && TopScreen().starts_with("tournaments_")) close = FindTappable({"/Card/Button"});
            close ? driver.Tap(*close) : Input::FeedBack();
        }
        // Gives the game frames in which to act on the tap or Back before the next look.
        driver.Wait(kSecondsBetweenLooks);
    }
}

}  // namespace veltrix::driver
