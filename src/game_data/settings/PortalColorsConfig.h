#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Namespace.h"
#include "engine/render/Sprite.h"

namespace veltrix::game_data {

enum class PortalVisualType : int32_t { Blue, Purple, Yellow };

/// How the two mouths of one portal pair look.
struct PortalColorsData {
    PortalVisualType type = PortalVisualType::Blue;
    SpritePtr sprite;
    Color ringColor;
    Color innerGlowColor;
    Color portalGlowStartColor;
    Color portalShadowStartColor;
    Color portalSparkStartColor;
    Color portalSparkIdleColor;
};

/// The colour sets of the portal pairs.
struct PortalColorsConfig {
    std::vector<PortalColorsData> colors;

    /// A type without a set gets the first one, or null when there is none; both are reported.
    const PortalColorsData* GetColors(PortalVisualType type) const;
};

}  // namespace veltrix::game_data
