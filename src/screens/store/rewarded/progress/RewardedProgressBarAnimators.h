#pragma once

#include "screens/game/stats/counter/GameWindowProgressBarContentView.h"

namespace veltrix::screens {

/// How the level's progress bar moves as the rewarded popup opens.
class RewardedProgressBarAnimatorBase : public Component {
public:
    void Initialize(GameWindowProgressBarContentView& view) { _progressBarView = view; }
    virtual void PlayOpenSequence(float target) = 0;

protected:
    Ref<GameWindowProgressBarContentView> _progressBarView;
};

/// Shows what a restart would cost: the bar blinks, drains, fills again and blinks once more.
class RewardedProgressBarAnimator final : public RewardedProgressBarAnimatorBase {
public:
    static constexpr float kGlowDelay = 0.8f;
    static constexpr float kGlowFadeDuration = 0.3f;
    static constexpr float kProgressResetDuration = 0.5f;
    static constexpr float kRestoreDelay = 0.5f;

    void PlayOpenSequence(float target) override;

    /// Each is stretched over the filled length of the bar.
    std::vector<Ref<Image>> glowImages;

private:
    Sequence AppendGlow(const Sequence& sequence) const;
    void Drain();
    void Restore();

    float _targetProgress = 0;
};

/// Fills the bar once.
class RewardedProgressBarFillAnimator final : public RewardedProgressBarAnimatorBase {
public:
    static constexpr float kDelay = 0.4f;
    static constexpr float kFillDuration = 0.5f;

    void PlayOpenSequence(float target) override;
};

}  // namespace veltrix::screens
