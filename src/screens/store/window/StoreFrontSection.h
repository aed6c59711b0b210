#pragma once

#include "screens/store/items/StoreFrontItem.h"
#include "screens/store/window/StoreFrontWindowSettings.h"

namespace veltrix::screens {

/// Shows the items of one placement, and turns a tap on one into its purchase.
class StoreFrontSection final : public Component {
public:
    using Item = game_data::StoreFrontItemData;
    using Views = std::vector<Ref<StoreFrontItem>>;

    /// `itemsContainer` is a row, a column or a grid.
    static ui::Element Template(std::string id, ui::Element itemsContainer);

    /// The placement's id.
    const std::string& Id() const { return _id; }
    /// Once per opening, before the first `UpdateContent`. `placement` is for analytics.
    void Init(StoreFrontController& storeFrontController, localization::ILocalizationController& localizationController,
              game_data::UserProfileManager& userProfileManager, std::string placement);
    /// The views are made anew only when the items have changed. Without items the section hides.
    void UpdateContent(const std::string& titleKey, const std::vector<Item>& items,
                       Callback<const Views&> onItemsCreated = {});
    void UpdatePrices();

    /// Before the purchase starts.
    Event<const StoreFrontItemSettings&> ItemClicked;

private:
    void SetTitle(const std::string& titleKey);
    bool CanReuseViews(const std::vector<Item>& items) const;
    void Rebuild(const std::vector<Item>& items);
    StoreFrontItem* CreateItem(const Item& item);
    StoreFrontItemSettings BuildSettings(const Item& item) const;
    void OnItemClicked(const StoreFrontItemSettings& itemSettings);

    std::string _id;
    Ref<Node> _itemsContainer;
    Ref<Label> _title;
    Ref<StoreFrontController> _storeFrontController;
    Ref<localization::ILocalizationController> _localizationController;
    Ref<game_data::UserProfileManager> _userProfileManager;
    std::string _placement;
    Views _views;
    std::vector<Item> _currentItems;
};

}  // namespace veltrix::screens
