#pragma once

#include "screens/store/rewarded/content/RewardedPopupContentBase.h"
#include "screens/store/rewarded/content/RewardedPopupContentPart.h"

namespace veltrix::screens {

/// The standard content of an offer: the picture over the description, as far as the reward has them.
class RewardedPopupContentComposite : public RewardedPopupContentBase {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentComposite>(); }

protected:
    virtual std::vector<RewardedPopupContentPart> CreateParts() const;
    void ConfigureUi() override;
};

/// Only the picture, whatever the reward says of a description.
class RewardedContentCompositeColored final : public RewardedPopupContentComposite {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedContentCompositeColored>(); }

private:
    std::vector<RewardedPopupContentPart> CreateParts() const override {
        return {RewardedPopupContentPartSprite(*_rewardedManager)};
    }
};

}  // namespace veltrix::screens
