#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/Color.h"
#include "game_data/store/StoreFrontCurrencies.h"

namespace veltrix::screens {

/// Leads from the names that the catalogue uses to the bundle's assets, which may differ by device.
class StoreFrontResourceMapper {
public:
    static constexpr const char* kAssetName = "StoreFrontResourceMapper";

    /// Empty when the bundle has none. Throws for one that is malformed.
    static StoreFrontResourceMapper Load(const Bundle& bundle);

    std::optional<std::string> TryGetMappedName(const std::string& resourceId, bool isTablet) const;

private:
    struct ResourceMapping {
        std::string phoneResourceName;
        std::string tabletResourceName;
    };

    std::map<std::string, ResourceMapping> _mappings;
};

/// The gradient behind a full-screen offer, from top to bottom.
struct StoreFrontItemColorSettings {
    Color color1;
    Color color2;

    static std::optional<StoreFrontItemColorSettings> Load(const Bundle& bundle, const std::string& name);
};

/// The picture of each currency, as the store's settings pair them.
struct StoreFrontCurrencyIcons {
    struct CurrencyIcon {
        game_data::StoreFrontCurrencies type{};
        /// A built-in picture's name.
        const char* icon = nullptr;
    };

    std::vector<CurrencyIcon> icons;

    /// The icon of the first pair of that type; null when there is none.
    const char* GetIcon(game_data::StoreFrontCurrencies currency) const;

    /// The game's own pairs, one for each currency.
    static const StoreFrontCurrencyIcons& BuiltIn();
};

}  // namespace veltrix::screens
