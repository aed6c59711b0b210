#include "screens/store/rewarded/content/RewardedPopupContentComposite.h"

namespace veltrix::screens {

namespace {

constexpr float kInnerOffset = 24;
constexpr float kInnerOffsetBottomContent = 16;

}  // namespace

std::vector<RewardedPopupContentPart> RewardedPopupContentComposite::CreateParts() const {
    const RewardedItem& item = Item();
    std::vector<RewardedPopupContentPart> parts;
    if (item.isGraphicPopup) parts.push_back(RewardedPopupContentPartSprite(*_rewardedManager));
    if (item.withDescription || (!item.isGraphicPopup && !item.descriptionLocalizationKey.empty())) {
        parts.push_back(RewardedPopupContentPartText(item));
    }
    return parts;
}

void RewardedPopupContentComposite::ConfigureUi() {
    const std::vector<RewardedPopupContentPart> parts = CreateParts();
    if (parts.empty()) return;
    Fill(ui::Column({.spacing = Item().isBottomPopup ? kInnerOffsetBottomContent : kInnerOffset,
                     .padding = {0, parts.front().offsetTop, 0, parts.back().offsetBottom}},
                    ui::Each(parts, [](const RewardedPopupContentPart& part) { return part.element; })));
}

}  // namespace veltrix::screens
