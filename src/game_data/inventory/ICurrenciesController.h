#pragma once

#include <vector>

#include "game_data/store/StoreItemContent.h"

namespace veltrix::game_data {

/// The inventory as the store sees it.
class ICurrenciesController {
public:
    virtual ~ICurrenciesController() = default;

    virtual std::vector<StoreItemContent> Currencies() const = 0;

    /// Adds each entry, in order, and announces it.
    virtual void AddCurrencies(const std::vector<StoreItemContent>& contents) = 0;

    /// Raises each count that is below its entry's value to that value.
    virtual void SyncCurrencies(const std::vector<StoreItemContent>& contents) = 0;
};

}  // namespace veltrix::game_data
