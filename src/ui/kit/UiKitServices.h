#pragma once

#include "core/container/ContextBinder.h"
#include "ui/kit/fade/GlobalFade.h"

namespace veltrix::kit {

/// Binds the kit's settings, the themes, the input locker and the global fade. Gives the fade, which the caller
/// initialises once whatever it needs is ready.
GlobalFade& BindUiKit(core::ContextBinder& context, const ui::Element& fadeTemplate = GlobalFade::Template());

}  // namespace veltrix::kit
