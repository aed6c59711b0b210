#pragma once

#include <cstdint>

namespace veltrix::platform {

// The enumerators are spelt as the native messages and the analytics spell them.

/// The states of an interstitial or a rewarded video.
enum class AdState : int32_t { noads, showing, shown, cached, clicked, completed, closed, idle };

enum class CrossPromoState : int32_t { noAds, showing, shown, closed };

enum class QuilBannerPosition : int32_t { bottom, top };

/// The ad has ended or never started.
constexpr bool IsClosedOrNotShown(AdState state) {
    return state == AdState::noads || state == AdState::closed || state == AdState::idle;
}

constexpr bool IsClosedOrNotShown(CrossPromoState state) {
    return state == CrossPromoState::noAds || state == CrossPromoState::closed;
}

}  // namespace veltrix::platform
