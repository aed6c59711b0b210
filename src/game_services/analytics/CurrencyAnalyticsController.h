/*
 * Declares the reporter of booster and coin events, which also serves as the inventory's listener
 * for coin income. Income that arrives through the interface and direct calls end in the same
 * method, so both produce the same event.
 */
#pragma once

#include "engine/base/Ref.h"
#include "game_data/inventory/ICurrencyIncomeAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::game_data {
class ConfigGroups;
class GameProfileManager;
}  // namespace veltrix::game_data

namespace veltrix::game_services {

class GameModeController;

/// Reports boosters and coins. The hint events serve every booster; `type` tells which.
class CurrencyAnalyticsController final : public Object, public game_data::ICurrencyIncomeAnalytics {
public:
    CurrencyAnalyticsController(GameModeController& gameModeController,
                                game_data::GameProfileManager& gameProfileManager);

    void SendHintNeeded(std::string_view type, int32_t hintCount, std::string_view source) const;
    void SendHintAdd(std::string_view type, int32_t hintCount, std::string_view source) const;
    void SendHintUse(std::string_view type) const;
    // The item name is optional; callers that know only the type and the amount leave it out.
    void SendGotGameCurrency(std::string_view type, int32_t coinsGot, platform::OptionalText itemName = {}) const;
    void SendSpentGameCurrency(std::string_view type, int32_t coinsSpent) const;

    // The interface gives no item name, so income reported this way relies on the empty default.
    void OnCoinsReceived(const std::string& type, int32_t amount) override { SendGotGameCurrency(type, amount); }

private:
    // Starts an event with the shared parameters; nothing is sent until the caller does so.
    platform::TolvaneAnalytics& CreateEvent(std::string_view eventId, std::string_view type) const;

    Ref<GameModeController> _gameModeController;
    Ref<game_data::GameProfileManager> _gameProfileManager;
    Ref<game_data::ConfigGroups> _configGroups;
};

}  // namespace veltrix::game_services
