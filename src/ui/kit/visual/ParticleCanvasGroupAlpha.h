#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::kit {

/// Fades the renderer on its node with the canvas groups above it. Only one with a sorting order of its own needs
/// this: the canvas fades those that it draws.
class ParticleCanvasGroupAlpha : public Component {
public:
    /// "_Color" by default, where a shader reading "_TintColor" would be named: this engine's particle materials are
    /// tinted by their main colour, and "_TintColor" would fade nothing.
    explicit ParticleCanvasGroupAlpha(PropertyId colorProperty = PropertyId::MainColor()) : _colorId(colorProperty) {}

private:
    void Awake() override;
    void LateUpdate() override;
    float GroupsAlpha() const;

    PropertyId _colorId;
    Ref<Renderer> _renderer;
    /// Nearest first.
    std::vector<Ref<CanvasGroup>> _groups;
    Color _baseColor;
    float _lastAlpha = -1;
};

}  // namespace veltrix::kit
