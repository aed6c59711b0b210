#pragma once

#include <map>
#include <optional>
#include <string>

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

/// The built-in picture of each currency.
struct StoreFrontCurrencyIcons {
    /// Null for a currency that the game does not know.
    static const char* GetIcon(game_data::StoreFrontCurrencies currency);
};

}  // namespace veltrix::screens
