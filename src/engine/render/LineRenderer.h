#pragma once

#include "engine/render/Renderer.h"

namespace veltrix::engine {

/// Draws a straight, round-capped line between two world points; where they coincide it is a dot.
class LineRenderer : public Renderer {
public:
    struct End {
        Vec2 position{0, 0};
        Color color{1, 1, 1, 1};
    };

    End start;
    End end;
    /// In world units.
    float width = 1;

    void Draw(DrawList& list) override;
};

}  // namespace veltrix::engine
