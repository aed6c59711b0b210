#pragma once

#include "engine/base/Event.h"
#include "ui/framework/effects/color_space/SpacePoint.h"

namespace veltrix::ui {

/// The part of colour space that four colours span.
class Tetrahedron final : public Component {
public:
    static constexpr int kVertexCount = 4;

    /// Null for fewer than four colours, and when the scene has one already.
    static Tetrahedron* CreateTetrahedron(std::span<const Color> colors, float scale, float lineWidth);

    /// Once in each frame in which a vertex moved.
    Event<> ChangeEvent;

    void SetTransforms(std::span<SpacePoint* const> transforms);
    Vec3 GetVertex(int index) const;
    void SetVertex(int index, Vec3 position);

private:
    void Update() override;

    std::array<Ref<SpacePoint>, kVertexCount> _transforms;
    std::array<Vec3, kVertexCount> _vertices{};
};

}  // namespace veltrix::ui
