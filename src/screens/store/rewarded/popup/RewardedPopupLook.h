#pragma once

namespace veltrix::screens {

/// The distances that tell the centred card from the bottom sheet.
struct RewardedPopupLook {
    static constexpr float kSpaceBeforeTitle = 32;
    static constexpr float kMinTitleHeight = 28;
    static constexpr float kSpaceBetweenButtons = 10;
    static constexpr float kButtonSize = 50;

    /// From the screen's sides.
    float minBounds;
    float maxWidth;
    /// From the card's sides.
    float innerContentOffset;
    float spaceAfterAll;

    static constexpr RewardedPopupLook Of(bool isBottom) {
        return isBottom ? RewardedPopupLook{5, 365, 35, 30} : RewardedPopupLook{16, 327, 24, 16};
    }
};

}  // namespace veltrix::screens
