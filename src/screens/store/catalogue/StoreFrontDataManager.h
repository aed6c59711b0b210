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
    /// Writes the stored copy in the background.
    void SaveData();
    /// Takes the catalogue, and keeps the bookkeeping.
    void SetData(const game_data::StoreFrontConfig& received);

    int64_t GetFirstOpenTime() const { return GetData().firstOpenTime; }
    int64_t GetLastOfferPurchaseTime() const { return GetData().lastOfferPurchaseTime; }
    int32_t GetCurrentOfferCooldown() const { return GetData().currentOfferCooldown; }
    int32_t GetRotationCycleStartDayIndex() const { return GetData().rotationCycleStartDayIndex; }
    void SetFirstOpenTime(int64_t ticks);
    /// The purchase time and its cooldown in one write: set one at a time, a kill between the two saves would keep
    /// one offer's time with another's cooldown.
    void SetLastOfferPurchase(int64_t ticks, int32_t cooldownMinutes);
    void SetRotationCycleStartDayIndex(int32_t day);

private:
    std::unique_ptr<StoreFrontDataWrapper> _wrapper;
};

}  // namespace veltrix::screens
