#include "screens/store/resources/StoreFrontAssets.h"

#include <nlohmann/json.hpp>

#include "ui/kit/builders/Art.h"

namespace veltrix::screens {

StoreFrontResourceMapper StoreFrontResourceMapper::Load(const Bundle& bundle) {
    StoreFrontResourceMapper mapper;
    const std::shared_ptr<Json> settings = bundle.LoadSettings(kAssetName);
    if (!settings) return mapper;
    for (const Json& entry : settings->value("mappings", Json::array())) {
        const std::string id = entry.value("id", "");
        if (!id.empty())
            mapper._mappings.emplace(id, ResourceMapping{entry.value("phone", ""), entry.value("tablet", "")});
    }
    return mapper;
}

std::optional<std::string> StoreFrontResourceMapper::TryGetMappedName(const std::string& resourceId,
                                                                      bool isTablet) const {
    const auto found = _mappings.find(resourceId);
    if (found == _mappings.end()) return std::nullopt;
    const std::string& name = isTablet ? found->second.tabletResourceName : found->second.phoneResourceName;
    return name.empty() ? std::nullopt : std::optional(name);
}

std::optional<StoreFrontItemColorSettings> StoreFrontItemColorSettings::Load(const Bundle& bundle,
                                                                             const std::string& name) {
    const std::shared_ptr<Json> settings = bundle.LoadSettings(name);
    if (!settings) return std::nullopt;
    const auto read = [&](const char* key) { return Color::Parse(settings->value(key, "")).value_or(Color::White()); };
    return StoreFrontItemColorSettings{read("color1"), read("color2")};
}

const char* StoreFrontCurrencyIcons::GetIcon(game_data::StoreFrontCurrencies currency) {
    using enum game_data::StoreFrontCurrencies;
    switch (currency) {
        case Coins: return kit::art::kCoin;
        case BoosterHint: return kit::art::kHint.picture;
        case BoosterErase: return kit::art::kEraser.picture;
        case BoosterWand: return kit::art::kWand.picture;
        case BoosterGrid: return kit::art::kGrid.picture;
        case NoAdsMinutes: return kit::art::kNoAds;
    }
    return nullptr;
}

}  // namespace veltrix::screens
