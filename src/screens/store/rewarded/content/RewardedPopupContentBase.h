#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layout.h"
#include "screens/store/rewarded/RewardedManager.h"

namespace veltrix::screens {

/// What the rewarded popup shows between its title and its buttons. The card takes the height that it asks for.
class RewardedPopupContentBase : public Component {
public:
    /// For a block that is an empty column until `ConfigureUi` fills it.
    template <class Block>
    static ui::Element EmptyTemplate() {
        return ui::View<Block>([](Block&) { return ui::Column(); });
    }

    /// Keeps the item and the manager, then fills the block.
    virtual void Setup(const RewardedItem& item, RewardedManager& manager) {
        _item = item;
        _rewardedManager = manager;
        ConfigureUi();
    }
    /// What the block asks of the card once it is filled: the height that its layout measures.
    virtual float GetHeight() const { return Layout::PreferredHeight(*GetNode()); }
    /// The width follows the parent's anchors.
    void SetRtHeight(float height) { GetNode()->SetSizeDelta({0, height}); }

protected:
    virtual void ConfigureUi() = 0;

    const RewardedItem& Item() const { return _item; }
    void Fill(const ui::Element& content) { content.Build(GetNode()); }

    RewardedItem _item;
    Ref<RewardedManager> _rewardedManager;
};

}  // namespace veltrix::screens
