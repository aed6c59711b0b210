/*
 * Colours a graphic by where its edges fall in the root canvas. The edges become shares of the
 * root's height, and the two screen colours are blended at those shares. Each paint stores the
 * range it used, and LateUpdate asks for a new paint once the present range has moved away from
 * it.
 */
#include "ui/kit/visual/ScreenSpaceLinearGradientMeshEffect.h"

#include <limits>

#include "engine/scene/Node.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::kit {
namespace {

/// A smaller move changes no colour that can be seen.
constexpr float kRepaintThreshold = 0.0005f;

}  // namespace

void ScreenSpaceLinearGradientMeshEffect::SetColors(Color bottom, Color top) {
    _screenBottomColor = bottom;
    _screenTopColor = top;
    SetVerticesDirty();
}

const ui::GradientPoints& ScreenSpaceLinearGradientMeshEffect::GetGradientData() {
    static const ui::GradientPoints kUnpainted;
    const std::optional<Range> range = ScreenRange();
    if (!range) return kUnpainted;

    _bakedRange = range;
    const auto sample = [this](float t) {
        return Lerp(_screenBottomColor, _screenTopColor, t) * GetGraphic()->GetColor();
    };
    // For a graphic from 0.25 to 0.5 of the height, the lower colour is a quarter of the way to
    // the top one and the upper is halfway.
    return _points = {{0, sample(range->bottom)}, {1, sample(range->top)}};
}

void ScreenSpaceLinearGradientMeshEffect::LateUpdate() {
    const std::optional<Range> range = _trackScreenPosition ? ScreenRange() : std::nullopt;
    if (!range) return;
    if (!_bakedRange || std::abs(range->bottom - _bakedRange->bottom) > kRepaintThreshold ||
        std::abs(range->top - _bakedRange->top) > kRepaintThreshold) {
        SetVerticesDirty();
    }
}

std::optional<ScreenSpaceLinearGradientMeshEffect::Range> ScreenSpaceLinearGradientMeshEffect::ScreenRange() const {
    const Canvas* canvas = GetGraphic() ? GetGraphic()->GetCanvas() : nullptr;
    if (!canvas) return std::nullopt;
    const Node& root = *canvas->RootCanvas()->GetNode();
    if (root.Height() <= std::numeric_limits<float>::min()) return std::nullopt;

    // On a root 1000 high whose rect starts at y -500, an edge centred at -250 gives 0.25. Edges
    // beyond the root clamp to 0 or 1.
    const auto share = [&](Vec2 left, Vec2 right) {
        return Clamp01((root.InverseTransformPoint((left + right) / 2.0f).y - root.LocalRect().y) / root.Height());
    };
    const auto [bottomLeft, topLeft, topRight, bottomRight] = GetNode()->WorldCorners();
    return Range{share(bottomLeft, bottomRight), share(topLeft, topRight)};
}

}  // namespace veltrix::kit
