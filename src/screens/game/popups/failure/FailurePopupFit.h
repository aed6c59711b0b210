#pragma once

namespace veltrix::screens {

/// How a failure popup's card and the offer under it share a screen.
struct FailurePopupFit {
    float spacing;
    /// Both parts shrink by this.
    float scale;

    static FailurePopupFit Compute(bool isTablet, float rootHeight, float contentHeight, bool hasOffer);
};

}  // namespace veltrix::screens
