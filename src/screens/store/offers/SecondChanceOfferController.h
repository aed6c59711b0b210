#pragma once

#include <optional>

#include "engine/ui/Ui.h"
#include "screens/store/StoreFrontItemSettings.h"

namespace veltrix::screens {

class StoreFrontSection;

/// The store's offer under a popup that is about to end a level.
class SecondChanceOfferController final : public Component {
public:
    /// Fills its parent, which should be some 327 by 170. It shows nothing until `LoadOffer` has found the offer.
    static ui::Element Template();

    void SetAnalyticsScreen(std::string screen) { _analyticsScreen = std::move(screen); }
    /// For each showing of the popup.
    void LoadOffer();
    const std::optional<game_data::StoreFrontItemData>& LoadedItem() const { return _loadedItem; }
    /// Reports what the player chose instead of the offer, such as "close".
    void SendAction(std::string_view action) const;

    Event<const StoreFrontItemSettings&> OnSecondChancePurchased;
    /// The offer has been laid out, with this title, which the popup may reword.
    Event<Label&> TitleShown;
    /// Before the purchase starts.
    Event<const StoreFrontItemSettings&> OfferClicked;

private:
    void OnEnable() override;
    void OnDisable() override;
    StoreFrontController* StoreFront();
    void ShowLoadedItem();
    void OnItemClicked(const StoreFrontItemSettings& itemSettings);
    void OnPurchaseComplete(const StoreFrontItemSettings& itemSettings, const std::string& placement);

    Ref<StoreFrontSection> _storeFrontSection;
    Ref<StoreFrontController> _storeFrontController;
    std::string _analyticsScreen = "get_more_lives_popup";
    std::optional<game_data::StoreFrontItemData> _loadedItem;
};

}  // namespace veltrix::screens
