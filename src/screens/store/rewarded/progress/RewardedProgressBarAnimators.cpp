/*
 * Moves the progress bar when the popup opens, in one of two ways. The first is a chain in which
 * each step starts the next: a glow blinks, Drain empties the bar, and after a pause Restore fills
 * it to the stored target and blinks again. The second only fills the bar from zero after a delay.
 * Initialize must have supplied the view before either starts.
 */
#include "screens/store/rewarded/progress/RewardedProgressBarAnimators.h"

#include "engine/tween/Tweens.h"

namespace veltrix::screens {

namespace {

/// Less than this is nothing to lose.
constexpr float kMinProgress = 0.02f;

}  // namespace

void RewardedProgressBarAnimator::PlayOpenSequence(float target) {
    _targetProgress = target;
    _progressBarView->SetProgress(target);
    for (Image* glow : glowImages) glow->GetNode()->SetAnchorMax({target, glow->GetNode()->AnchorMax().y});
    // A bar at 0.01 counts as empty: its glow is hidden and the chain never starts.
    if (target < kMinProgress) {
        const Sequence hide = Sequence::Create(this);
        for (Image* glow : glowImages) {
            if (glow) hide.Join(tween::Fade(glow, 0, 0));
        }
        if (glowImages.empty()) hide.AppendInterval(kGlowFadeDuration);
        return;
    }
    if (glowImages.empty()) return;
    AppendGlow(Sequence::Create(this)).AppendCallback({this, &RewardedProgressBarAnimator::Drain});
}

Sequence RewardedProgressBarAnimator::AppendGlow(const Sequence& sequence) const {
    std::vector<Image*> shown;
    for (Image* glow : glowImages) {
        if (!glow || !glow->GetNode()->IsActiveInHierarchy()) continue;
        tween::Kill(glow);
        glow->SetColor(glow->GetColor().WithAlpha(0));
        glow->SetEnabled(true);
        shown.push_back(glow);
    }
    sequence.AppendInterval(kGlowDelay);
    for (const float alpha : {1, 0, 1, 0}) {
        // The start is taken before the interval is added, so the fades run beside it. The
        // interval keeps the timing the same when no glow is visible: 0.8 + 4 * 0.3 = 2 seconds in
        // all.
        const float at = sequence.Duration();
        sequence.AppendInterval(kGlowFadeDuration);
        for (Image* glow : shown) sequence.Insert(at, tween::Fade(glow, alpha, kGlowFadeDuration));
    }
    return sequence;
}

void RewardedProgressBarAnimator::Drain() {
    for (Image* glow : glowImages) {
        if (!glow) continue;
        // A fade still running would go on changing the glow's alpha.
        tween::Kill(glow);
        glow->SetEnabled(false);
    }
    GameWindowProgressBarContentView& view = *_progressBarView;
    // Milestones go out as the falling progress passes them. The subscription ends with the drain,
    // so the refill does not trigger it.
    view.ProgressChanged.Subscribe(this,
                                   [this](float progress) { _progressBarView->TryDeactivateMilestones(progress); });
    const auto drained = [this] {
        _progressBarView->ProgressChanged.UnsubscribeAll(this);
        tween::DelayedCall(kRestoreDelay, {this, &RewardedProgressBarAnimator::Restore}).SetRealTime();
    };
    view.AnimateProgress(view.CurrentProgress(), 0, kProgressResetDuration).OnComplete({this, drained});
}

void RewardedProgressBarAnimator::Restore() {
    // The glow is appended after the refill, and no Drain follows this time, which ends the chain.
    AppendGlow(
        Sequence::Create(this).Append(_progressBarView->AnimateProgress(0, _targetProgress, kProgressResetDuration)));
}

void RewardedProgressBarFillAnimator::PlayOpenSequence(float target) {
    Sequence::Create(this).AppendInterval(kDelay).Append(_progressBarView->AnimateProgress(0, target, kFillDuration));
}

}  // namespace veltrix::screens
