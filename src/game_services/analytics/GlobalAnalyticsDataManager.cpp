/*
 * Keeps one stored counter of opened games and decides which modes add to it. The data sits behind
 * a wrapper created from local storage; reads go straight to it, and each counted game changes it
 * in memory and then requests a write.
 */
#include "game_services/analytics/GlobalAnalyticsDataManager.h"

#include "core/app/ApplicationUtils.h"
#include "game_data/serialization/GlobalAnalyticsData.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::game_services {

class GlobalAnalyticsDataWrapper final : public storage::LazyDataWrapper<game_data::GlobalAnalyticsData> {
public:
    using LazyDataWrapper::LazyDataWrapper;
};

GlobalAnalyticsDataManager::GlobalAnalyticsDataManager(storage::LocalStorage& localStorage)
    : _wrapper(localStorage.CreateDataWrapper<GlobalAnalyticsDataWrapper>(core::ApplicationUtils::SaveDirectory(),
                                                                          "GlobalAnalyticsData")) {}

// Defined here because the header only forward-declares the wrapper, and unique_ptr needs the
// complete type to delete it.
GlobalAnalyticsDataManager::~GlobalAnalyticsDataManager() = default;

uint32_t GlobalAnalyticsDataManager::GameNumOpenGlobal() const {
    return _wrapper->Data().gameNumOpenGlobal;
}

bool GlobalAnalyticsDataManager::Increment(game_data::GameMode mode) {
    using enum game_data::GameMode;
    const bool counts = mode == Default || mode == DailyChallenge || mode == CorePreparation || mode == CorePostcards ||
                        mode == CoreMapsSimple;
    // Other modes leave both the counter and the stored data untouched, and the caller learns from
    // false that there is nothing to publish.
    if (!counts) return false;
    ++_wrapper->Data().gameNumOpenGlobal;
    _wrapper->WriteAsync();
    return true;
}

}  // namespace veltrix::game_services
