#pragma once

#include <unordered_set>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace veltrix::screens {

/// Clips particles to a rect with rounded corners, through properties that their material reads, after every frame.
/// A renderer that draws with a plain material is given one that reads them.
class ParticlesRectClip final : public Component {
public:
    static constexpr const char* kClipRectId = "_ClipRect";
    static constexpr const char* kClipRadiusId = "_ClipRadius";
    static constexpr const char* kClipSoftnessId = "_ClipSoftness";

    ParticlesRectClip(Node* area, std::vector<Ref<Renderer>> renderers, Vec2 padding = {0, 0})
        : _area(area), _renderers(std::move(renderers)), _padding(padding) {}

    float _radius = 14;
    float _softness = 1.5f;

private:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

    Ref<Node> _area;
    std::vector<Ref<Renderer>> _renderers;
    Vec2 _padding;
    /// The renderers whose material already reads the clip.
    std::unordered_set<const Renderer*> _clipped;
};

}  // namespace veltrix::screens
