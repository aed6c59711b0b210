#pragma once

#include "engine/render/LineRenderer.h"
#include "ui/framework/effects/color_space/SpacePoint.h"

namespace veltrix::ui {

/// A line between two places of colour space. An end that moves takes the colour of its new place.
class ColorLine final : public Component {
public:
    /// Makes the ends that are missing.
    void Init();

    // `end` is 0 or 1.
    void SetPoint(int end, SpacePoint* point) { _ends.at(end).point = point; }
    void SetPosition(int end, Vec3 position);
    void SetColor(int end, Color color) { RenderedEnd(end).color = color; }
    void SetLineWidth(float width) { Line().width = width; }
    void SetScale(float scale) { _scale = scale; }

private:
    struct End {
        Ref<SpacePoint> point;
        Vec3 previous{0, 0, 0};
    };

    void Update() override;
    void UpdateEnd(int end);
    LineRenderer& Line() const { return *GetNode()->GetOrAddComponent<LineRenderer>(); }
    LineRenderer::End& RenderedEnd(int end) const { return end == 0 ? Line().start : Line().end; }

    std::array<End, 2> _ends;
    float _scale = SpacePoint::kDefaultScale;
};

/// A dot in colour space, which takes the colour of its place when it moves.
class ColorPoint final : public SpacePoint {
public:
    using SpacePoint::SetPosition;

    /// Keeps the colour.
    void SetPosition(Vec3 position, float size);
    void SetColor(Color color);
    void SetScale(float scale) { _scale = scale; }

private:
    void Update() override;
    LineRenderer& Dot() const { return *GetNode()->GetOrAddComponent<LineRenderer>(); }

    float _scale = kDefaultScale;
    Vec3 _previous{0, 0, 0};
};

}  // namespace veltrix::ui
