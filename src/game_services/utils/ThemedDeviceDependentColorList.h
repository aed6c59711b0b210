#pragma once

#include "core/screen/ScreenUtils.h"
#include "themes/components/ThemedList.h"

namespace veltrix::game_services {

/// A graphic whose theme colour differs between phones and tablets.
struct ThemedDeviceDependentColorData {
    Ref<Graphic> target;
    themes::ThemeKey phoneKey;
    themes::ThemeKey tabletKey;
    /// Off, the graphic keeps its own alpha.
    bool useAlpha = false;
};

inline void ApplyTheme(const ThemedDeviceDependentColorData& element) {
    const themes::ThemeKey& key = core::ScreenUtils::IsTablet() ? element.tabletKey : element.phoneKey;
    themes::ApplyTheme(themes::ThemedColorData{element.target, key, element.useAlpha});
}

using ThemedDeviceDependentColorList = themes::ThemedList<ThemedDeviceDependentColorData>;

}  // namespace veltrix::game_services
