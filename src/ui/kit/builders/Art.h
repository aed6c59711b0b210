#pragma once

#include <algorithm>
#include <string>

// The pictures that many screens share, for `ui::Picture`.
namespace veltrix::kit::art {

inline constexpr const char* kCoin = "common/coin";
inline constexpr const char* kHeart = "common/heart";
/// White, to be tinted.
inline constexpr const char* kHeartShape = "common/heart_shape";
inline constexpr const char* kGift = "common/gift";
inline constexpr const char* kChest = "common/chest";
inline constexpr const char* kChestOpen = "common/chest_open";
inline constexpr const char* kNoAds = "common/no_ads";
inline constexpr const char* kVideo = "common/video";

inline constexpr int kCoinPileCount = 6;

/// From 1, a single coin, to `kCoinPileCount`. All are 96 by 80.
inline std::string CoinPile(int size) {
    return "common/coins_" + std::to_string(std::clamp(size, 1, kCoinPileCount));
}

/// A booster as a picture in full colour, and as an icon of the icon font.
struct Booster {
    const char* picture;
    const char* icon;
};

inline constexpr Booster kHint{"common/booster_hint", "lightbulb"};
inline constexpr Booster kEraser{"common/booster_eraser", "cleaning_services"};
inline constexpr Booster kWand{"common/booster_wand", "auto_fix_high"};
inline constexpr Booster kGrid{"common/booster_grid", "grid_on"};

}  // namespace veltrix::kit::art
