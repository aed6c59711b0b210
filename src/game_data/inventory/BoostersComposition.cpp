/*
 * Decides which boosters belong to a composition and maps a booster to its inventory currency.
 * Filter asks IsAllowed about each entry and drops the refused ones.
 */
#include "game_data/inventory/BoostersComposition.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_data {

bool BoostersComposition::IsAllowed(BoosterType booster, Booster2Type composition) {
    const bool isBasic = booster == BoosterType::Hint || booster == BoosterType::Grid;
    switch (composition) {
        case Booster2Type::Grid: return isBasic;
        case Booster2Type::Magic: return isBasic || booster == BoosterType::MagicStick;
        // Default and Eraser allow every booster, even None.
        default: return true;
    }
}

// Works on its own copy. Hint, Eraser and MagicStick under Magic leave Hint and MagicStick.
std::vector<BoosterType> BoostersComposition::Filter(std::vector<BoosterType> boosters, Booster2Type composition) {
    std::erase_if(boosters, [&](BoosterType booster) { return !IsAllowed(booster, composition); });
    return boosters;
}

StoreFrontCurrencies ToStoreFrontCurrency(BoosterType booster) {
    switch (booster) {
        case BoosterType::Hint: return StoreFrontCurrencies::BoosterHint;
        case BoosterType::Eraser: return StoreFrontCurrencies::BoosterErase;
        case BoosterType::MagicStick: return StoreFrontCurrencies::BoosterWand;
        case BoosterType::Grid: return StoreFrontCurrencies::BoosterGrid;
        // None and numbers outside the enum end here, so callers must sort them out before
        // mapping.
        default: throw std::out_of_range(fmt::format("boosterType: {}", EnumName(booster)));
    }
}

}  // namespace veltrix::game_data
