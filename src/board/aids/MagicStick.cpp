#include "board/aids/MagicStick.h"

#include <algorithm>
#include <utility>

#include "board/play/BindedArrowsController.h"
#include "board/setup/BoardLevel.h"
#include "sound/Shuffle.h"

namespace veltrix::board {

bool MagicStick::HasArrows() const {
    bool isLimited = false;
    return !GetMagicStickInitialSelection(isLimited).empty();
}

const std::vector<int>& MagicStick::Select() {
    bool isLimited = false;
    _releasableArrows = GetMagicStickInitialSelection(isLimited);
    _wasFilled = isLimited && _releasableArrows.size() < kSelectionLimit;
    if (_wasFilled) FillReleasableArrows(GetMagicStickCandidates());
    if (isLimited) {
        sound::Shuffle(_releasableArrows);
        _releasableArrows.resize(std::min(_releasableArrows.size(), kSelectionLimit));
    }
    return _releasableArrows;
}

void MagicStick::PlayWand(Action onComplete) {
    const std::vector<ArrowController*> arrows = _level.field.Arrows(ExpandBundles());
    std::vector<Vec2> centers;
    for (const ArrowController* arrow : arrows) {
        centers.push_back(_level.views.dots->GetDotWorldPosition(*arrow->Model().GetCenterDot()));
    }
    _level.stage.boostersVfx->PlayMagicWandVfx(arrows, centers, std::move(onComplete));
}

std::vector<int> MagicStick::ReleaseSelection() {
    BoardField& field = _level.field;
    // An arrow that an automatic release took during the wand is gone: launching it again would count it twice.
    std::erase_if(_releasableArrows, [&](int index) { return !field.IsAtRest(index); });
    std::vector<int> released = ExpandBundles();
    if (_wasFilled) {
        for (const int index : released) DetachArrowFromDots(field.State(), index);
    }
    for (const int index : std::exchange(_releasableArrows, {})) {
        if (_level.bundles.TryReleaseByIndex(index)) continue;
        _level.flights.Release(index, _level.autoRelease.PickAutoReleaseDirection(index, true),
                               {.playSolvedEffect = false});
    }
    sound::Shuffle(released);
    return released;
}

// Arrows in play only, on a board of five arrows or fewer too: a solved one has gone and has nothing left to release.
std::vector<int> MagicStick::GetMagicStickCandidates() const {
    const levels::BoardState& state = _level.field.State();
    std::vector<int> inPlay;
    for (int index = 0; index < state.TotalArrows(); ++index) {
        if (_level.field.IsAtRest(index) && !state.IsArrowInActiveZone(index)) inPlay.push_back(index);
    }
    return BindedArrowsController::TakeOnePerBundle(state, inPlay);
}

std::vector<int> MagicStick::GetMagicStickInitialSelection(bool& isLimited) const {
    const levels::BoardState& state = _level.field.State();
    std::vector<int> selection = GetMagicStickCandidates();
    // A board of five arrows or fewer has no more candidates than that either, so the count alone decides.
    isLimited = selection.size() > kSelectionLimit;
    // When all can go at once, they are not in each other's way.
    std::erase_if(selection, [&](int index) {
        return isLimited ? !IsArrowReleasableByMagicStick(state, index) : !levels::WillLeaveField(state, index);
    });
    return selection;
}

void MagicStick::FillReleasableArrows(std::span<const int> candidates) {
    const levels::BoardState& state = _level.field.State();
    // On a copy, as a selection may be made and never used.
    levels::BoardState rehearsal = state;
    std::vector<int> expanded = ExpandBundles();
    for (const int index : expanded) DetachArrowFromDots(rehearsal, index);

    for (bool hasGrown = true; std::exchange(hasGrown, false);) {
        for (const int index : candidates) {
            if (_releasableArrows.size() == kSelectionLimit) return;
            if (std::ranges::count(_releasableArrows, index) > 0 ||
                BindedArrowsController::IsBundleAlreadyTaken(state, index, _releasableArrows) ||
                !IsArrowReleasableByMagicStick(rehearsal, index))
                continue;
            const size_t known = expanded.size();
            BindedArrowsController::AddWithBundle(state, expanded, index);
            for (size_t added = known; added < expanded.size(); ++added)
                DetachArrowFromDots(rehearsal, expanded[added]);
            _releasableArrows.push_back(index);
            hasGrown = true;
        }
    }
}

bool MagicStick::IsArrowReleasableByMagicStick(const levels::BoardState& state, int index) {
    return levels::IsArrowReleasable(state, index);
}

std::vector<int> MagicStick::ExpandBundles() const {
    return BindedArrowsController::ExpandBundles(_level.field.State(), _releasableArrows);
}

}  // namespace veltrix::board
