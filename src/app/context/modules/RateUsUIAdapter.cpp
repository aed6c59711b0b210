/*
 * Opens and closes the rate-us windows through the windows manager that the container holds at the
 * moment of the call.
 */
#include "app/context/modules/RateUsUIAdapter.h"

#include "core/container/ProjectContext.h"
#include "screens/win/rate_us/windows/RateUsFilteredWindowController.h"
#include "screens/win/rate_us/windows/RateUsWindowController.h"

namespace veltrix::app {

using namespace screens;

ui::IWindowsManager& RateUsUIAdapter::WindowsManager() const {
    return core::ProjectContext::Require<ui::IWindowsManager>();
}

void RateUsUIAdapter::OpenPopup(RateUsWindowSettings settings) const {
    WindowsManager().Open<RateUsWindowController>(std::move(settings), true);
}

void RateUsUIAdapter::OpenFilteredPopup(RateUsWindowSettings settings) const {
    WindowsManager().Open<RateUsFilteredWindowController>(std::move(settings), true);
}

void RateUsUIAdapter::ClosePopup() const {
    ui::IWindowsManager& windows = WindowsManager();
    // The check makes closing a no-op when the plain window is not open, for example when only the
    // filtered one is showing.
    if (windows.IsOpened<RateUsWindowController>()) windows.Close<RateUsWindowController>(true);
}

}  // namespace veltrix::app
