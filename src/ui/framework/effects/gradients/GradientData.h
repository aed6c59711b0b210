#pragma once

#include <compare>
#include <vector>

#include "engine/base/Color.h"
#include "themes/ThemeKey.h"

namespace veltrix::ui {

/// A stop, from 0 to 1 along the gradient. Effects use stops in the order given.
struct QuilGradientPoint {
    float position = 0;
    Color color = Color::Clear();

    static int Compare(const QuilGradientPoint& a, const QuilGradientPoint& b) {
        return (a.position > b.position) - (a.position < b.position);
    }
};

/// A stop whose colour comes from the theme.
struct QuilThemedGradientPoint {
    float position = 0;
    themes::ThemeKey colorKey;
};

using GradientPoints = std::vector<QuilGradientPoint>;
using ThemedGradientPoints = std::vector<QuilThemedGradientPoint>;

/// In the current theme; a key that it lacks gives transparent black.
GradientPoints ResolveGradientPoints(const ThemedGradientPoints& points);

/// From left to right, or from bottom to top.
enum class QuilGradientType { HorizontalLinear = 0, VerticalLinear = 1 };

template <class Points>
struct StripGradientSettings {
    QuilGradientType type = QuilGradientType::HorizontalLinear;
    Points points;
};

template <class Points>
struct RadialGradientSettings {
    /// Vertices per ring.
    uint32_t pointsCount = 72;
    Points points;
};

using QuilGradientScriptable = StripGradientSettings<GradientPoints>;
using QuilThemedGradientScriptable = StripGradientSettings<ThemedGradientPoints>;
using QuilRadialGradientScriptable = RadialGradientSettings<GradientPoints>;
using QuilThemesRadialGradientScriptable = RadialGradientSettings<ThemedGradientPoints>;

/// The angle is that of the lines of equal colour, in degrees: at 0 the gradient runs from bottom to top.
struct QuilLinearGradientData {
    GradientPoints points;
    float angle = 0;
};

struct QuilThemedLinearGradientData {
    float angle = 0;
    ThemedGradientPoints themePoints;

    /// A stop whose key the theme lacks is transparent black at position 0.
    GradientPoints Points() const;
};

/// Data that several gradients share.
using QuilLinearGradientDataSo = std::shared_ptr<const QuilLinearGradientData>;
using QuilThemedLinearGradientDataSo = QuilThemedLinearGradientData;

}  // namespace veltrix::ui
