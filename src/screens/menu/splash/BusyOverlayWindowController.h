#pragma once

#include "engine/ui/builder/Element.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

/// A dimmer with a spinner.
class BusyOverlayWindowView final : public ui::AbstractWindowView {
public:
    static ui::Element Template();
};

/// A popup that blocks the screen while a purchase or a restore is pending. It reacts to nothing: whoever opens it
/// silences the back key, and closes it with `Back`.
class BusyOverlayWindowController final : public ui::AbstractWindowController<BusyOverlayWindowView> {
public:
    std::string ScreenId() const override;
};

}  // namespace veltrix::screens
