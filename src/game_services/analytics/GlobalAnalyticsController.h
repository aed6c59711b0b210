#pragma once

#include <string_view>

#include "core/container/IKUnload.h"
#include "engine/base/Ref.h"
#include "game_services/analytics/GlobalAnalyticsDataManager.h"

namespace veltrix::game_services {

class GameModeController;

/// Keeps the parameters that every event carries: games opened, the current game and the current mode.
class GlobalAnalyticsController final : public Object, public core::IKUnload {
public:
    /// The `GameModeController` must be bound.
    explicit GlobalAnalyticsController(GlobalAnalyticsDataManager& dataManager);

    void OnGameStarted(bool isContinue, game_data::GameMode mode);
    void SetGameId(std::string_view gameId);
    static void SetCommonParam(std::string_view name, std::string_view value);

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

private:
    void OnGameModeChanged(game_data::GameMode mode);
    void PublishGamesOpened() const;

    Ref<GameModeController> _gameModeController;
    Ref<GlobalAnalyticsDataManager> _dataManager;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
