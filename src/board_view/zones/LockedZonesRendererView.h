#pragma once

#include <map>
#include <span>

#include "board_view/CellViewsRenderer.h"
#include "board_view/zones/LockedZoneAppearanceData.h"
#include "engine/base/Event.h"
#include "levels/model/ArrowData.h"
#include "levels/model/MechanicsData.h"

namespace veltrix::board_view {

class LockedZoneKeyView;
class LockedZoneView;

/// Shows a level's locked zones and their keys, and counts the keys. Zones and arrows go by their indices in the
/// level. Add it to a node of its own.
class LockedZonesRendererView : public RenderViewBase {
public:
    /// The position is board-local, the direction on the grid.
    struct KeyPlacement {
        Vec2 position{0, 0};
        Vec2 direction{1, 0};
    };

    explicit LockedZonesRendererView(
        std::vector<LockedZoneAppearanceData> colorSettings = DefaultLockedZoneAppearances())
        : _colorSettings(std::move(colorSettings)) {}

    /// The last key of a zone has left its arrow; with the zone's board-local centre.
    Event<Vec2> ZoneUnlockFlightStarted;
    /// The last key has arrived: the board must now unlock this zone in its rules.
    Event<int> ZoneUnlocked;

    /// Gives the zones that are still locked. Their rules, the path modifiers that stop a walk, are the board state's,
    /// made from the same level data: this gives their indices, and the board unlocks the rule on `ZoneUnlocked`.
    std::vector<int> SetZones(std::span<const levels::LockedZoneData> zones, std::span<const levels::ArrowData> arrows,
                              int fieldWidth, int fieldHeight, int32_t levelId);
    void Clear();

    /// Sends the arrow's keys, if any, to their padlocks.
    void OnArrowSolved(int arrowIndex);
    /// The direction is board-local.
    void PlayKeyMistakeAnimation(int arrowIndex, Vec2 headDirection, float collisionDistance);
    /// Moves the arrow's keys to its head, after it has been laid anew at a stop point.
    void MoveKeysToArrow(int arrowIndex, const levels::ArrowData& arrow);
    /// An arrow travelling in that direction has hit the zone.
    void PlayBounce(int zoneIndex, Vec2Int approachDirection);
    /// The predicate gets the cell of each waiting key's arrow head.
    void SetKeyViewsActiveByPredicate(const CellPredicate& isActive);
    /// Closes every zone and puts back every key.
    void RestoreClosedState();

    KeyPlacement GetArrowKeyPositionAndDir(const levels::ArrowData& arrow, int fieldWidth, int fieldHeight) const;
    /// The same for a level on every run; empty without colour variants.
    std::vector<int> BuildColorPermutation(int32_t levelId) const;
    Vec2 GridToLocal(float x, float y, int fieldWidth, int fieldHeight) const {
        return FieldPoints().GridToLocal(x, y, fieldWidth, fieldHeight);
    }

private:
    struct Zone {
        Ref<LockedZoneView> view;
        int keysRemaining = 0;
    };

    /// The key of an arrow that was unsolved when the level was laid out.
    struct WaitingKey {
        Ref<LockedZoneKeyView> view;
        int zoneIndex = 0;
        std::optional<Vec2Int> headCell;
    };

    void AddKey(int arrowIndex, const levels::ArrowData& arrow, int zoneIndex, const LockedZoneAppearanceData& look);
    std::span<WaitingKey> KeysOf(int arrowIndex);

    std::vector<LockedZoneAppearanceData> _colorSettings;
    Vec2Int _fieldSize{0, 0};
    std::vector<Zone> _zones;
    std::vector<Ref<LockedZoneKeyView>> _keyViews;
    /// One arrow may be a key of several zones. With a single key kept for each arrow, only the last of them would fly
    /// and the other zones would never open, leaving the level unsolvable.
    std::map<int, std::vector<WaitingKey>> _keysByArrowIndex;
};

}  // namespace veltrix::board_view
