/*
 * Describes the rating card as data; its "Not now" button has no action, so pressing it only
 * closes the card and runs `onClosed`, without a rating.
 */
#pragma once

#include "desktop/overlays/Overlay.h"

namespace veltrix::desktop {

/// What stands in for the store's rating dialog.
inline Overlay RatingOverlay(Callback<int> onStars, Action onClosed = {}) {
    return {
        .id = "rating",
        .icon = "thumb_up",
        .title = "Enjoying Veltrix?",
        .text = "Tap a star to rate it. Your rating stays on this computer.",
        .onStars = std::move(onStars),
        .buttons = {{.name = "Close", .label = "Not now"}},
        .onClosed = std::move(onClosed),
    };
}

}  // namespace veltrix::desktop
