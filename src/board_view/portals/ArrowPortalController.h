#pragma once

#include <span>

#include "board_view/arrows/Polyline.h"
#include "board_view/portals/PortalPass.h"
#include "levels/model/MechanicsData.h"

namespace veltrix::board_view {

class ArrowModel;

/// The way of one flight through the mechanics, in the board's space.
class ArrowPortalController {
public:
    static constexpr float kOffscreenExtension = 200;

    explicit ArrowPortalController(Vec2 start) : _path{{start}, {}} {}

    /// The pairs that can be played. Each of the others is reported.
    static std::vector<levels::PortalData> ValidateLevelPortals(std::span<const levels::PortalData> portals,
                                                                int fieldWidth, int fieldHeight,
                                                                std::string_view levelId);

    const std::vector<Vec2>& Points() const { return _path.points; }
    int PointCount() const { return _path.Count(); }
    /// Without the jumps and the part beyond the board.
    float Length() const { return _length; }
    /// Whether that point is reached by a jump.
    bool IsJump(int index) const { return _path.HasBreakAt(index); }

    void Append(Vec2 point);
    void AppendPortalExit(Vec2 point);
    PortalPass AppendJump(Vec2 enterVisual, Vec2 exitVisual, Vec2Int enterCell, Vec2Int exitCell, Vec2Int enterDir,
                          Vec2Int exitDir);
    /// The direction is board-local.
    void ExtendOffscreen(Vec2 direction);

    void ApplyTo(ArrowModel& model) const;
    /// Along the way to where it first passes the point; for one that it misses, straight from the start.
    float DistanceTo(Vec2 target) const;

private:
    Polyline _path;
    float _length = 0;
};

}  // namespace veltrix::board_view
