#pragma once

#include <span>

#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Recording.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace veltrix::engine {

enum class CameraClear { Color, Nothing };

/// An orthographic view, drawn to the screen or into a texture while it is active and enabled.
/// It follows its node's position and rotation, but not its scale.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    static std::span<Camera* const> All();
    /// The first active camera that draws to the screen, or null.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    /// Cameras with a greater depth draw later.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    CameraClear ClearMode() const { return _clearMode; }
    void SetClearMode(CameraClear mode) { _clearMode = mode; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    /// Painted over the whole target before anything else; may be null.
    const MaterialPtr& BackgroundMaterial() const { return _backgroundMaterial; }
    void SetBackgroundMaterial(MaterialPtr material) { _backgroundMaterial = std::move(material); }

    /// Null draws to the screen.
    const RenderTexturePtr& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(RenderTexturePtr texture) { _targetTexture = std::move(texture); }

    /// One without a texture that looks at no screen layer is waiting for its texture, and draws nothing.
    bool ShowsScreen() const { return !_targetTexture && (_cullingMask & kScreenLayers); }

    /// The size of the target.
    Vec2 PixelSize() const;
    /// Width over height of the view: the target's, until one is set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }

    /// Viewport points run from 0 to 1 and screen points are the target's pixels, both from the bottom left.
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Affine WorldToPixel() const;

    /// Draws into the target texture at once, also while disabled.
    void Render();

private:
    float _orthographicSize = 5;
    LayerMask _cullingMask = kScreenLayers;
    float _depth = 0;
    float _aspect = 0;
    CameraClear _clearMode = CameraClear::Color;
    Color _backgroundColor{1, 1, 1, 1};
    MaterialPtr _backgroundMaterial;
    RenderTexturePtr _targetTexture;
};

}  // namespace veltrix::engine
