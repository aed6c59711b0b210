#pragma once

#include <string>

#include "game_data/store/StoreFrontCurrencies.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::screens {

/// The picture of a booster; for any other currency, a coin.
inline std::string PictureOf(game_data::StoreFrontCurrencies currency) {
    using enum game_data::StoreFrontCurrencies;
    switch (currency) {
        case BoosterHint: return kit::art::kHint.picture;
        case BoosterErase: return kit::art::kEraser.picture;
        case BoosterWand: return kit::art::kWand.picture;
        case BoosterGrid: return kit::art::kGrid.picture;
        default: return kit::art::kCoin;
    }
}

}  // namespace veltrix::screens
