/*
 * Builds the zones and keys of a level and steers the keys when their arrows are solved, moved or
 * make a mistake. A zone's position in the list is also its lock id, which ties together the zone
 * views, the keys and the raised events. Two counts run side by side: keysRemaining falls when a
 * key sets off, while the zone view counts arrivals, so ZoneUnlockFlightStarted comes before
 * ZoneUnlocked. SetZones must run first, because it stores the field size that later key
 * placements use.
 */
#include "board_view/zones/LockedZonesRendererView.h"

#include <algorithm>

#include "board_view/zones/LockedZoneKeyView.h"
#include "board_view/zones/LockedZoneView.h"

namespace veltrix::board_view {
namespace {

/// How far behind the head's centre a key hangs, in cells.
constexpr float kKeySetback = 0.75f;

/// The last corner of an arrow and the one before it, 0-based.
std::optional<std::pair<Vec2Int, Vec2Int>> HeadAndNeck(const levels::ArrowData& arrow) {
    // The positions are a flat list of x and y, counted from 1. {1, 1, 1, 4} holds two corners and
    // gives the head (0, 3) and the neck (0, 0). A single corner has no direction, hence no
    // result.
    const size_t corners = arrow.positions.size() / 2;
    if (corners < 2) return std::nullopt;
    const auto cell = [&](size_t corner) {
        return Vec2Int(arrow.positions[corner * 2] - 1, arrow.positions[corner * 2 + 1] - 1);
    };
    return std::pair(cell(corners - 1), cell(corners - 2));
}

std::optional<Vec2Int> HeadCell(const levels::ArrowData& arrow) {
    const auto cells = HeadAndNeck(arrow);
    return cells ? std::optional(cells->first) : std::nullopt;
}

void Discard(Component* view) {
    if (!view) return;
    // Switching it off first sends its effect back to the pool.
    view->GetNode()->SetActive(false);
    DestroyImmediate(view->GetNode());
}

}  // namespace

std::vector<int> LockedZonesRendererView::SetZones(std::span<const levels::LockedZoneData> zones,
                                                   std::span<const levels::ArrowData> arrows, int fieldWidth,
                                                   int fieldHeight, int32_t levelId) {
    Clear();
    _fieldSize = {fieldWidth, fieldHeight};
    const std::vector<int> colors = BuildColorPermutation(levelId);
    const auto isArrow = [&](int index) { return index >= 0 && index < std::ssize(arrows); };
    const auto isSolved = [&](int index) {
        return isArrow(index) && arrows[index].state == levels::ArrowState::Solved;
    };

    std::vector<int> lockedZones;
    for (int index = 0; index < std::ssize(zones); ++index) {
        const levels::LockedZoneData& zone = zones[index];
        // More zones than colours start over: with the order {2, 0, 1}, zone 4 takes entry 1,
        // colour 0. Without colours the empty look keeps the sprites that the views were created
        // with.
        const auto look = colors.empty() ? LockedZoneAppearanceData{} : _colorSettings[colors[index % colors.size()]];
        const Vec2 topLeft(zone.topLeftX, zone.topLeftY);
        const Vec2 bottomRight(zone.bottomRightX, zone.bottomRightY);
        const int required = static_cast<int>(zone.keyArrowIndices.size());
        const int collected = static_cast<int>(std::ranges::count_if(zone.keyArrowIndices, isSolved));

        LockedZoneView* view = LockedZoneView::Create(*GetNode());
        const Vec2 a = GridToLocal(topLeft.x, topLeft.y, fieldWidth, fieldHeight);
        const Vec2 b = GridToLocal(bottomRight.x, bottomRight.y, fieldWidth, fieldHeight);
        // Both corner cells belong to the zone, hence the 1 added to the size: corners (2, 3) and
        // (4, 3) cover 3 by 1 cells before scaling.
        view->Initialize({.center = (a + b) / 2.0f,
                          .size = (bottomRight - topLeft + 1.0f) * FieldPoints().DensityScale(),
                          .lockId = index,
                          .requiredKeys = required,
                          .collectedKeys = collected,
                          .bodySprite = look.lockerBodySprite,
                          .shackleSprite = look.lockerShackleSprite});
        // Opened zones are stored too, so that indices keep matching the level's list. This comes
        // before the keys, because AddKey looks the zone up here.
        _zones.push_back({view, required - collected});

        // A zone without keys would pass the second test with 0 of 0 and vanish, so the first
        // keeps it locked.
        if (required > 0 && collected >= required) {
            view->GetNode()->SetActive(false);
        } else {
            lockedZones.push_back(index);
            view->LockOpened.Subscribe(this, [this, view = Ref(view)](int lockId) {
                // A zone that Clear has taken out of the list no longer announces anything.
                if (std::ranges::any_of(_zones, [&](const Zone& zone) { return zone.view == view; })) {
                    ZoneUnlocked.Raise(lockId);
                }
            });
        }
        for (const int arrow : zone.keyArrowIndices) {
            if (isArrow(arrow)) AddKey(arrow, arrows[arrow], index, look);
        }
    }
    return lockedZones;
}

void LockedZonesRendererView::AddKey(int arrowIndex, const levels::ArrowData& arrow, int zoneIndex,
                                     const LockedZoneAppearanceData& look) {
    LockedZoneView* zone = _zones[zoneIndex].view;
    const KeyPlacement placement = GetArrowKeyPositionAndDir(arrow, _fieldSize.x, _fieldSize.y);
    LockedZoneKeyView* key = LockedZoneKeyView::Create(*GetNode());
    // This comes before Initialize, which reads the node's position as the rest pose.
    key->GetNode()->SetLocalPosition(placement.position);
    key->Initialize(zoneIndex, placement.direction, zone->LockPosition(), look.keyFrontSprite, look.keyBackSprite);
    _keyViews.emplace_back(key);

    // The key of a solved arrow is already in the zone's collected count, so it is hidden and
    // neither waits nor reports.
    if (arrow.state == levels::ArrowState::Solved) return key->GetNode()->SetActive(false);
    key->KeyCollected.Subscribe(zone, &LockedZoneView::OnKeyCollected);
    _keysByArrowIndex[arrowIndex].push_back({key, zoneIndex, HeadCell(arrow)});
}

void LockedZonesRendererView::Clear() {
    // The lists are emptied before the views go, so that nothing called during the destruction
    // finds a dying view in them.
    for (const Zone& zone : std::exchange(_zones, {})) Discard(zone.view);
    for (LockedZoneKeyView* key : std::exchange(_keyViews, {})) Discard(key);
    _keysByArrowIndex.clear();
}

std::span<LockedZonesRendererView::WaitingKey> LockedZonesRendererView::KeysOf(int arrowIndex) {
    const auto found = _keysByArrowIndex.find(arrowIndex);
    return found == _keysByArrowIndex.end() ? std::span<WaitingKey>() : found->second;
}

void LockedZonesRendererView::OnArrowSolved(int arrowIndex) {
    for (const WaitingKey& key : KeysOf(arrowIndex)) {
        // A key already on its way is not counted again: a second solve of its arrow would take a key off the zone's
        // count that never came, and announce the opening flight before the last key has left.
        if (key.view->IsCollected()) continue;
        Zone& zone = _zones[key.zoneIndex];
        // With two keys left, the first departure brings the count to 1 and the second to 0, which
        // raises the event with the zone's centre just before that key takes off.
        if (--zone.keysRemaining < 1) ZoneUnlockFlightStarted.Raise(zone.view->GetNode()->LocalPosition());
        key.view->Collect();
    }
}

void LockedZonesRendererView::PlayKeyMistakeAnimation(int arrowIndex, Vec2 headDirection, float collisionDistance) {
    for (const WaitingKey& key : KeysOf(arrowIndex)) key.view->PlayMistakeAnimation(headDirection, collisionDistance);
}

void LockedZonesRendererView::MoveKeysToArrow(int arrowIndex, const levels::ArrowData& arrow) {
    const KeyPlacement placement = GetArrowKeyPositionAndDir(arrow, _fieldSize.x, _fieldSize.y);
    for (WaitingKey& key : KeysOf(arrowIndex)) {
        // MoveTo would kill the flight through Rest, and the key would not arrive.
        if (key.view->IsCollected()) continue;
        key.view->MoveTo(placement.position, placement.direction);
        key.headCell = HeadCell(arrow);
    }
}

void LockedZonesRendererView::PlayBounce(int zoneIndex, Vec2Int approachDirection) {
    _zones.at(zoneIndex).view->PlayBounce(approachDirection);
}

void LockedZonesRendererView::SetKeyViewsActiveByPredicate(const CellPredicate& isActive) {
    for (const auto& [arrowIndex, keys] : _keysByArrowIndex) {
        for (const WaitingKey& key : keys) {
            // A collected key is in flight or already switched off, and the predicate could show
            // it again after its arrival.
            if (key.headCell && !key.view->IsCollected()) key.view->GetNode()->SetActive(isActive(*key.headCell));
        }
    }
}

void LockedZonesRendererView::RestoreClosedState() {
    for (const Zone& zone : _zones) zone.view->RestoreClosedState();
    for (LockedZoneKeyView* key : _keyViews) key->RestoreInitialState();
}

LockedZonesRendererView::KeyPlacement LockedZonesRendererView::GetArrowKeyPositionAndDir(const levels::ArrowData& arrow,
                                                                                         int fieldWidth,
                                                                                         int fieldHeight) const {
    const auto cells = HeadAndNeck(arrow);
    if (!cells) return {};
    const auto [head, neck] = *cells;
    const Vec2 direction = Normalized(head - neck);
    // A head at (0, 3) with its neck at (0, 0) points along (0, 1), so the key hangs at (0, 2.25),
    // between two cells.
    const Vec2 at = Vec2(head) - direction * kKeySetback;
    return {GridToLocal(at.x, at.y, fieldWidth, fieldHeight), direction};
}

std::vector<int> LockedZonesRendererView::BuildColorPermutation(int32_t levelId) const {
    // The namespace is needed: the bare name would find this one-argument member.
    return board_view::BuildColorPermutation(static_cast<int>(_colorSettings.size()), levelId);
}

}  // namespace veltrix::board_view
