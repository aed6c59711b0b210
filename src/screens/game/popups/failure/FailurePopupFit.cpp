/*
 * Fits a failure popup's card, with or without an offer, into the height available by choosing one
 * gap and one shared scale.
 */
#include "screens/game/popups/failure/FailurePopupFit.h"

#include <algorithm>

#include "game_services/Constants.h"

namespace veltrix::screens {

FailurePopupFit FailurePopupFit::Compute(bool isTablet, float rootHeight, float contentHeight, bool hasOffer) {
    using namespace game_services::constants::second_chance_popup;
    if (isTablet) return {kMaxSpacing, 1};
    const float spacing = std::clamp(rootHeight / kReferencePhoneHeight * kMaxSpacing, kMinSpacing, kMaxSpacing);
    const float room = contentHeight - 2 * kMinPadding - (hasOffer ? spacing : 0);
    const float wanted = kDefaultPopupHeight + (hasOffer ? kDefaultOfferHeight : 0);
    // Capped at 1, so spare room never enlarges the parts.
    return {spacing, std::min(room / wanted, 1.0f)};
}

}  // namespace veltrix::screens
