/*
 * Tries to show that a level can be cleared whatever order its arrows are flown in. ListRests
 * first follows each arrow with all zones open and claims every cell on which it will ever rest.
 * Holds then flies arrows in repeated passes, but counts one as free only if its way avoids the
 * present and future rests of all others. A false result means that this argument failed, not that
 * a dead end exists.
 */
#include "level_generator/review/DeadEndProof.h"

#include "levels/rules/BoardState.h"
#include "levels/walk/GridWalk.h"

namespace veltrix::level_generator {
namespace {

using namespace levels;

class Proof {
public:
    explicit Proof(const LevelData& level)
        : _board(level), _unlocked(level), _claims(level.fieldWidth * level.fieldHeight), _flown(level.arrows.size()) {
        // Rests are worked out as if no zone were locked; IsFree asks the board about zones that
        // still are.
        for (int zone = 0; zone < std::ssize(level.lockedZones); ++zone) _unlocked.Unlock(zone);
    }

    bool Holds() {
        // All rests must be listed before the first flight, since IsFree reads the claims of every
        // arrow.
        for (int arrow = 0; arrow < _board.TotalArrows(); ++arrow) {
            if (!ListRests(arrow) || !IsPredictable(arrow)) return false;
        }
        // A zone opened or a claim dropped late in a pass can free an earlier arrow, so passes
        // repeat until one moves nothing. Each flight uses up a rest, so this ends.
        for (bool hasMoved = true; hasMoved;) {
            hasMoved = false;
            for (int arrow = 0; arrow < _board.TotalArrows(); ++arrow) hasMoved |= TryFly(arrow);
        }
        return _board.RemainingArrows() == 0;
    }

private:
    // The arrow covers the cell in its body number rest, where 0 is its starting place. One cell
    // can carry several claims.
    struct Claim {
        int arrow;
        int rest;
    };

    /// False if the arrow never gets off the field.
    bool ListRests(int arrow) {
        constexpr size_t kMostRests = 16;
        // Arrows come in ascending order, so this entry lands at the arrow's own index.
        std::vector<ArrowBody>& rests = _rests.emplace_back(1, _board.Body(arrow));
        while (rests.size() < kMostRests && !rests.back().IsEmpty()) {
            const int rest = static_cast<int>(rests.size()) - 1;
            for (const Vec2Int& cell : rests.back().Cells()) _claims[Index(cell)].push_back({arrow, rest});
            const Ray head = rests.back().End(ArrowEnd::Head);
            // A blocked arrow also ends its list here with true; IsFree refuses it later, so it is
            // never solved and Holds fails.
            if (Outcome(_unlocked, head) != GridWalkOutcome::StoppedByModifier) return true;
            rests.push_back(rests.back().Advanced(BuildFlightPath(_unlocked, head)));
        }
        // Reached when the body is used up or the sixteenth rest has been added.
        return false;
    }

    /// The proof follows one line of rests for each arrow, and a bundle is released whatever mechanic is in its way.
    bool IsPredictable(int arrow) const {
        const ArrowBody& body = _board.Body(arrow);
        if (_board.IsLinked(arrow)) {
            // Judged with the zones as they stand at the start, unlike the rests, and the bundle
            // must leave in a single flight.
            return !_board.IsArrowInActiveZone(arrow) &&
                   Outcome(_board.Modifiers(), body.End(ArrowEnd::Head)) == GridWalkOutcome::LeftField;
        }
        if (!_board.IsTwoSided(arrow)) return true;
        // A stop on the way out of either end would give the arrow a second line of rests,
        // depending on the end chosen.
        return _rests[arrow].size() == 1 &&
               Outcome(_unlocked, body.End(ArrowEnd::Tail)) != GridWalkOutcome::StoppedByModifier;
    }

    bool IsFree(int arrow, ArrowEnd end) const {
        // Needs an arrow that is not yet solved, as _flown would otherwise point past its last
        // rest.
        GridWalk walk(_unlocked, _rests[arrow][_flown[arrow]].End(end));
        while (walk.Next()) {
            if (_board.IsInAnyActiveLockedZone(walk.Cell())) return false;
            for (const Claim& claim : _claims[Index(walk.Cell())]) {
                // Rests already left no longer count: after two flights, 0 and 1 are ignored,
                // while 2 and later ones block even if their cells are empty now, because the
                // other arrow might get there first.
                if (claim.arrow != arrow && claim.rest >= _flown[claim.arrow]) return false;
            }
        }
        return walk.Outcome() != GridWalkOutcome::BlockedByModifier;
    }

    bool TryFly(int arrow) {
        if (_board.IsSolved(arrow)) return false;
        if (_board.IsLinked(arrow)) {
            const std::vector<int> bundle = _board.GetLiveBundle(arrow);
            // All members are tested before one flies, so no member clears the way for another.
            if (!std::ranges::all_of(bundle, [this](int it) { return IsFree(it, ArrowEnd::Head); })) return false;
            for (const int member : bundle) Fly(member);
            return true;
        }
        const bool isFree =
            IsFree(arrow, ArrowEnd::Head) || (_board.IsTwoSided(arrow) && IsFree(arrow, ArrowEnd::Tail));
        if (!isFree || _board.IsArrowInActiveZone(arrow)) return false;
        Fly(arrow);
        return true;
    }

    void Fly(int arrow) {
        // An arrow with three rests only moves on in its first two flights; the third takes it off
        // the board.
        if (++_flown[arrow] < std::ssize(_rests[arrow])) return;
        _board.Solve(arrow);
        // Solving an arrow may complete a zone, whose cells and arrows then become available to
        // later tries.
        _board.UnlockCompletedZones();
    }

    static GridWalkOutcome Outcome(const PathModifiers& modifiers, Ray start) {
        GridWalk walk(modifiers, start);
        while (walk.Next()) continue;
        return walk.Outcome();
    }

    int Index(Vec2Int cell) const { return CellIndex(cell, _board.FieldSize()); }

    /// Keeps the solved arrows and the zones; the claims stand in for its cells.
    BoardState _board;
    // The level's modifiers with every zone open.
    PathModifiers _unlocked;
    std::vector<std::vector<ArrowBody>> _rests;
    // By cell index; filled by ListRests and not changed afterwards.
    std::vector<std::vector<Claim>> _claims;
    // Flights made by each arrow, which is also the index of its current rest.
    std::vector<int> _flown;
};

}  // namespace

bool ProveNoDeadEnd(const LevelData& level) {
    // Holds fills the lists and solves the board as it goes, so each call needs a fresh Proof.
    return Proof(level).Holds();
}

}  // namespace veltrix::level_generator
