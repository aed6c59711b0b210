/*
 * Builds, compares and hashes the styles and colour schemes that badges are drawn with. Styles are
 * copied rather than changed, and schemes compare by what they contain, so two gradients built
 * separately from the same stops are equal.
 */
#include "ui/kit/badges/QuilBadgeStyle.h"

#include <functional>

#include "engine/base/Math.h"
#include "ui/kit/utils/ColorExt.h"

namespace veltrix::kit {
namespace {

bool IsSameGradient(const ui::QuilLinearGradientDataSo& a, const ui::QuilLinearGradientDataSo& b) {
    // With one side null, the pointers differ and the gradients are not the same; two nulls are.
    if (!a || !b) return a == b;
    const auto isSameStop = [](const ui::QuilGradientPoint& x, const ui::QuilGradientPoint& y) {
        return IsSameColor(x.color, y.color) && Approximately(x.position, y.position);
    };
    // Stops are compared in order, and lists of different lengths are never equal.
    return Approximately(a->angle, b->angle) && std::ranges::equal(a->points, b->points, isSameStop);
}

size_t HashColor(Color color) {
    size_t hash = 0;
    for (const float channel : {color.r, color.g, color.b, color.a}) hash = hash * 397 ^ std::hash<float>{}(channel);
    return hash;
}

}  // namespace

QuilBadgeStyle QuilBadgeStyle::CopyFrom(const QuilBadgeStyle& source) {
    QuilBadgeStyle copy = source;
    copy.textColor.reset();
    return copy;
}

QuilBadgeStylePtr QuilBadgeStyle::WithGradient(ui::QuilLinearGradientDataSo data) const {
    const auto copy = std::make_shared<QuilBadgeStyle>(CopyFrom(*this));
    // Has to be read before the next line moves `data` away and leaves it null.
    copy->isGradient = data != nullptr;
    copy->gradientBackgroundData = std::move(data);
    return copy;
}

QuilBadgeColorScheme QuilBadgeColorScheme::Gradient(ui::QuilLinearGradientDataSo data, Color text, Color fallback) {
    // The gradient flag is set even for null data; the badge then shows the plain `fallback`.
    return {fallback, text, true, std::move(data)};
}

QuilBadgeColorScheme QuilBadgeColorScheme::Gradient(Color start, Color end, Color text, float angle) {
    const ui::GradientPoints stops{{0, start}, {1, end}};
    // The start colour doubles as the plain background behind the gradient.
    return Gradient(std::make_shared<ui::QuilLinearGradientData>(stops, angle), text, start);
}

size_t QuilBadgeColorScheme::Hash() const {
    const bool hasStops = gradientBackgroundData && !gradientBackgroundData->points.empty();
    // Missing data and an empty list of stops hash alike, although operator== tells them apart.
    // Such a collision is harmless to a hash.
    const size_t stops = hasStops ? std::hash<size_t>{}(gradientBackgroundData->points.size()) : size_t{0x9e3779b9};
    return ((HashColor(backgroundColor) * 397 ^ HashColor(textColor)) * 397 ^ std::hash<bool>{}(isGradient)) * 397 ^
           stops;
}

bool QuilBadgeColorScheme::operator==(const QuilBadgeColorScheme& other) const {
    return IsSameColor(backgroundColor, other.backgroundColor) && IsSameColor(textColor, other.textColor) &&
           isGradient == other.isGradient && IsSameGradient(gradientBackgroundData, other.gradientBackgroundData);
}

}  // namespace veltrix::kit
