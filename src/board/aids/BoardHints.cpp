/*
 * Picks a random arrow that can be hinted, moves the camera to it and its bundle, and marks them
 * when the camera move completes. Among coloured arrows a marked one also gets a glow and way
 * lines, kept by arrow index until it launches or leaves the Hint state. The grid draws into the
 * same line view, so while it is on, showing these lines is left to its refresh.
 */
#include "board/aids/BoardHints.h"

#include <set>

#include "board/setup/BoardLevel.h"
#include "board_view/arrows/ArrowHintGlowEffect.h"
#include "engine/base/Random.h"
#include "game_services/feedback/SoundManager.h"

namespace veltrix::board {

// Shares its test with ShowHint, so true means that ShowHint finds a candidate for the same skip
// set while the board is unchanged.
bool BoardHints::HasHintableArrow(const std::set<int>& skipIndices) const {
    for (int index = 0; index < _level.field.State().TotalArrows(); ++index) {
        if (IsHintable(index, skipIndices)) return true;
    }
    return false;
}

std::vector<int> BoardHints::ShowHint(const std::set<int>& skipIndices) {
    _level.sounds->PlayHintUsed();
    const BoardField& field = _level.field;
    std::vector<int> candidates;
    for (int index = 0; index < field.State().TotalArrows(); ++index) {
        if (IsHintable(index, skipIndices)) candidates.push_back(index);
    }
    if (candidates.empty()) return {};

    const int chosen = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    const std::vector<int> hinted = field.WithBundle(chosen);
    // Held as Refs because the callback runs after the camera move, and Mark skips those that are
    // null by then.
    std::vector<Ref<ArrowController>> arrows;
    for (const int index : hinted) arrows.emplace_back(field.Arrow(index));
    _level.stage.cameraMove->MoveTo(field.FocusOf(hinted), field.BoundsOf(hinted),
                                    {this, [this, arrows] { Mark(arrows); }}, /*forceMove=*/false,
                                    /*instantWhenNoMove=*/true);
    return hinted;
}

void BoardHints::RestoreHints() {
    for (ArrowController* arrow : _level.field.Arrows()) {
        if (arrow->State() == ArrowState::Hint) Emphasize(*arrow);
    }
}

void BoardHints::RestoreHintPathLines() const {
    for (const auto& [index, path] : _hintPaths) path.lines.Show();
}

bool BoardHints::IsHintable(int index, const std::set<int>& skipIndices) const {
    return _level.field.IsAtRest(index) && levels::IsArrowHintable(_level.field.State(), index) &&
           !skipIndices.contains(index);
}

void BoardHints::Mark(std::span<const Ref<ArrowController>> arrows) {
    for (const Ref<ArrowController>& arrow : arrows) {
        // The player may have released it while the camera was on its way.
        if (!arrow || !_level.field.IsAtRest(arrow->Index())) continue;
        // Must come before Emphasize, whose handler drops the lines on a model change that finds a
        // state other than Hint.
        arrow->SetState(ArrowState::Hint);
        arrow->Hint();
        Emphasize(*arrow);
    }
    if (_level.field.HasColoredArrows()) _level.grid.Refresh();
}

void BoardHints::Emphasize(ArrowController& arrow) {
    if (!_level.field.HasColoredArrows()) return;
    board_view::ArrowHintGlowEffect::Create(arrow, *_level.views.arrows);

    const int index = arrow.Index();
    // Without this, try_emplace would keep an earlier entry and Add would append a second set of
    // lines to it.
    RemoveHintPathLines(index);
    HintPath& path = _hintPaths.try_emplace(index, _level).first->second;
    path.lines.Add(_level.field.End(index), kFreeWayColor);
    if (!_level.grid.IsEnabled()) path.lines.Show();

    arrow.OnLaunched.Subscribe(&path, [this, index](bool) { RemoveHintPathLines(index); });
    arrow.Model().OnChanged.Subscribe(&path, [this, index](board_view::ArrowModel& model) {
        if (model.State() != ArrowState::Hint) RemoveHintPathLines(index);
    });
}

void BoardHints::RemoveHintPathLines(int index) {
    // The extracted entry lives until the statement ends, so its lines leave the board before it
    // is destroyed. An index without an entry does nothing.
    if (const auto entry = _hintPaths.extract(index)) entry.mapped().lines.Remove();
}

}  // namespace veltrix::board
