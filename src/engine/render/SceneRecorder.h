#pragma once

#include <span>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace veltrix::engine {

/// Asks the drawables, in sorting order, what the cameras of a target see.
class SceneRecorder {
public:
    /// Notes what is active now. Call it before recording, with no change to the scene in between.
    void Collect();

    /// The active ones, in drawing order.
    std::span<const Camera* const> Cameras() const { return _cameras; }

    /// The screen's cameras over white, then the overlay.
    void RecordScreen(Recording& recording, const RenderTexture& screen) const;
    /// Every active camera that draws into the texture.
    void RecordTexture(Recording& recording, const RenderTexture& target) const;
    void RecordCamera(Recording& recording, const Camera& camera) const;

private:
    void AddCamera(DrawList& list, const Camera& camera) const;
    void AddDrawables(DrawList& list, const Camera* camera) const;

    std::vector<const Camera*> _cameras;
    std::vector<Drawable*> _drawables;
};

}  // namespace veltrix::engine
