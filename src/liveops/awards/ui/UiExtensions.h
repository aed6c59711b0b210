#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace veltrix::themes {
class ThemedColorCommon;
}

namespace veltrix::awards {

/// Multiplies a rectangle's anchored position and size delta by `factor`; with `includeHierarchy`, every rectangle
/// below it as well. It scales what is there now, so calling it twice scales twice.
void ApplyScale(Node* rect, float factor, bool includeHierarchy);

/// Gives a themed colour another key and shows it at once. The new key outlives later changes of theme, which a
/// colour set straight on the graphic would not. No component or an empty key changes nothing.
void OverrideKey(themes::ThemedColorCommon* themed, std::string_view colorKey);

}  // namespace veltrix::awards
