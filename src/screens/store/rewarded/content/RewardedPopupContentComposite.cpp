#include "screens/store/rewarded/content/RewardedPopupContentComposite.h"

#include "engine/ui/layout/LinearLayoutGroup.h"

namespace veltrix::screens {

namespace {

constexpr float kInnerOffset = 24;
constexpr float kInnerOffsetBottomContent = 16;

}  // namespace

// The popup names no parts for the block that it makes, and a block given as custom content gets none either: the
// list is made here for both.
void RewardedPopupContentComposite::Setup(const RewardedItem& item, RewardedManager& manager) {
    Setup(item, manager, CreateParts(item));
}

void RewardedPopupContentComposite::Setup(const RewardedItem& item, RewardedManager& manager,
                                          std::vector<Ref<RewardedPopupContentPart>> parts) {
    _parts = std::move(parts);
    for (RewardedPopupContentPart* part : _parts) part->Setup(item, manager);
    RewardedPopupContentBase::Setup(item, manager);
}

std::vector<Ref<RewardedPopupContentPart>> RewardedPopupContentComposite::CreateParts(const RewardedItem& item) {
    std::vector<Ref<RewardedPopupContentPart>> parts;
    if (item.isGraphicPopup) parts.push_back(AddPart<RewardedPopupContentPartSprite>());
    if (item.withDescription || (!item.isGraphicPopup && !item.descriptionLocalizationKey.empty())) {
        parts.push_back(AddPart<RewardedPopupContentPartText>());
    }
    return parts;
}

float RewardedPopupContentComposite::InnerOffset() const {
    return Item().isBottomPopup ? kInnerOffsetBottomContent : kInnerOffset;
}

void RewardedPopupContentComposite::ConfigureUi() {
    for (RewardedPopupContentPart* part : _parts) part->ConfigureUi();
    if (_parts.empty()) return;
    // The block's column stacks the parts from its top across their width, by the offsets that `GetHeight` adds up,
    // and takes that height when the card is laid out. Measured here, before the card has its width, a description
    // that wraps would be given the height of one long line.
    auto& column = *GetNode()->GetComponent<VerticalLayoutGroup>();
    column.SetSpacing(InnerOffset());
    column.SetPadding({0, _parts.front()->GetOffsetTop(), 0, _parts.back()->GetOffsetBottom()});
}

float RewardedPopupContentComposite::GetHeight() const {
    if (_parts.empty()) return 0;
    float height = _parts.front()->GetOffsetTop();
    for (const RewardedPopupContentPart* part : _parts) height += part->GetHeight() + InnerOffset();
    return height - InnerOffset() + _parts.back()->GetOffsetBottom();
}

}  // namespace veltrix::screens
