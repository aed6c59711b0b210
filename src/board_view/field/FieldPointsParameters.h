#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Namespace.h"
#include "engine/scene/Component.h"

namespace veltrix::board_view {

/// The thickness and the density apply where the configuration gives none.
struct FieldPointsSettings {
    int lineThickness = 4;
    int distanceBetweenLines = 16;
    float density = 100;
};

/// Maps the grid (0-based, y down) to the board's space (centred on the field, y up), and points to cells.
/// It sits on the node above all the board's views.
class FieldPointsParameters : public Component {
public:
    static constexpr float kBaseLineThickness = 4;

    explicit FieldPointsParameters(FieldPointsSettings settings = {}) : _settings(settings) {}

    /// These are fixed at their first read.
    float GetEffectiveDensity() const;
    float GetEffectiveLineThickness() const;

    /// The side of a cell.
    float DensityScale() const { return 100 / GetEffectiveDensity(); }
    float CellsToLocal(float cells) const { return cells * DensityScale(); }
    /// The points that one cell spans.
    float FieldSizeInPoints() const { return GetEffectiveLineThickness() + _settings.distanceBetweenLines; }
    float GetRelativeSize(float pointSize) const { return pointSize / FieldSizeInPoints(); }
    float LineWidthRelative() const { return GetRelativeSize(GetEffectiveLineThickness()); }
    float LineThicknessScale() const { return GetEffectiveLineThickness() / kBaseLineThickness; }

    /// Takes cells and fractional positions alike.
    Vec2 GridToLocal(Vec2 grid, Vec2Int fieldSize) const;
    Vec2 GridToLocal(Vec2 grid, int fieldWidth, int fieldHeight) const {
        return GridToLocal(grid, {fieldWidth, fieldHeight});
    }
    Vec2 GridToLocal(float x, float y, int fieldWidth, int fieldHeight) const {
        return GridToLocal({x, y}, {fieldWidth, fieldHeight});
    }

private:
    FieldPointsSettings _settings;
    mutable std::optional<float> _cachedLineThickness;
    mutable std::optional<float> _cachedDensity;
};

/// A direction on the grid as it points on the board.
inline Vec2 GridDirToLocal(Vec2 direction) {
    return {direction.x, -direction.y};
}

}  // namespace veltrix::board_view
