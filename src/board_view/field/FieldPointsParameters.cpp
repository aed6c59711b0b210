/*
 * Supplies the density and line thickness, from the configuration or else from the settings, and
 * places grid positions on the board. Both values are cached on first use, so a later
 * configuration change does not move a board already laid out.
 */
#include "board_view/field/FieldPointsParameters.h"

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/base/TypeKey.h"
#include "game_data/config/ConfigGroups.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board_view {
namespace {

using game_data::AppearanceConfigGroup;

/// Each value is read once and its result cached, fallback included, so the cache also stands for the flag that keeps
/// a failed read to one report per component and value.
float ReadAppearance(float (AppearanceConfigGroup::*read)() const, std::string_view name, float fallback) {
    try {
        const auto* groups = core::ProjectContext::TryGetInstance<game_data::ConfigGroups>();
        // Without configuration groups the 0 falls through to the fallback, with no report.
        const float value = groups ? (groups->Appearance().*read)() : 0;
        // Zero, negative and NaN values all count as missing; `DensityScale` divides by the
        // density.
        if (value > 0) return value;
    } catch (const std::exception& failure) {
        // A failed read is reported but not passed on, so the board can still be laid out with the
        // fallback.
        platform::ErrorAnalytics::SendHandledException(
            "config", platform::HandledExceptionReason::invalid_usage, "FieldPointsParameters",
            fmt::format("{} read failed: {}", name, TypeKey::OfObject(failure).Name()));
    }
    return fallback;
}

}  // namespace

float FieldPointsParameters::GetEffectiveDensity() const {
    if (!_cachedDensity) _cachedDensity = ReadAppearance(&AppearanceConfigGroup::Density, "density", _settings.density);
    return *_cachedDensity;
}

float FieldPointsParameters::GetEffectiveLineThickness() const {
    if (!_cachedLineThickness) {
        _cachedLineThickness = ReadAppearance(&AppearanceConfigGroup::ArrowLineThickness, "arrow_line_thickness",
                                              static_cast<float>(_settings.lineThickness));
    }
    return *_cachedLineThickness;
}

Vec2 FieldPointsParameters::GridToLocal(Vec2 grid, Vec2Int fieldSize) const {
    // The middle of the first and last cell indices: a 10 by 13 field has its centre at (4.5, 6),
    // so at density 100 cell (0, 0) lands on (-4.5, 6).
    const Vec2 center = (Vec2(fieldSize) - 1.0f) / 2.0f;
    return Vec2(grid.x - center.x, center.y - grid.y) * DensityScale();
}

}  // namespace veltrix::board_view
