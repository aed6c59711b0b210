/*
 * Declares the play-time clock of a level. Frame updates add whole seconds to the time data, and a
 * loss of focus or an unload saves them.
 */
#pragma once

#include "core/container/IKUnload.h"
#include "core/runtime/KUpdater.h"

namespace veltrix::game_data {
class GameSaveDataManager;
class GameTimeDataManager;
}  // namespace veltrix::game_data

namespace veltrix::platform {
class IQuilAppController;
}

namespace veltrix::game_services {

/// Counts the seconds that the player spends in the level with the game in focus.
class GameAnalyticsTimeController final : public Object, public core::IKUpdate, public core::IKUnload {
public:
    GameAnalyticsTimeController(const game_data::GameSaveDataManager& saveManager,
                                game_data::GameTimeDataManager& timeDataManager,
                                platform::IQuilAppController& appController);

    void KUpdate() override;
    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

private:
    // On losing focus it first counts the seconds still due, then saves; on regaining it, restarts
    // from now, so the time away is left out.
    void OnFocusChanged(bool hasFocus);

    Ref<game_data::GameTimeDataManager> _timeDataManager;
    Ref<platform::IQuilAppController> _appController;
    // Moves on by whole seconds only, so fractions carry over: from 10.0 to 12.7 adds 2 and leaves
    // 12.0.
    double _lastTime;
    bool _isFocused = true;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
