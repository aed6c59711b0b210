/*
 * Collects the reasons to hold the scroll as bits of one mask.
 */
#include "screens/win/layout/ScrollController.h"

#include "engine/scene/Node.h"

namespace veltrix::screens {

ScrollView& ScrollController::ScrollRect() const {
    return *GetNode()->GetComponent<ScrollView>();
}

void ScrollController::SetScrollFreezeFlag(ScrollFreezeFlags flag, bool value) {
    const int bit = static_cast<int>(flag);
    // Clearing one reason leaves the other in force: 3 without NotSubscribed is 2, still frozen.
    _freezeFlags = value ? _freezeFlags | bit : _freezeFlags & ~bit;
    ScrollRect().SetEnabled(IsInteractable());
}

}  // namespace veltrix::screens
