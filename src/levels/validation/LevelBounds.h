#pragma once

#include <optional>
#include <string>

#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// The longest side that a field may have. Tables of the field are allocated by its size.
inline constexpr int kMaxFieldSide = 512;

/// Why a level from a download or a save must not reach the board: a size, zone, index or direction that the board
/// would use as it stands. What the board skips by itself (stray corners, faulty portals) is no error here.
std::optional<std::string> FindBoundsError(const LevelData& level);

/// Why a portal pair is left out of its level.
std::optional<std::string> GetPortalError(const PortalData& portal, Vec2Int fieldSize);

}  // namespace veltrix::levels
