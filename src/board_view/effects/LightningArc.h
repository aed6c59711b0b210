#pragma once

#include <optional>

#include "engine/base/Namespace.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::board_view {

struct LightningArcSettings {
    /// The ends and the image share a parent.
    Ref<Node> endA;
    Ref<Node> endB;
    /// By default the first graphic at or beneath the node. Give it `CreateLightningMaterial`.
    Ref<Graphic> arcImage;
    float railHeight = 20;
    /// At full intensity up to this distance, and gone beyond the next.
    float minDist = 90;
    float maxDist = 100;
    float thickNear = 0.045f;
    float thickFar = 0.025f;
};

/// Stretches a UI image between two ends, brighter and thicker the closer they are.
class LightningArc : public Component {
public:
    explicit LightningArc(LightningArcSettings settings) : _settings(std::move(settings)) {}

protected:
    const LightningArcSettings& Settings() const { return _settings; }
    /// The ends have been pulled too far apart.
    virtual void OnBreak() {}
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void ShowArc(Vec2 a, Vec2 b);

    LightningArcSettings _settings;
    MaterialPtr _runtime;
    std::optional<std::pair<Vec2, Vec2>> _lastEnds;
    bool _wasConnected = false;
};

/// An arc that bursts at both ends when it breaks.
class LightningArcUpdate : public LightningArc {
public:
    /// Builds particles beneath `parent` that play when activated, and gives their root.
    using ParticlesTemplate = Node* (*)(Node* parent);

    LightningArcUpdate(LightningArcSettings settings, ParticlesTemplate breakParticlesTemplate,
                       bool hideEndpointsOnBreak = true)
        : LightningArc(std::move(settings)),
          _breakParticlesTemplate(breakParticlesTemplate),
          _hideEndpointsOnBreak(hideEndpointsOnBreak) {}

private:
    void Start() override;
    void OnBreak() override;

    ParticlesTemplate _breakParticlesTemplate;
    bool _hideEndpointsOnBreak;
    Ref<Node> _particlesA;
    Ref<Node> _particlesB;
};

}  // namespace veltrix::board_view
