/*
 * Builds the polyline of a flight point by point with a running length, and measures how far along
 * it a point lies. A jump breaks the line and adds nothing to the length, so distances run on
 * across portals as the arrow flies them. The stretch beyond the board is not counted either.
 */
#include "board_view/portals/ArrowPortalController.h"

#include <fmt/format.h>

#include "board_view/arrows/ArrowModel.h"
#include "levels/validation/LevelBounds.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board_view {
namespace {

// This is a squared length, so segments shorter than 0.01 are passed over.
constexpr float kMinSquareSegmentLength = 1e-4f;
/// How far beyond a segment's ends, as a share of it, and how far beside it a point still lies on it.
constexpr float kEndTolerance = 0.01f;
constexpr float kSideTolerance = 0.15f;

}  // namespace

std::vector<levels::PortalData> ArrowPortalController::ValidateLevelPortals(std::span<const levels::PortalData> portals,
                                                                            int fieldWidth, int fieldHeight,
                                                                            std::string_view levelId) {
    std::vector<levels::PortalData> valid;
    for (size_t i = 0; i < portals.size(); ++i) {
        // Good pairs keep their order. The reported index is the one in the level's list, not in
        // the result.
        if (const auto error = levels::GetPortalError(portals[i], {fieldWidth, fieldHeight})) {
            platform::ErrorAnalytics::SendHandledException(
                "ArrowPortalController", platform::HandledExceptionReason::invalid_value, std::string(levelId),
                fmt::format("portal #{}: {}", i, *error));
        } else {
            valid.push_back(portals[i]);
        }
    }
    return valid;
}

void ArrowPortalController::Append(Vec2 point) {
    _length += glm::length(point - _path.points.back());
    _path.Append(point);
}

void ArrowPortalController::AppendPortalExit(Vec2 point) {
    _path.Append(point, true);
}

// Both distances are equal because the jump has no length. From (0, 0), entering at (3, 0) and
// leaving at (7, 4) gives 3 and 3; a further point at (7, 6) makes the length 5.
PortalPass ArrowPortalController::AppendJump(Vec2 enterVisual, Vec2 exitVisual, Vec2Int enterCell, Vec2Int exitCell,
                                             Vec2Int enterDir, Vec2Int exitDir) {
    Append(enterVisual);
    AppendPortalExit(exitVisual);
    return {enterCell, exitCell, _length, _length, enterDir, exitDir};
}

void ArrowPortalController::ExtendOffscreen(Vec2 direction) {
    // The direction is not normalised here, so a unit vector is needed to reach exactly
    // `kOffscreenExtension`.
    _path.Append(_path.points.back() + direction * kOffscreenExtension);
}

void ArrowPortalController::ApplyTo(ArrowModel& model) const {
    model.SetLaunchFlightPath(_path.points, _path.breaks);
}

float ArrowPortalController::DistanceTo(Vec2 target) const {
    float travelled = 0;
    for (int i = 1; i < PointCount(); ++i) {
        const Vec2 from = _path.points[i - 1];
        const Vec2 step = _path.points[i] - from;
        // Jumps are left out to agree with `_length`, and very short segments because the division
        // below needs a length that is not close to zero.
        if (IsJump(i) || SquareLength(step) < kMinSquareSegmentLength) continue;
        // The share is where the target falls when projected on the segment. On one from (0, 0) to
        // (4, 0), the target (1, 0.1) has a share of 0.25 and lies 0.1 aside, within the
        // tolerance, so the result is `travelled` + 1.
        const float share = glm::dot(target - from, step) / SquareLength(step);
        const bool isAlongside = share >= -kEndTolerance && share <= 1 + kEndTolerance;
        if (isAlongside && glm::length(from + step * Clamp01(share) - target) < kSideTolerance) {
            return travelled + glm::length(step) * Clamp01(share);
        }
        travelled += glm::length(step);
    }
    return glm::length(target - _path.points.front());
}

}  // namespace veltrix::board_view
