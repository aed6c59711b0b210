#pragma once

#include <span>

#include "engine/base/Math.h"

namespace veltrix::engine {

struct UiMesh;
struct Vertex;

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// The edge where a fill starts. A horizontal fill reads anything but `Right` as the left, and a vertical one anything
/// but `Top` as the bottom.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

/// Shows only a part of an image.
struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    FillOrigin origin = FillOrigin::Bottom;
    bool clockwise = true;

    bool operator==(const ImageFill&) const = default;
};

/// Adds the filled part of the quads, which show an image in `rect`.
void AddFilledQuads(UiMesh& mesh, std::span<const Vertex> quads, const Rect& rect, const ImageFill& fill);

}  // namespace veltrix::engine
