#pragma once

#include <functional>
#include <set>

#include "board/setup/BoardStage.h"
#include "board_view/arrows/ArrowController.h"
#include "levels/model/ArrowMoveEvents.h"
#include "levels/model/LevelData.h"

namespace veltrix::game_data {
class GameSaveDataManager;
}
namespace veltrix::levels {
class BoardState;
}

namespace veltrix::board {

struct BoardLevel;

/// The board of the game screen: it shows a level, plays the taps on it and reports what comes of them.
/// `GameBoardTemplate` builds one. Arrows go by their index in the level. Until a level is set, an operation on one
/// throws. See docs/board.md.
class GameBoard final : public Component {
public:
    using ArrowController = board_view::ArrowController;

    explicit GameBoard(BoardStage stage);
    ~GameBoard() override;

    /// The player tapped this unsolved arrow, whatever comes of it.
    Event<int> ArrowTapped;
    /// The arrow, and whether it was mistaken already.
    Event<int, bool> ArrowMoveWrong;
    Event<const levels::ArrowMistakeReport&> ArrowMistakeReported;
    Event<> MistakeAnimationFinished;
    /// An arrow has started its flight off the board, or has been erased.
    Event<const levels::ArrowMoveCorrectEventArgs&> ArrowMoveCorrect;
    /// An arrow has been laid anew at a stop point.
    Event<> ArrowStopped;
    /// A bound group has been released whole. Its members' moves come before, while `IsReleasingGroup`, so that the
    /// save can wait for the last: a kill between two members would leave half a group.
    Event<> GroupReleased;
    Event<> AppearAnimationFinished;
    /// After every move too, whether or not the grid was on.
    Event<> GridDisabled;
    /// With whether the eraser was used up.
    Event<bool> EraserDisabled;
    Event<ArrowController&> ArrowToEraseSelected;
    Event<int> LockedZoneUnlocked;

    // Parts

    /// The rectangle that takes input. The points of gestures are local to it.
    Node* BoardRect() const { return _stage.rect; }
    Camera* RenderCamera() const { return _stage.camera; }
    /// Square, as high as `BoardRect` and centred on it.
    RawImage* Picture() const { return _stage.picture; }
    GestureHandler* Gestures() const { return _stage.gestures; }
    CameraMoveController* CameraMove() const { return _stage.cameraMove; }
    board_view::FieldPointsParameters* FieldPoints() const { return _stage.fieldPoints; }
    const std::vector<Ref<CanvasGroup>>& FadeCanvasGroups() const { return _stage.fadeGroups; }
    game_data::GameSaveDataManager* GameSave() const;
    void SetGameSave(game_data::GameSaveDataManager* save);

    // The level

    /// Builds the level and lets it appear. One that is unsafe to build is reported, and leaves the board empty.
    void InitializeWithLevelData(const levels::LevelData& level);
    /// For a resumed level: where its arrows lay at the start, which is what the miniature shows.
    void RestoreInitialArrowGeometry(std::span<const levels::ArrowData> arrows);
    /// Starts and stops following taps and long taps.
    void Subscribe();
    void Unsubscribe();
    /// Call it when the layout has changed.
    void RefreshRenderTextureSize();

    bool HasAppeared() const;
    /// The level has appeared, and nothing keeps a tap from being played.
    bool TakesInput() const;
    /// What lies where, for the questions in "levels/rules/BoardRules.h".
    const levels::BoardState& State() const;
    int TotalArrows() const;
    int RemainingArrows() const;
    /// Null for an index that names no arrow. An arrow gets a new controller when it is laid anew.
    ArrowController* GetArrowByIndex(int index) const;
    bool HasArrowFlyingToStopPoint() const;
    bool HasZoneUnlockInProgress() const;
    bool IsReleasingGroup() const { return _isReleasingGroup; }
    /// Runs `release`, which releases every member of a bound group, then raises `GroupReleased`.
    void ReleaseGroup(const std::function<void()>& release);
    /// Between the space of `BoardRect` and the board's own, through the camera.
    Vec2 RectToBoard(Vec2 rectPoint) const;
    Vec2 BoardToRect(Vec2 boardPoint) const;
    Vec2 GridToRect(Vec2 gridPoint) const;

    // Boosters

    /// Marks an arrow, or a bound group, that can leave. Gives the indices, or none.
    std::vector<int> ShowHint(const std::set<int>& skipIndices);
    bool HasHintableArrow(const std::set<int>& skipIndices) const;
    bool IsGridEnabled() const;
    void SetGridEnabled(bool enabled);

    void SetEraserEnabled(bool enabled, bool isUsedUp);
    bool IsEraserInProgress() const;
    void StartEraseProcess(const ArrowController& arrow, Action onComplete);
    /// Board-local, from where the sweep ends to where it begins.
    std::vector<Vec2> GetEraseIconPath(const ArrowController& arrow) const;

    bool HasMagicStickArrows() const;
    /// Chooses the arrows that the next two work on.
    const std::vector<int>& GetMagicStickArrows();
    void PlayMagicWandVfx(Action onComplete);
    /// Gives the released arrows, shuffled.
    std::vector<int> ReleaseMagicStickArrows();
    bool IsMagicWandInProgress() const;

    // Automatic release

    bool IsArrowMistakenByIndex(int index) const;
    bool IsArrowMistaken(const ArrowController& arrow) const { return IsArrowMistakenByIndex(arrow.Index()); }
    bool IsAutoReleasableByIndex(int index) const;
    bool IsAutoReleasable(const ArrowController& arrow) const { return IsAutoReleasableByIndex(arrow.Index()); }
    bool TryReleaseArrowByIndex(int index);
    bool IsArrowInView(int index) const;
    /// What the stop points' animation asks of the field.
    bool IsCellTakenByUnsolvedArrow(Vec2Int cell) const;
    void MoveCameraToArrow(int index, Action onComplete);

    // Presentation

    void AnimateToCenterAndZoomOut(Action onComplete);
    /// Gives back the view that the zoom-out took, unless the player has moved it since.
    void ReturnFromZoomOut();
    /// The world point beneath the lowest arrow, given the rectangle of `Picture`.
    Vec2 GetLowestPartOnGrid(const Node& pictureRect) const;
    /// The wave that ends a won level. A positive duration replaces its natural one.
    Sequence AnimateFinish(float duration = -1);
    /// Lays the level out as it started, ready for `PlayArrowsAppearForWinScreen`, and gives its live picture.
    RenderTexturePtr ResetArrowsAndGetTexture();
    void PlayArrowsAppearForWinScreen();

private:
    void Awake() override;
    void OnRectSizeChanged() override;
    void OnDestroy() override;

    BoardLevel& Level() const;
    /// Board units per rect point, on each axis: the camera's aspect widens x.
    Vec2 BoardUnitsPerPoint() const;
    void SetTexture(const RenderTexturePtr& texture);
    void OnInputClick(Vec2 point, GestureMode mode);
    void OnHold(Vec2 point);
    void OnHoldEnd();

    BoardStage _stage;
    Ref<game_data::GameSaveDataManager> _gameSave;
    std::unique_ptr<BoardLevel> _level;
    bool _isSubscribed = false;
    bool _isReleasingGroup = false;
};

}  // namespace veltrix::board
