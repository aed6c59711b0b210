/*
 * Reads the store's art settings from a bundle and keeps the built-in table of currency pictures.
 * The two loaders turn JSON assets into plain values that no longer need the bundle. Absent
 * assets, names and pairs come back as an empty or null result, which leaves the fallback to the
 * caller.
 */
#include "screens/store/resources/StoreFrontAssets.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ui/kit/builders/Art.h"

namespace veltrix::screens {

StoreFrontResourceMapper StoreFrontResourceMapper::Load(const Bundle& bundle) {
    StoreFrontResourceMapper mapper;
    const std::shared_ptr<Json> settings = bundle.LoadSettings(kAssetName);
    if (!settings) return mapper;
    // An asset without the list gives an empty mapper, but a field of the wrong type makes the
    // JSON library throw.
    for (const Json& entry : settings->value("mappings", Json::array())) {
        const std::string id = entry.value("id", "");
        // Entries without an id are skipped. Of entries with the same id the first one stays, as
        // `emplace` does not overwrite.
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
    // An empty name counts as no mapping for that device, and the other device's name is not
    // tried. An entry with only a phone name gives nothing on a tablet.
    return name.empty() ? std::nullopt : std::optional(name);
}

std::optional<StoreFrontItemColorSettings> StoreFrontItemColorSettings::Load(const Bundle& bundle,
                                                                             const std::string& name) {
    const std::shared_ptr<Json> settings = bundle.LoadSettings(name);
    if (!settings) return std::nullopt;
    // Text that does not parse as a colour becomes white for that colour alone, so one bad value
    // does not lose the other.
    const auto read = [&](const char* key) { return Color::Parse(settings->value(key, "")).value_or(Color::White()); };
    return StoreFrontItemColorSettings{read("color1"), read("color2")};
}

const char* StoreFrontCurrencyIcons::GetIcon(game_data::StoreFrontCurrencies currency) const {
    const auto found = std::ranges::find(icons, currency, &CurrencyIcon::type);
    return found == icons.end() ? nullptr : found->icon;
}

const StoreFrontCurrencyIcons& StoreFrontCurrencyIcons::BuiltIn() {
    using enum game_data::StoreFrontCurrencies;
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A currency added to the enum needs a pair here, or `GetIcon` returns null for it.
    static const StoreFrontCurrencyIcons kIcons{{{Coins, kit::art::kCoin},
                                                 {BoosterHint, kit::art::kHint.picture},
                                                 {BoosterErase, kit::art::kEraser.picture},
                                                 {BoosterWand, kit::art::kWand.picture},
                                                 {BoosterGrid, kit::art::kGrid.picture},
                                                 {NoAdsMinutes, kit::art::kNoAds}}};
    return kIcons;
}

}  // namespace veltrix::screens
