#pragma once

#include "board/setup/BoardField.h"

namespace veltrix::board_view {
class LockedZonesRendererView;
}

namespace veltrix::board {

struct BoardLevel;

/// Hides what lies in a level's locked zones, collects their keys, and opens each when its padlock does.
/// On a level without zones, nothing here does anything.
class LockedZones final : public Object {
public:
    LockedZones(BoardLevel& level, const levels::LevelData& data);

    void OnArrowSolved(int index);
    /// Its key stays with an arrow that has been laid anew.
    void OnArrowMoved(int index);
    /// Both directions are on the grid.
    void OnHitFromOutside(int zone, Vec2Int approachDirection);
    void PlayKeyMistake(int index, Vec2Int direction, float collisionDistance);
    /// Shows every zone shut, with its keys on the arrows of the level as it started.
    void ShowClosed(const levels::LevelData* original);

private:
    void HideElementsInLockedZones();
    void ShowMechanicsOutsideZones();
    void OnZoneUnlockFlightStarted(Vec2 center);
    void OnLockedZoneUnlocked(int zone);

    BoardLevel& _level;
    Ref<board_view::LockedZonesRendererView> _view;
};

}  // namespace veltrix::board
