#pragma once

#include <vector>

#include "engine/base/Namespace.h"
#include "engine/render/Sprite.h"

namespace veltrix::board_view {

/// One colour of a padlock and its keys. A missing sprite leaves the gold one in place.
struct LockedZoneAppearanceData {
    SpritePtr lockerBodySprite;
    SpritePtr lockerShackleSprite;
    SpritePtr keyFrontSprite;
    SpritePtr keyBackSprite;
};

std::vector<LockedZoneAppearanceData> DefaultLockedZoneAppearances();

/// A shuffle of 0 to `count` - 1 that depends only on the level, so that it always shows the same colours.
std::vector<int> BuildColorPermutation(int count, int32_t levelId);

}  // namespace veltrix::board_view
