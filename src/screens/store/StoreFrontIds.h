/*
 * Holds the ids by which code picks out particular catalogue items and placements, so each string
 * has to match the catalogue's exactly.
 */
#pragma once

#include <string_view>

/// The parts of the catalogue that the game knows by name.
namespace veltrix::screens::store_ids {

inline constexpr char kLogTag[] = "[StoreFront]";

inline constexpr char kStarterPack[] = "skeinway_storefront_starterpack";
inline constexpr char kSpecialOffer[] = "skeinway_storefront_specialoffer";
inline constexpr char kMasterOffer[] = "skeinway_storefront_masteroffer";
inline constexpr char kSuperOffer[] = "skeinway_storefront_superoffer";
inline constexpr char kRemoveAds[] = "skeinway_storefront_remove_ads";

inline constexpr char kOffersPlacement[] = "offers";
inline constexpr char kBundlesPlacement[] = "bundles";

// Compares text, not pointers. Buying one of these four starts the offer cooldown; the remove-ads
// item is left out and starts none.
constexpr bool IsRotationOffer(std::string_view itemId) {
    return itemId == kStarterPack || itemId == kSpecialOffer || itemId == kMasterOffer || itemId == kSuperOffer;
}

}  // namespace veltrix::screens::store_ids
