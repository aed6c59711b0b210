#pragma once

#include "engine/tween/Tween.h"
#include "ui/kit/progress/RoundedProgressBar.h"

namespace veltrix::kit {

/// Makes the ring on its node a seconds counter: the text counts up to a total while the ring fills.
class ProgressBarAnimation : public Component {
public:
    bool IsPlay() const { return _isAnimationPlaying; }

    /// The total must be positive. While it plays, this only changes what is shown and counted.
    void Play(int totalSeconds, int startSeconds = 0);
    void Stop();
    void UpdateCurrentValue(int seconds);
    /// Only a larger total is taken.
    void UpdateMaximumValue(int seconds);

    /// With the counter, after every tick.
    Callback<int> OnCurrentSeconds;

private:
    void OnEnable() override;
    void OnDisable() override { KillTweens(); }

    RoundedProgressBar& Target() const;
    float CountedShare() const { return static_cast<float>(_currentSeconds) / _totalSeconds; }
    void Animate();
    void Fill(float from, float duration);
    void Tick();
    void KillTweens();

    Tween _animationSequence;
    Tween _subAnimationTweener;
    int _currentSeconds = 0;
    int _totalSeconds = 1;
    float _currentSubAnimationValue = 0;
    bool _isAnimationPlaying = false;
};

}  // namespace veltrix::kit
