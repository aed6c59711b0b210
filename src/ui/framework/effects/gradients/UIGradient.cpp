#include "ui/framework/effects/gradients/UIGradient.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::ui {

void UIGradient::ModifyMesh(UiMesh& mesh) {
    const Rect rect = GetNode()->LocalRect();
    // An empty rectangle would divide by zero and turn every colour to nothing.
    if (rect.IsEmpty()) return;
    Vec2 direction = Rotated({1, 0}, angle);
    if (!ignoreRatio) direction = Normalized({direction.x * rect.height / rect.width, direction.y});

    for (Vertex& vertex : mesh.vertices) {
        const Vec2 fromCenter = (vertex.position - rect.Center()) / rect.Size();
        const float share = 0.5f + fromCenter.x * direction.y + fromCenter.y * direction.x;
        vertex.color = vertex.color.ToColor() * Lerp(color2, color1, share);
    }
}

}  // namespace veltrix::ui
