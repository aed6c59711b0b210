#pragma once

#include "core/container/IKUnload.h"
#include "engine/base/Ref.h"
#include "game_services/analytics/AttemptContext.h"
#include "levels/model/ArrowMoveEvents.h"

namespace veltrix::game_services {

class GameModeController;
class ScreenTracker;

/// Reports the attempt that the Game scene plays.
class GameAnalyticsController final : public Object, public core::IKUnload {
public:
    /// Sends "g_game_continue" for a saved attempt, else "g_game_start".
    GameAnalyticsController(game_data::GameSaveDataManager& saveManager, ScreenTracker& screenTracker,
                            GameModeController& gameModeController, game_data::GameProfileManager& gameProfileManager,
                            game_data::GameTimeDataManager& timeManager);

    /// The screen from which the level was started.
    std::optional<std::string> Placement() const;
    AttemptContext Current() const;

    void SendQuit() const;
    void SendFinish() const;
    /// Out of lives or moves; a second chance may follow.
    void SendLose() const;
    /// The final loss, which is known only when the level is next started.
    static void SendGameLose(const game_data::IGameData& gameData, const game_data::GameSaveDataManager& save,
                             const game_data::GameTimeDataManager& time, const game_data::GameProfileManager& profile);
    void SendContentFinish() const;

    void SendMatchFailed(const levels::ArrowMistakeReport& report) const;
    /// A locked zone has opened.
    void SendGroupFinished(int zoneIndex) const;

    void SendTutorialDisplay(std::string_view screen) const;
    void SendTutorialAction(std::string_view screen, std::string_view action) const;
    void SendTutorialFinish() const;
    void SendEmojiShow(std::string_view contentId, std::string_view emoji) const;

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override { _isUnloaded = true; }

private:
    void SendStart() const;
    void SendContinue() const;

    Ref<game_data::GameSaveDataManager> _saveManager;
    Ref<ScreenTracker> _screenTracker;
    Ref<GameModeController> _gameModeController;
    Ref<game_data::GameProfileManager> _gameProfileManager;
    Ref<game_data::GameTimeDataManager> _timeManager;
    Ref<game_data::ConfigGroups> _configGroups;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
