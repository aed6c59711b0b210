/*
 * Turns gradient stops that name theme keys into stops with colours, one for one and in order.
 */
#include "ui/framework/effects/gradients/GradientData.h"

#include "themes/ThemeManager.h"

namespace veltrix::ui {

GradientPoints ResolveGradientPoints(const ThemedGradientPoints& points) {
    GradientPoints resolved;
    for (const auto& [position, key] : points) resolved.push_back({position, themes::ColorOf(key)});
    return resolved;
}

GradientPoints QuilThemedLinearGradientData::Points() const {
    GradientPoints resolved;
    for (const auto& [position, key] : themePoints) {
        const std::optional<Color> color = themes::ThemeManager::GetColorStatic(key);
        // A lacking key still adds a stop, so the list keeps its length; the effects ignore lists
        // of fewer than two.
        resolved.push_back(color ? QuilGradientPoint{position, *color} : QuilGradientPoint{});
    }
    return resolved;
}

}  // namespace veltrix::ui
