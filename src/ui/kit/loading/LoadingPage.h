#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::kit {

/// An open ring that turns in real time while it is active, once in `cycleTime` seconds.
ui::Element Loader(float diameter, ui::Ink color, float cycleTime = 1, bool resetsOnDisable = false);

/// What both loading screens show: a page with a loader and a back button.
ui::Element LoadingPage(Ref<engine::Button>& backButton);

}  // namespace veltrix::kit
