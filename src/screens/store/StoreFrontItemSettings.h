#pragma once

#include <map>
#include <memory>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "game_data/store/StoreFrontItemData.h"

namespace veltrix::engine {
class Sprite;
}

namespace veltrix::game_data {
class UserProfileManager;
}

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::screens {

class StoreFrontController;

enum class StoreFrontImageType : int32_t { Icon, Background };
enum class TextLabelType : int32_t { Title, Discount, Value, Info };

/// Localized, and not yet shaped.
using StoreFrontTexts = std::map<TextLabelType, std::string>;

/// An amount of one currency, as a number and in words.
struct StoreFrontItemCurrencySettings {
    int32_t value = 0;
    StoreFrontTexts textElements;
};

/// A catalogue item as it is shown and as it is granted. `{item}` alone is enough to buy it.
struct StoreFrontItemSettings {
    game_data::StoreFrontItemData itemData;
    std::map<StoreFrontImageType, std::shared_ptr<Sprite>> images;
    StoreFrontTexts textElements;
    /// In the order of the item's content.
    OrderedMap<game_data::StoreFrontCurrencies, StoreFrontItemCurrencySettings> currencies;
    Ref<StoreFrontController> storeFrontController;
    /// In UTC; the zero date when the item has no countdown.
    DateTime endTime;

    /// With the item's texts in `localization`'s language, and its art from the loaded bundle, whose names end in
    /// `artSuffix`; the icon tells of ad-free time while `profile` still sees ads.
    static StoreFrontItemSettings ForDisplay(StoreFrontController& storeFront,
                                             const localization::ILocalizationController& localization,
                                             const game_data::UserProfileManager& profile,
                                             const game_data::StoreFrontItemData& item,
                                             const std::string& artSuffix = {});

    /// Empty while the platform store has given none, and for an item that costs no money.
    std::string GetPrice() const;
};

}  // namespace veltrix::screens
