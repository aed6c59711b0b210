#pragma once

#include <optional>

#include "board_view/particles/PooledMechanicEffect.h"
#include "board_view/portals/PortalInAnimation.h"
#include "board_view/portals/PortalParticle.h"
#include "engine/render/SpriteRenderer.h"
#include "game_data/settings/PortalColorsConfig.h"

namespace veltrix::board_view {

/// One mouth of a portal. Its idle particles dim while any flight holds them, and return once all is still.
class PortalView : public Component {
public:
    /// How far before the mouth an arrow dims it.
    static constexpr float kIdleFadeOutDistance = 1;

    static PortalView* Create(Node& parent);

    /// The direction is that of the arrows which go in, with y up. Without colours it keeps its own.
    void Initialize(Vec2 localPosition, Vec2Int direction, bool isEntry, const game_data::PortalColorsData* colors);

    void PlayParticles(bool isEntry, Vec2 moveDirection);
    void PlayPortalInScaleUp() { _portalInAnimation->PlayScaleUp(); }
    void PlayPortalInScaleDown() { _portalInAnimation->PlayScaleDown(); }

    void FadeOutIdleParticles();
    void RestoreIdleParticlesWhenPassFinished();
    void RevealIdleParticles();
    float IdleAlpha() const { return _idleAlpha; }
    Vec2Int Direction() const { return _direction; }

private:
    void OnEnable() override { RestartIdleParticles(); }
    void OnDisable() override { _effect.Release(); }
    void Update() override;

    void ApplyColors();
    void ColorParticles(PortalParticle& set, bool isIdle) const;
    void RestartIdleParticles();
    void SetIdleAlpha(float alpha);
    void FadeIdleTo(float alpha);

    PortalInAnimation* _portalInAnimation = nullptr;
    SpriteRenderer* _portalSprite = nullptr;
    SpriteRenderer* _ringSpriteRenderer = nullptr;
    Node* _particlesTransform = nullptr;
    PortalParticle* _idleParticles = nullptr;
    PooledMechanicEffect _effect{this, levels::ArrowMechanic::Portal};

    std::optional<game_data::PortalColorsData> _colors;
    bool _isEntry = true;
    Vec2Int _direction{0, 0};
    float _idleAlpha = 1;
    Tween _idleFadeTween;
    int _idleFadeHolders = 0;
    bool _idleRestorePending = false;
    bool _idleRevealed = false;
};

}  // namespace veltrix::board_view
