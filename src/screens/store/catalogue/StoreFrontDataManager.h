#pragma once

#include <memory>

#include "game_data/store/StoreFrontConfig.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::screens {

class StoreFrontDataWrapper;

/// The stored catalogue, which also holds this device's bookkeeping of offers. Every setter saves.
class StoreFrontDataManager {
public:
    explicit StoreFrontDataManager(storage::LocalStorage& localStorage);
    ~StoreFrontDataManager();

    const game_data::StoreFrontConfig& GetData() const;
    /// Takes the catalogue, and keeps the bookkeeping.
    void SetData(const game_data::StoreFrontConfig& received);
    void SetFirstOpenTime(int64_t ticks);
    void SetLastOfferPurchase(int64_t ticks, int32_t cooldownMinutes);
    void SetRotationCycleStartDayIndex(int32_t day);

private:
    std::unique_ptr<StoreFrontDataWrapper> _wrapper;
};

}  // namespace veltrix::screens
