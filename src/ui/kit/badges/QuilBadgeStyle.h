#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "localization/fonts/ProjectFontStyle.h"
#include "themes/ThemeKey.h"
#include "ui/framework/effects/gradients/GradientData.h"

namespace veltrix::kit {

/// The size and colours of a badge.
struct QuilBadgeStyle {
    /// A tiny badge never shows text.
    enum class StyleName { Tiny, Small, Medium, Large };

    StyleName name = StyleName::Tiny;
    float minWidth = 0;
    float minHeight = 0;
    float horizontalPadding = 0;
    localization::ProjectFontStyle fontStyle{};
    themes::ThemeKey backgroundColorThemeKey;
    themes::ThemeKey textColorThemeKey;
    bool isGradient = false;
    ui::QuilLinearGradientDataSo gradientBackgroundData;
    /// Wins over the key.
    std::optional<Color> textColor;

    /// Every property but `textColor`, which the copy leaves unset.
    static QuilBadgeStyle CopyFrom(const QuilBadgeStyle& source);
    /// A copy with that gradient, or with none, whose text colour comes from the key.
    std::shared_ptr<const QuilBadgeStyle> WithGradient(ui::QuilLinearGradientDataSo data) const;
};

using QuilBadgeStylePtr = std::shared_ptr<const QuilBadgeStyle>;

/// Colours that replace those of a badge's style.
struct QuilBadgeColorScheme {
    Color backgroundColor = Color::Clear();
    Color textColor = Color::Clear();
    bool isGradient = false;
    ui::QuilLinearGradientDataSo gradientBackgroundData;

    static QuilBadgeColorScheme Solid(Color background, Color text) { return {background, text}; }
    static QuilBadgeColorScheme Gradient(ui::QuilLinearGradientDataSo data, Color text,
                                         Color fallback = Color::Clear());
    static QuilBadgeColorScheme Gradient(Color start, Color end, Color text, float angle = 0);

    /// It takes two stops to make a gradient.
    static bool IsGradientDataValid(const ui::QuilLinearGradientDataSo& data) {
        return data && data->points.size() > 1;
    }
    bool HasValidGradient() const { return isGradient && IsGradientDataValid(gradientBackgroundData); }

    /// By value, and forgiving of rounding.
    bool operator==(const QuilBadgeColorScheme& other) const;
    /// Of both colours, the gradient flag and the number of stops (none without data or stops).
    size_t Hash() const;
};

}  // namespace veltrix::kit
