/*
 * Narrows the screen's general change notices to orientation changes, by comparing each with the
 * last orientation seen before calling the handler.
 */
#include "core/screen/DeviceOrientationListener.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace veltrix::core {

void DeviceOrientationListener::Subscribe(Callback<ScreenOrientation> handler) {
    // Without this, a second call would add another subscription to the screen's event.
    Unsubscribe();
    _handler = std::move(handler);
    _orientation = Screen::Orientation();
    Screen::Changed().Subscribe(this, &DeviceOrientationListener::OnScreenChanged);
}

void DeviceOrientationListener::Unsubscribe() {
    _handler = {};
    Screen::Changed().UnsubscribeAll(this);
}

void DeviceOrientationListener::OnScreenChanged() {
    // The exchange stores the new orientation and yields the old one, so a resize without a turn
    // ends here.
    if (std::exchange(_orientation, Screen::Orientation()) == Screen::Orientation()) return;
    Log::Info(fmt::format("Orientation changed to: {}", _orientation == ScreenOrientation::Portrait ? 1 : 2));
    _handler(_orientation);
}

}  // namespace veltrix::core
