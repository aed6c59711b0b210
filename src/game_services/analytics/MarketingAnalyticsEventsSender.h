/*
 * Declares a listener that lives on the profile manager's change event: it subscribes on
 * construction and unsubscribes on unload.
 */
#pragma once

#include "core/container/IKUnload.h"
#include "engine/base/Ref.h"

namespace veltrix::game_data {
class GameProfileManager;
}

namespace veltrix::game_services {

/// Sends milestone events as the total of completed levels grows.
class MarketingAnalyticsEventsSender final : public Object, public core::IKUnload {
public:
    explicit MarketingAnalyticsEventsSender(game_data::GameProfileManager& gameProfileManager);

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

private:
    // Judges only the total it is given, so a milestone that a jump skips, say 10 when going from
    // 9 to 11, sends nothing.
    void OnLevelsCompletedCountChanged(uint32_t total);

    Ref<game_data::GameProfileManager> _gameProfileManager;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
