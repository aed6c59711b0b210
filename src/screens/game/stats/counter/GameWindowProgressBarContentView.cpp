/*
 * Draws a track with star marks at given fractions and moves its value by tween. Every value
 * passes through SetProgress, which stores it, moves the slider, raises ProgressChanged and lights
 * the marks that have been reached. A mark's active flag doubles as its lit state. SetProgress
 * never puts a mark out: Prepare does so at once, and TryDeactivateMilestones with an animation.
 */
#include "screens/game/stats/counter/GameWindowProgressBarContentView.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "screens/game/stats/counter/CounterControllers.h"
#include "themes/Palette.h"

namespace veltrix::screens {
namespace {

constexpr float kTrackThickness = 10;
constexpr float kMarkSize = 18;
constexpr float kMarkDuration = 0.3f;
constexpr float kMarkHiddenScale = 0.5f;
constexpr float kMarkOvershoot = 2.21f;
constexpr Color kTrackColor = Color::Hex(0xE1E6F4);

// Leaves a mark inactive, transparent and at half size, which is the state that TryActivate
// animates from. Without the alpha and scale set here, a mark lit for a second time would have
// nothing to fade or grow.
void ResetMark(Image& mark) {
    mark.GetNode()->SetActive(false);
    mark.SetColor(mark.GetColor().WithAlpha(0));
    mark.GetNode()->SetLocalScale(kMarkHiddenScale);
}

}  // namespace

ui::Element GameWindowProgressBarContentView::Template(std::vector<float> milestones) {
    return ui::View<GameWindowProgressBarContentView>(
        [milestones](GameWindowProgressBarContentView& view) { return view.Track(milestones); });
}

ui::Element GameWindowProgressBarContentView::Track(const std::vector<float>& milestones) {
    const auto milestone = [this](float threshold) {
        // Registers the mark with its threshold and puts it out, so that a new bar starts with no
        // star lit.
        const auto keep = [this, threshold](Image& mark) {
            _milestones.push_back({threshold, &mark});
            ResetMark(mark);
        };
        ui::Element mark =
            ui::Panel({.color = palette::kGold, .radius = ui::kRound}, ui::Icon("star", 13, palette::kWhite));
        // The grey dot lies under the star and stays visible, so the place of a milestone can be
        // seen before it is reached.
        return ui::Box(ui::Circle(5, palette::kInactive), mark.Name("Mark").Size(kMarkSize).Set<Image>(keep))
            .Name("Milestone")
            .Anchor({threshold, 0.5f})
            .Size(kMarkSize);
    };
    ui::Element track = ui::ProgressTrack({.track = kTrackColor, .thickness = kTrackThickness});
    // The box takes the height of a mark, 18, and not that of the track, 10, so that the stars fit
    // inside it.
    return ui::Box(track.Height(kTrackThickness).Into(_slider), ui::Each(milestones, milestone)).Height(kMarkSize);
}

ContentControllerPtr GameWindowProgressBarContentView::CreateController() {
    return MakeContentController<GameWindowProgressBarContentController>(this);
}

void GameWindowProgressBarContentView::Prepare() {
    for (const Milestone& milestone : _milestones) ResetMark(*milestone.mark);
}

void GameWindowProgressBarContentView::SetProgress(float progress) {
    // Written at every step of a tween, so CurrentProgress tells what is on screen and not where
    // the move will end.
    _currentProgress = progress;
    _slider->SetValue(progress);
    ProgressChanged.Raise(progress);
    // Each mark is tried every time, since one step can pass several: from 0.2 to 0.8 it lights
    // those at 0.25, 0.5 and 0.75.
    for (const Milestone& milestone : _milestones) TryActivate(milestone, progress);
}

Tween GameWindowProgressBarContentView::AnimateProgress(float from, float to, float duration) {
    // Two live tweens would both call SetProgress and pull the bar between their values.
    _progressChangeTween.Kill();
    // Shows the start at once, before the first step of the tween. This overwrites
    // _currentProgress, but GetAppearTween has already passed that value in as the target, by
    // value, so it is not lost.
    SetProgress(from);
    _progressChangeTween = tween::Float(this, from, to, duration, [this](float value) { SetProgress(value); });
    return _progressChangeTween.SetEase(game_services::curves::DefaultCurve());
}

void GameWindowProgressBarContentView::TryActivate(const Milestone& milestone, float progress) {
    Node* node = milestone.mark->GetNode();
    // A lit mark is left alone, so its animation does not restart with each step of the bar. The
    // threshold itself counts as reached: at 0.5 a mark lights at 0.5 but not at 0.49.
    if (node->IsActiveSelf() || progress < milestone.threshold) return;
    node->SetActive(true);
    tween::Fade(milestone.mark, 1, kMarkDuration);
    tween::Scale(node, 1, kMarkDuration).SetEase(Ease::OutBack, kMarkOvershoot);
}

// Mirrors TryActivate: marks whose threshold is above the given progress fade and shrink. At 0.5,
// a mark at 0.75 goes out and one at 0.5 stays lit.
void GameWindowProgressBarContentView::TryDeactivateMilestones(float progress) {
    for (const Milestone& milestone : _milestones) {
        Node* node = milestone.mark->GetNode();
        if (!node->IsActiveSelf() || progress >= milestone.threshold) continue;
        tween::Fade(milestone.mark, 0, kMarkDuration);
        // The node is switched off when the shrinking ends, since doing it earlier would hide the
        // animation.
        tween::Scale(node, kMarkHiddenScale, kMarkDuration).SetEase(Ease::InBack).OnComplete({node, [node] {
                                                                                                  node->SetActive(
                                                                                                      false);
                                                                                              }});
    }
}

}  // namespace veltrix::screens
