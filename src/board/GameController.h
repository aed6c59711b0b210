#pragma once

#include "board/GameBoard.h"
#include "board/boosters/BoostersController.h"
#include "board/controller/AutoResolveChain.h"
#include "core/container/IKUnload.h"
#include "game_data/IGameData.h"

namespace veltrix::game_data {
class GameTimeDataManager;
}
namespace veltrix::game_services {
class CurrencyAnalyticsController;
class GameModeController;
class HapticController;
class IAchievementsWrapper;
}  // namespace veltrix::game_services
namespace veltrix::ui {
class WindowsManager;
}

namespace veltrix::board {

/// Runs one level around the board: starts or resumes its save, counts lives or moves, decides win and loss, and
/// serves the booster buttons. It finds the game window through the bound `IGameWindowHost`.
class GameController final : public Object, public core::IKUnload {
public:
    static constexpr std::string_view kTag = "[game]";
    static constexpr uint8_t kLivesCount = 3;
    static constexpr float kLastHeartAnimationDelay = 0.3f;

    GameController(game_services::GameModeController& gameModeController, BoostersController& boostersController,
                   game_data::GameSaveDataManager& gameSave, game_data::GameTimeDataManager& timeSave,
                   ui::WindowsManager& windowsManager, game_services::CurrencyAnalyticsController& currencyAnalytics,
                   game_services::HapticController& haptic, game_services::IAchievementsWrapper& achievementsWrapper);
    ~GameController() override;

    /// The level's model or the availability of a booster has changed.
    Event<> ModelChanged;
    /// Automatic release has taken over the camera and the back key, or given them back.
    Event<bool> AutoplayCameraInputLocked;

    /// Builds the level on the board, and follows it from then on.
    void InitializeView(GameBoard& board);
    /// Null before `InitializeView`.
    GameBoard* Board() const { return _board; }
    Node* BoardRect() const { return _board->BoardRect(); }
    Camera* BoardRenderCamera() const { return _board->RenderCamera(); }
    const std::shared_ptr<levels::LevelData>& CurrentLevelModel() const { return _currentModel; }
    /// Also after a win, when the save is gone.
    int LivesRemaining() const;
    /// 0 on a level played with lives.
    int MovesLevelStartCount() const { return _movesLevelStartCount; }
    void SetMovesLevelStartCount(int count) { _movesLevelStartCount = count; }

    /// Goes on with a failed level, once a second chance has added lives or moves.
    void ContinueAfterFail();
    void LockInput() { SetInputEnabled(false); }
    void UnlockInput() { SetInputEnabled(true); }
    bool IsAutoResolveInProgress() const { return _autoResolve.IsInProgress(); }

    // Boosters

    void RefreshBoosterAvailability() { ModelChanged.Raise(); }
    /// The same set each time, refilled: valid until the next call.
    const std::set<int>& HintedArrowsIndices() const;
    bool IsHintAvailable() const;
    /// False, and nothing is counted, when there is nothing to hint.
    bool ShowHint();
    void SwitchGrid(bool isOn);
    void SwitchEraser(bool isOn) { _board->SetEraserEnabled(isOn, false); }
    /// Deactivates the eraser once the arrow is gone.
    void StartEraseProcess(const board_view::ArrowController& arrow);
    bool IsMagicStickAvailable() const;
    /// Also chooses the arrows for `ActivateMagicStickBooster`.
    bool CanActivateMagicStickBooster();
    /// After the wand's animation: switches input on, releases the arrows and deactivates the magic stick.
    void ActivateMagicStickBooster();
    void AnimateToCenterAndZoomOut(Action onComplete) { _board->AnimateToCenterAndZoomOut(std::move(onComplete)); }

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

private:
    friend class AutoResolveChain;

    void ResumeLevel();
    void StartLevel();
    /// Switches the new level's save to moves when the game mode plays it with them.
    void TryStartMovesLevel();
    /// Moves added by second chances may take the count above the one the level started with.
    void RestoreMovesLevelStartCount();
    /// Null without a model, and for an index beyond it.
    levels::ArrowData* FindRecord(int index) const;
    /// Neither won nor lost, nor about to be lost.
    bool IsPlaying() const;
    void SetInputEnabled(bool isEnabled);

    void OnArrowTapped(int index);
    void OnArrowMoveWrong(int index, bool wasAlreadyMistaken);
    void OnArrowMistakeReported(const levels::ArrowMistakeReport& report);
    void OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs& args);
    void OnGroupReleased();
    void OnArrowStopped();
    void OnLockedZoneUnlocked(int zoneIndex);
    void OnZoomFinished();
    void OnBoosterComplete(game_data::BoosterType booster);
    void AfterMove();

    void CheckLevelFailed();
    void Lose();
    void HandleLevelCompletion();
    Routine OpenWinScreenAfterHide();

    Ref<game_services::GameModeController> _gameModeController;
    Ref<BoostersController> _boostersController;
    Ref<game_data::GameSaveDataManager> _gameSave;
    Ref<game_data::GameTimeDataManager> _timeSave;
    Ref<ui::WindowsManager> _windowsManager;
    Ref<game_services::CurrencyAnalyticsController> _currencyAnalytics;
    Ref<game_services::HapticController> _haptic;
    Ref<game_services::IAchievementsWrapper> _achievementsWrapper;
    std::shared_ptr<game_data::IGameData> _gameData;
    std::shared_ptr<levels::LevelData> _currentModel;
    mutable std::set<int> _skipIndicesCache;
    Ref<GameBoard> _board;
    AutoResolveChain _autoResolve{*this};
    /// From the counting of a mistake until its report arrives.
    std::optional<int> _newMistakeArrowIndex;
    std::optional<int> _livesAtWin;
    int _movesLevelStartCount = 0;
    bool _isFromSave = false;
    bool _isLevelFailed = false;
    bool _isUnloaded = false;
};

}  // namespace veltrix::board
