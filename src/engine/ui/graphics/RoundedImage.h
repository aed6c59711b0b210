#pragma once

#include "engine/ui/graphics/Image.h"

namespace veltrix::engine {

struct RoundedRect;

/// Corner radii: one for all, or clockwise from the top left. They stop at half the shorter side.
struct Corners {
    /// Makes a pill, or a circle of a square.
    static constexpr float kFull = 100000;

    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;

    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    bool operator==(const Corners&) const = default;
};

/// A soft copy of the shape behind it. It shows when its colour is not clear.
struct BoxShadow {
    Color color = Color::Clear();
    /// How far the edge fades each way.
    float blur = 10;
    Vec2 offset{0, -4};

    bool operator==(const BoxShadow&) const = default;
};

/// An image cut to a rounded rectangle, pill, circle or ring, crisp at any scale. It needs no sprite, and keeps its
/// outline under fills and mesh effects. The border and the shadow fade with its alpha.
class RoundedImage : public Image {
public:
    explicit RoundedImage(Corners radius = {}) : _radius(radius) {}

    const Corners& Radius() const { return _radius; }
    void SetRadius(const Corners& radius) { SetAndRebuild(_radius, radius); }
    /// When positive, only a band this wide inside the edge is filled.
    void SetStroke(float width) { SetAndRebuild(_stroke, width); }
    /// Blurs the edge this far each way: a glow, or a shadow that stands alone.
    void SetSoftness(float softness) { SetAndRebuild(_softness, softness); }
    /// Multiplies the colour from top to bottom.
    void SetGradient(Color top, Color bottom);
    /// Drawn inside the edge.
    void SetBorder(float width, Color color);
    const BoxShadow& Shadow() const { return _shadow; }
    void SetShadow(const BoxShadow& shadow) { SetAndRebuild(_shadow, shadow); }

protected:
    void AppendQuads(UiMesh& mesh, std::vector<Vertex>& quads) override;
    void DrawMeshes(DrawList& list, Paint paint, bool asMask) override;
    Rect DrawnBounds() const override;

private:
    RoundedRect Outline() const;

    Corners _radius;
    float _stroke = 0;
    float _softness = 0;
    Color _top;
    Color _bottom;
    float _borderWidth = 0;
    Color _borderColor;
    BoxShadow _shadow;
};

}  // namespace veltrix::engine
