#pragma once

#include "engine/ui/Ui.h"
#include "screens/store/rewarded/RewardedManager.h"

namespace veltrix::screens {

/// A piece of a content block, and the room that it wants when it comes first or last.
struct RewardedPopupContentPart {
    ui::Element element;
    float offsetTop = 0;
    float offsetBottom = 0;
};

/// The reward's picture, with the disc and the counter that its settings ask for.
RewardedPopupContentPart RewardedPopupContentPartSprite(const RewardedManager& manager);
/// The reward's description.
RewardedPopupContentPart RewardedPopupContentPartText(const RewardedItem& item);

/// At the sprite's own size.
ui::Element RewardIcon(const RewardedItem& item);
/// A pill as wide as its text needs.
ui::Element RewardCounter(ui::Wording text);
ui::Element RewardDescription(ui::Wording text);

}  // namespace veltrix::screens
