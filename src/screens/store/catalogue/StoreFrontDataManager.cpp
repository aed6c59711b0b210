/*
 * Keeps the catalogue and the offer bookkeeping in one stored object. Reads and changes both go
 * through the wrapper's data, and each setter changes that object in place before it starts a
 * background write, so GetData shows the new values at once.
 */
#include "screens/store/catalogue/StoreFrontDataManager.h"

#include "core/app/ApplicationUtils.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::screens {

using game_data::StoreFrontConfig;

/// The base's create and read checks serve: a new `StoreFrontConfig` has empty lists and start day -1, and a list read
/// back is empty rather than missing.
class StoreFrontDataWrapper final : public storage::LazyDataWrapper<StoreFrontConfig> {};

StoreFrontDataManager::StoreFrontDataManager(storage::LocalStorage& localStorage)
    : _wrapper(localStorage.CreateDataWrapper<StoreFrontDataWrapper>(core::ApplicationUtils::SaveDirectory(),
                                                                     "StoreFrontConfig")) {}

// Defined here because the header only declares the wrapper type, and unique_ptr needs the
// complete type to delete it.
StoreFrontDataManager::~StoreFrontDataManager() = default;

const StoreFrontConfig& StoreFrontDataManager::GetData() const {
    return _wrapper->Data();
}

void StoreFrontDataManager::SaveData() {
    _wrapper->WriteAsync();
}

void StoreFrontDataManager::SetData(const StoreFrontConfig& received) {
    StoreFrontConfig& stored = _wrapper->Data();
    // Copied field by field: assigning the whole object would overwrite the last purchase time,
    // the cooldown and the rotation start day with the received ones.
    stored.version = received.version;
    stored.kgasIdPrefix = received.kgasIdPrefix;
    stored.storePlacements = received.storePlacements;
    stored.storeItems = received.storeItems;
    // Zero counts as not set. A stored 500 survives a received 900, while a stored 0 becomes 900.
    if (stored.firstOpenTime == 0) stored.firstOpenTime = received.firstOpenTime;
    SaveData();
}

void StoreFrontDataManager::SetFirstOpenTime(int64_t ticks) {
    _wrapper->Data().firstOpenTime = ticks;
    SaveData();
}

void StoreFrontDataManager::SetLastOfferPurchase(int64_t ticks, int32_t cooldownMinutes) {
    _wrapper->Data().lastOfferPurchaseTime = ticks;
    _wrapper->Data().currentOfferCooldown = cooldownMinutes;
    SaveData();
}

void StoreFrontDataManager::SetRotationCycleStartDayIndex(int32_t day) {
    _wrapper->Data().rotationCycleStartDayIndex = day;
    SaveData();
}

}  // namespace veltrix::screens
