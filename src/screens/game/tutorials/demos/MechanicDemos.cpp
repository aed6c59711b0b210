/*
 * Builds a looping demonstration board for each arrow mechanic. The template picks a builder and a
 * loop length; once the element is finished, the builder places dots, arrows and sprites a single
 * time and returns a function that sets the moving parts from the time in the loop. Positions are
 * worked out from resting places and never added up from frame to frame, so any moment can be
 * posed in any order. Parts built later lie over those built earlier, so the order of the calls in
 * a builder matters.
 */
#include <glm/common.hpp>

#include "engine/scene/Node.h"
#include "screens/game/tutorials/demos/DemoArrow.h"
#include "screens/game/tutorials/demos/MechanicDemo.h"
#include "screens/game/tutorials/pointers/CursorView.h"

namespace veltrix::screens {
namespace {

using levels::ArrowMechanic;

// The board measures 7 by 4 cells, which is 224 by 128 units. Tracks and sprites are given in
// cells and multiplied by this, but an arrow's travel is in units.
constexpr float kCell = 32;
constexpr int kColumns = 7;
constexpr int kRows = 4;
constexpr float kArrowWidth = 0.24f * kCell;
/// How far a head reaches past the middle of its cell, in cells.
constexpr float kTip = 0.35f;
/// Far enough off the board for a whole arrow to have left it.
constexpr float kAway = 6;
/// How long an arrow takes to come back at the end of a loop.
constexpr float kReturn = 0.3f;

constexpr Color kInk = Color::Hex(0x051242);
constexpr Color kBlue = Color::Hex(0x2E87ED);
constexpr Color kDots = Color::Hex(0xC9D1E8);
constexpr Color kPortalMouth = Color::Hex(0x8CCBFF);

// The share of a step that is done: 0 until `start`, 1 from `start + duration` on, so a finished
// step holds its end. Phase(1.2, 0.85, 0.7) is 0.5. The duration must not be 0.
float Phase(float time, float start, float duration) {
    return Clamp01((time - start) / duration);
}

float Smooth(float x) {
    return x * x * (3 - 2 * x);
}

/// Arrows start slowly and then fly, as on the board.
float Launch(float time, float start, float duration) {
    const float x = Phase(time, start, duration);
    // Half of the duration covers a quarter of the way, and the arrow is fastest as it leaves.
    return x * x;
}

/// A finger that comes, presses and goes, with a ripple under it.
struct Tapper {
    struct Tap {
        float time;
        Vec2 point;
    };

    Ref<Node> finger;
    Ref<Image> fingerImage;
    Ref<Image> ripple;

    // Shows the finger around whichever tap is near. For a tap at 0.8 it fades in from 0.35 to
    // 0.6, presses from 0.68 to 0.8, lets go by 0.95 and fades out from 1.05 to 1.25. Taps less
    // than 0.9 s apart would overlap.
    void Pose(float time, std::initializer_list<Tap> taps) const {
        constexpr float kBefore = 0.45f;
        constexpr float kAfter = 0.45f;
        const Tap* current = nullptr;
        for (const Tap& tap : taps) {
            // The search doesn't stop at the first match, so where two taps overlap the later one
            // in the list wins.
            if (time >= tap.time - kBefore && time <= tap.time + kAfter) current = &tap;
        }
        // Between taps both pictures are only made transparent; their place and scale are set
        // again by the next tap.
        if (!current) {
            fingerImage->SetAlpha(0);
            ripple->SetAlpha(0);
            return;
        }
        const float since = time - current->time;
        // The product of a fade in and a fade out; as the two don't overlap, the alpha stays at 1
        // between them.
        const float alpha = Smooth(Phase(time, current->time - kBefore, 0.25f)) *
                            (1 - Smooth(Phase(time, current->time + kAfter - 0.2f, 0.2f)));
        // Reaches 1 exactly at the tap from either side, so the scale dips to 0.85 and comes back
        // without a jump.
        const float press = since < 0 ? Phase(time, current->time - 0.12f, 0.12f) : 1 - Phase(since, 0, 0.15f);
        finger->SetAnchoredPosition(current->point);
        finger->SetLocalScale(1 - 0.15f * Smooth(press));
        fingerImage->SetAlpha(alpha);

        // Before the tap this is clamped to 0, and the alpha below keeps the ripple hidden until
        // then. Afterwards it grows from 0.3 to 1.2 of its size while fading from 0.5 to 0.
        const float spread = Phase(since, 0, 0.4f);
        ripple->GetNode()->SetAnchoredPosition(current->point);
        ripple->GetNode()->SetLocalScale(0.3f + 0.9f * spread);
        ripple->SetAlpha(since < 0 ? 0 : 0.5f * (1 - spread));
    }
};

/// Builds a small board of dots, in cells counted from the top left.
class DemoBoard {
public:
    explicit DemoBoard(Node& root) : _root(root) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                ui::Circle(0.16f * kCell, kDots)
                    .IgnoreInput()
                    .Offset(At(column, row).x, At(column, row).y)
                    .Build(&root);
            }
        }
    }

    // Rows count downwards while y grows upwards, and the middle of the board is the origin: cell
    // (0, 0) lies at (-96, 48) and cell (3, 1.5) at (0, 0). Fractions and cells off the board work
    // too, which the tracks use to lead arrows away.
    static Vec2 At(float column, float row) {
        return {(column - (kColumns - 1) / 2.0f) * kCell, ((kRows - 1) / 2.0f - row) * kCell};
    }

    // Each inner list of cells becomes a piece of the track, tail first. A length of 1 + kTip lets
    // the body start on one cell and end 0.35 past the middle of the next, 43.2 units in all.
    DemoArrow* Arrow(const std::vector<std::vector<Vec2>>& cells, float lengthInCells, Color color,
                     bool isTwoSided = false) const {
        std::vector<std::vector<Vec2>> track;
        for (const auto& piece : cells) {
            auto& points = track.emplace_back();
            for (const Vec2& cell : piece) points.push_back(At(cell.x, cell.y));
        }
        auto* arrow = ui::Element("Arrow").IgnoreInput().Build(&_root)->AddComponent<DemoArrow>(
            std::move(track), lengthInCells * kCell, kArrowWidth, isTwoSided);
        arrow->SetColor(color);
        return arrow;
    }

    Node* Add(ui::Element element, Vec2 cell) const {
        const Vec2 at = At(cell.x, cell.y);
        return element.Offset(at.x, at.y).IgnoreInput().Build(&_root);
    }

    /// Sized in cells; the sprite keeps its proportions within.
    Image* Sprite(const char* name, Vec2 cell, Vec2 size, float rotation = 0) const {
        return Add(ui::Picture(std::string("board/") + name)
                       .Name(name)
                       .Size(size.x * kCell, size.y * kCell)
                       .Rotation(rotation),
                   cell)
            ->GetComponent<Image>();
    }

    Image* Sprite(const char* name, Vec2 cell, float size, float rotation = 0) const {
        return Sprite(name, cell, {size, size}, rotation);
    }

    /// A portal seen from the side: its mouth lies under the arrows, its shell over them.
    void PortalMouth(Vec2 cell) const {
        Add(ui::Pill(kPortalMouth).Name("Mouth").Size(0.45f * kCell, 1.0f * kCell), cell);
    }

    // One picture serves both ends; the entry's is turned half round to face the other way.
    Image* PortalShell(Vec2 cell, bool isEntry) const {
        return Sprite("portal_blue", cell, {0.75f, 1.1f}, isEntry ? 180 : 0);
    }

    // Every builder calls this after placing its other parts, so that the finger lies over the
    // whole board.
    Tapper Finger() const {
        Tapper tapper;
        // Built before the finger so that it spreads underneath. Its cell is of no matter, as each
        // visible pose places it on the tap.
        tapper.ripple = Sprite("tap_circle", {0, 0}, 1.2f);
        tapper.ripple->SetColor(kBlue);
        // The pose moves and scales this empty node, not the picture. The picture's pivot is the
        // fingertip, so a press shrinks the finger towards the point it taps.
        tapper.finger = ui::Element("Finger").Size(0).IgnoreInput().Add(CursorView::Finger(0.6f)).Build(&_root);
        tapper.fingerImage = tapper.finger->GetComponentInChildren<Image>();
        return tapper;
    }

private:
    Node& _root;
};

/// A tip that sits on a cell of the head.
Vec2 Tip(Vec2 cell, Vec2 direction) {
    // The direction is in cells, where rows grow downwards: (0, -1) points up the board, so
    // Tip({1, 2}, {0, -1}) is (1, 1.65).
    return cell + direction * kTip;
}

/// Arrows that have left come back to rest at the end of each loop, so that the first moment shows the board whole.
struct Loop {
    float length;

    // True for the last 0.3 s: in a loop of 2.8 from 2.5 on. Flights have to be over by then, or
    // they would be cut short.
    bool IsBack(float time) const { return time >= length - kReturn; }
    // Drops to 0 at the same moment that `Flight` falls back to 0, so the arrow jumps to its start
    // unseen and fades in there. It is 1 again as the loop wraps, which leaves no flicker.
    float Alpha(float time) const { return IsBack(time) ? Smooth(Phase(time, length - kReturn, kReturn)) : 1; }
    /// How far a launched arrow has gone.
    float Flight(float time, float start, float duration, float distance) const {
        return IsBack(time) ? 0 : Launch(time, start, duration) * distance;
    }
};

// The element clips its content, so tracks that run past the board make their arrows vanish at its
// edge.
ui::Element Demo(const char* name, float loopLength, MechanicDemo::Pose (*build)(const DemoBoard&, Loop)) {
    return ui::Element(name)
        .Size(kColumns * kCell, kRows * kCell)
        .Clip()
        .IgnoreInput()
        .Finish([loopLength, build](Node& root) {
            // The board is needed only while building. The returned pose keeps the parts it moves
            // in Refs of its own and calls the static `At`.
            const DemoBoard board(root);
            root.AddComponent<MechanicDemo>(loopLength, build(board, {loopLength}));
        });
}

// Each demonstration taps at 0.8 s; an arrow flies for 0.7 s.

MechanicDemo::Pose TwoSided(const DemoBoard& board, Loop loop) {
    board.Arrow({{{1, 3}, Tip({1, 2}, {0, -1}), {1, -kAway}}}, 1 + kTip, kInk);
    // The two arrows rest on the same cells, from column 1.65 to 4.35, but their tracks start at
    // opposite ends. Both are 2.7 cells long with a head on each end, so either one can stand for
    // the same arrow at rest.
    const Ref<DemoArrow> right = board.Arrow({{Tip({2, 1}, {-1, 0}), {kAway + 2, 1}}}, 2 + 2 * kTip, kBlue, true);
    const Ref<DemoArrow> left = board.Arrow({{Tip({4, 1}, {1, 0}), {-kAway, 1}}}, 2 + 2 * kTip, kBlue, true);
    const Tapper tapper = board.Finger();
    // One way in the first half of the loop, the other in the second.
    const Loop half{loop.length / 2};
    // Each half is treated as a loop of its own with its own return: of 5.6 s, the first 2.8 fly
    // right and the rest fly left. The arrow not in use is hidden, or it would stay visible at
    // rest under the moving one.
    return [=](float time) {
        const bool isRight = time < half.length;
        const float local = isRight ? time : time - half.length;
        const Ref<DemoArrow>& moving = isRight ? right : left;
        (isRight ? left : right)->SetAlpha(0);
        moving->SetAlpha(half.Alpha(local));
        moving->SetTravel(half.Flight(local, 0.85f, 0.8f, moving->TrackLength()));
        // These tap times are in the whole loop, not in the half: 0.8 and 3.6.
        tapper.Pose(time, {{0.8f, DemoBoard::At(3.7f, 1)}, {half.length + 0.8f, DemoBoard::At(2.3f, 1)}});
    };
}

MechanicDemo::Pose Redirect(const DemoBoard& board, Loop loop) {
    board.Sprite("redirect", {4, 2}, 0.9f, 90);
    board.Arrow({{{6, 3}, Tip({6, 2}, {0, -1}), {6, -kAway}}}, 1 + kTip, kInk);
    // The track bends at (4, 2), the cell of the redirect sprite. That sprite is built first and
    // so lies under the arrow.
    const Ref<DemoArrow> arrow = board.Arrow({{{0, 2}, {4, 2}, {4, -kAway}}}, 1 + kTip, kBlue);
    const Tapper tapper = board.Finger();
    return [=](float time) {
        arrow->SetAlpha(loop.Alpha(time));
        arrow->SetTravel(loop.Flight(time, 0.85f, 0.9f, arrow->TrackLength()));
        tapper.Pose(time, {{0.8f, DemoBoard::At(0.6f, 2)}});
    };
}

MechanicDemo::Pose Portal(const DemoBoard& board, Loop loop) {
    const Vec2 entry(3, 1);
    const Vec2 exit(4, 3);
    board.PortalMouth(entry);
    board.PortalMouth(exit);
    // Two pieces, so that no body is drawn between the portals: it runs into the entry at (3, 1)
    // and goes on from the exit at (4, 3). The mouths are built before the arrow and the shells
    // after it, so the cut ends pass between them.
    const Ref<DemoArrow> arrow = board.Arrow({{{0, 1}, entry}, {exit, {kAway + 4, 3}}}, 1 + kTip, kBlue);
    board.Arrow({{{6, 0}, Tip({5, 0}, {-1, 0}), {-kAway, 0}}}, 1 + kTip, kInk);
    board.PortalShell(entry, true);
    board.PortalShell(exit, false);
    const Tapper tapper = board.Finger();
    return [=](float time) {
        arrow->SetAlpha(loop.Alpha(time));
        arrow->SetTravel(loop.Flight(time, 0.85f, 1.0f, arrow->TrackLength()));
        tapper.Pose(time, {{0.8f, DemoBoard::At(0.6f, 1)}});
    };
}

MechanicDemo::Pose StopPoint(const DemoBoard& board, Loop loop) {
    board.Sprite("stop_point", {4, 1}, 0.95f);
    board.Sprite("stop_center", {4, 1}, 0.42f);
    board.Arrow({{{2, 3}, Tip({1, 3}, {-1, 0}), {-kAway, 3}}}, 1 + kTip, kInk);
    const Ref<DemoArrow> arrow = board.Arrow({{{0, 1}, {kAway + 1, 1}}}, 1 + kTip, kBlue);
    const Tapper tapper = board.Finger();
    return [=](float time) {
        // The first tap halts the arrow on the stop; the second sends it on.
        const float toStop = loop.IsBack(time) ? 0 : 3 * kCell * Smooth(Phase(time, 0.85f, 0.5f));
        // Adds the rest of the track to the 3 cells already covered. Those bring the head from
        // cell 1 to the stop at cell 4 by 1.35 s, where the arrow waits until 2.25. The first leg
        // is zeroed by hand during the return, because its finished phase would otherwise hold the
        // arrow at the stop.
        const float onward = loop.Flight(time, 2.25f, 0.8f, arrow->TrackLength() - 3 * kCell);
        arrow->SetAlpha(loop.Alpha(time));
        arrow->SetTravel(toStop + onward);
        tapper.Pose(time, {{0.8f, DemoBoard::At(0.6f, 1)}, {2.2f, DemoBoard::At(3.6f, 1)}});
    };
}

// The steps follow one another: tap at 0.8, the key's arrow flies from 0.85 to 1.55, the key
// reaches the lock at 1.65, the shackle lifts until 1.95, the zone opens until 2.25, and the
// second tap at 2.6 sends off the arrow inside. Moving one step means moving those after it and
// checking that the last still ends before 4.1, when the return starts.
MechanicDemo::Pose LockedZone(const DemoBoard& board, Loop loop) {
    const Ref<Image> zone = board.Sprite("zone_panel", {5, 2}, {3, 3});
    const Ref<DemoArrow> inside = board.Arrow({{{4, 2}, {kAway + 4, 2}}}, 1 + kTip, kInk);
    const Ref<DemoArrow> key = board.Arrow({{{1, 3}, {1, -kAway}}}, 1 + kTip, kBlue);
    const Ref<Image> keyIcon = board.Sprite("key_front_gold", {1, 2.4f}, {1.1f, 0.6f}, 90);
    const Vec2 lockCell(5, 0.6f);
    const Ref<Image> shackle = board.Sprite("lock_shackle", lockCell, 0.52f);
    // The anchored position now refers to this point of the sprite and not to its middle, so the
    // pose places the shackle by `shackleAt`. The lock's body is built afterwards and covers the
    // shackle's lower end.
    shackle->GetNode()->SetPivot({0.143f, 0.798f});
    const Ref<Image> lock = board.Sprite("lock_body_gold", lockCell, {0.75f, 0.62f});
    const Vec2 shackleAt = DemoBoard::At(lockCell.x, lockCell.y) + Vec2(-0.18f, 0.24f) * kCell;
    const Tapper tapper = board.Finger();
    return [=](float time) {
        key->SetAlpha(loop.Alpha(time));
        // Has to come before `riding`, which reads the travel set here; otherwise the key would
        // lag a pose behind its arrow.
        key->SetTravel(loop.Flight(time, 0.85f, 0.7f, key->TrackLength()));

        // The key rides its arrow out, then drops onto the lock and opens it.
        const Vec2 riding = DemoBoard::At(1, 2.4f) + Vec2(0, key->Travel());
        // Until 1.15 the blend is 0 and the key sits exactly on its arrow. From then on it is
        // drawn to the lock, though the arrow is still flying.
        const Vec2 keyAt = Lerp(riding, DemoBoard::At(lockCell.x, lockCell.y), Smooth(Phase(time, 1.15f, 0.5f)));
        const float unlock = loop.IsBack(time) ? 0 : Phase(time, 1.65f, 0.3f);
        keyIcon->GetNode()->SetAnchoredPosition(keyAt);
        keyIcon->SetAlpha(loop.IsBack(time) ? loop.Alpha(time) : 1 - unlock);
        shackle->GetNode()->SetAnchoredPosition(shackleAt + Vec2(0, 0.2f * kCell * Smooth(unlock)));

        // The zone stays open until the loop closes it again.
        const float shut = loop.IsBack(time) ? loop.Alpha(time) : 1 - Smooth(Phase(time, 1.95f, 0.3f));
        lock->SetAlpha(shut);
        shackle->SetAlpha(shut);
        // Shut, the panel is opaque; open, it stays faintly visible at 0.35.
        zone->SetAlpha(0.35f + 0.65f * shut);

        inside->SetTravel(loop.Flight(time, 2.65f, 0.8f, inside->TrackLength()));
        inside->SetAlpha(loop.Alpha(time));
        tapper.Pose(time, {{0.8f, DemoBoard::At(1, 2.3f)}, {2.6f, DemoBoard::At(4.6f, 2)}});
    };
}

MechanicDemo::Pose Binded(const DemoBoard& board, Loop loop) {
    std::vector<Ref<DemoArrow>> arrows;
    // Both arrows start at column 1 with equal tracks, so the length of the first serves for the
    // two.
    for (const float row : {1.0f, 2.0f})
        arrows.emplace_back(board.Arrow({{{1, row}, {kAway + 1, row}}}, 2 + kTip, kBlue));
    board.Arrow({{{6, 3}, Tip({5, 3}, {-1, 0}), {-kAway, 3}}}, 1 + kTip, kInk);
    // The magnets face each other across the link that binds the two.
    const Vec2 linkCell(1.6f, 1.5f);
    const Ref<Node> link = board.Add(ui::Fill(kInk).Name("Link").Size(0.1f * kCell, 0.5f * kCell), linkCell);
    const std::vector<Ref<Image>> magnets{board.Sprite("magnet_red", {1.6f, 1.22f}, {0.4f, 0.56f}, -90),
                                          board.Sprite("magnet_blue", {1.6f, 1.78f}, {0.4f, 0.56f}, 90)};
    std::vector<Vec2> magnetsAt;
    // The resting places are read once, before anything moves. The pose adds the travel to them
    // and not to the current place, which would pile up from frame to frame. As the tracks run
    // straight to the right, the travel is simply an offset in x.
    for (const Ref<Image>& magnet : magnets) magnetsAt.push_back(magnet->GetNode()->AnchoredPosition());
    const Vec2 linkAt = link->AnchoredPosition();
    const Tapper tapper = board.Finger();
    return [=](float time) {
        // Bound arrows leave together, whichever is tapped.
        const float travel = loop.Flight(time, 0.85f, 0.8f, arrows[0]->TrackLength());
        const float alpha = loop.Alpha(time);
        for (const Ref<DemoArrow>& arrow : arrows) {
            arrow->SetAlpha(alpha);
            arrow->SetTravel(travel);
        }
        for (size_t index = 0; index < magnets.size(); ++index) {
            magnets[index]->SetAlpha(alpha);
            magnets[index]->GetNode()->SetAnchoredPosition(magnetsAt[index] + Vec2(travel, 0));
        }
        link->SetAnchoredPosition(linkAt + Vec2(travel, 0));
        link->GetComponent<Graphic>()->SetAlpha(alpha);
        tapper.Pose(time, {{0.8f, DemoBoard::At(2.6f, 1)}});
    };
}

}  // namespace

// Each loop length leaves room for the last flight and the 0.3 s return: the stop point's second
// flight ends at 3.05, and its return starts at 3.5 of 3.8.
ui::Element MechanicDemoTemplate(ArrowMechanic mechanic) {
    switch (mechanic) {
        case ArrowMechanic::Portal: return Demo("PortalDemo", 2.8f, &Portal);
        case ArrowMechanic::StopPoint: return Demo("StopPointDemo", 3.8f, &StopPoint);
        case ArrowMechanic::RedirectZone: return Demo("RedirectDemo", 2.8f, &Redirect);
        case ArrowMechanic::LockedZone: return Demo("LockedZoneDemo", 4.4f, &LockedZone);
        case ArrowMechanic::TwoSidedArrow: return Demo("TwoSidedDemo", 5.6f, &TwoSided);
        case ArrowMechanic::BindedArrows: return Demo("BindedDemo", 2.8f, &Binded);
    }
    // A mechanic with no case above gets an empty element.
    return {};
}

}  // namespace veltrix::screens
