#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "game_data/GameMode.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::game_services {

class GlobalAnalyticsDataWrapper;

/// Keeps the number of games that the player has opened.
class GlobalAnalyticsDataManager final : public Object {
public:
    explicit GlobalAnalyticsDataManager(storage::LocalStorage& localStorage);
    ~GlobalAnalyticsDataManager() override;

    uint32_t GameNumOpenGlobal() const;
    /// Tells whether games of this mode count.
    bool Increment(game_data::GameMode mode);

private:
    std::unique_ptr<GlobalAnalyticsDataWrapper> _wrapper;
};

}  // namespace veltrix::game_services
