#pragma once

#include "engine/ui/Ui.h"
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

    void Setup(RewardedManager& manager) {
        _rewardedManager = manager;
        ConfigureUi();
    }

protected:
    virtual void ConfigureUi() = 0;

    const RewardedItem& Item() const { return _rewardedManager->Item(); }
    void Fill(const ui::Element& content) { content.Build(GetNode()); }

    Ref<RewardedManager> _rewardedManager;
};

}  // namespace veltrix::screens
