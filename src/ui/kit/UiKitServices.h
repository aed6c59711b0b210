#pragma once

#include <functional>

#include "core/container/ContextBinder.h"
#include "themes/catalog/ThemesCatalog.h"
#include "ui/kit/fade/GlobalFade.h"

namespace veltrix::kit {

/// Binds the kit's settings, the themes, the input locker and the global fade. Gives the fade, which the caller
/// initialises once whatever it needs is ready. `adjustThemes` goes to the themes' loading.
GlobalFade& BindUiKit(core::ContextBinder& context, const ui::Element& fadeTemplate = GlobalFade::Template(),
                      const std::function<void(themes::ThemeSettings&)>& adjustThemes = {});

}  // namespace veltrix::kit
