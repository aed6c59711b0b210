#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"

namespace veltrix::engine {

/// A drawable with a material.
///
/// Beneath a canvas, and on a screen layer or the canvas's own, it appears wherever the canvas does: among its graphics
/// in hierarchy order while sorting layer and order are 0, else sorted against the canvases.
class Renderer : public Drawable {
public:
    /// The material, which others may use too. Null draws with the default shader.
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material);
    /// This renderer's own material; the first call copies the shared one.
    const MaterialPtr& OwnMaterial();

    /// Values that win over the material's, for this renderer alone.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    /// The box around what it shows, in its node's space.
    virtual Rect LocalBounds() const { return {}; }
    Rect WorldBounds() const;

    bool IsSeenBy(const Camera* camera) const override;
    /// True when a canvas draws it among its graphics.
    bool IsDrawnByHost() const;

protected:
    /// A paint with this renderer's material and overrides.
    Paint MakePaint() const { return {.material = _material.get(), .overrides = &_properties}; }

private:
    bool IsSortedByItself() const { return SortingOrder() != 0 || SortingLayer() != 0; }
    const Drawable* FindHost() const;

    MaterialPtr _material;
    bool _ownsMaterial = false;
    PropertyBlock _properties;
    /// The nearest canvas above, as of that version of the scene's structure.
    mutable const Drawable* _host = nullptr;
    mutable std::optional<uint64_t> _hostVersion;
};

}  // namespace veltrix::engine
