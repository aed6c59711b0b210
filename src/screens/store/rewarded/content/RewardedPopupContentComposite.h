#pragma once

#include "screens/store/rewarded/content/RewardedPopupContentBase.h"
#include "screens/store/rewarded/content/RewardedPopupContentPart.h"

namespace veltrix::screens {

/// The standard content of an offer: the picture over the description, as far as the reward has them.
class RewardedPopupContentComposite : public RewardedPopupContentBase {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentComposite>(); }

    /// With the parts that `CreateParts` puts in the block.
    void Setup(const RewardedItem& item, RewardedManager& manager) override;
    /// Parts already in the block: sets each up, then the block.
    void Setup(const RewardedItem& item, RewardedManager& manager, std::vector<Ref<RewardedPopupContentPart>> parts);
    /// The first part's top offset, each part followed by the inner offset, the last one by its bottom offset.
    float GetHeight() const override;

protected:
    /// The popup's list: the picture for a graphic popup, then the description where the reward gives one.
    virtual std::vector<Ref<RewardedPopupContentPart>> CreateParts(const RewardedItem& item);
    /// Configures every part again and stacks them.
    void ConfigureUi() override;

    template <class Part>
    Ref<RewardedPopupContentPart> AddPart() {
        return Ref<RewardedPopupContentPart>(ui::Build<Part>(GetNode(), Part::Template()));
    }

private:
    float InnerOffset() const;

    std::vector<Ref<RewardedPopupContentPart>> _parts;
};

/// Only the picture, whatever the reward says of a description.
class RewardedContentCompositeColored final : public RewardedPopupContentComposite {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedContentCompositeColored>(); }

private:
    std::vector<Ref<RewardedPopupContentPart>> CreateParts(const RewardedItem&) override {
        return {AddPart<RewardedPopupContentPartSprite>()};
    }
};

}  // namespace veltrix::screens
