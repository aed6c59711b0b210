/*
 * Counts seconds on a ring with two tweens: an endless one-second sequence raises the counter and
 * its text, while a linear tween moves the fill smoothly to 1. `_isAnimationPlaying` records that
 * a count is wanted, apart from whether tweens exist. Disabling the component kills the tweens but
 * keeps the flag, so `OnEnable` can resume from the counted seconds, while `Stop` clears both.
 */
#include "ui/kit/progress/ProgressBarAnimation.h"

#include "engine/tween/Tweens.h"

namespace veltrix::kit {

void ProgressBarAnimation::Play(int totalSeconds, int startSeconds) {
    _totalSeconds = totalSeconds;
    _currentSeconds = startSeconds;
    Target().SetProgress(CountedShare(), std::to_string(startSeconds));
    if (!_isAnimationPlaying && GetNode()->IsActiveInHierarchy()) Animate();
}

void ProgressBarAnimation::Stop() {
    _isAnimationPlaying = false;
    KillTweens();
}

void ProgressBarAnimation::UpdateCurrentValue(int seconds) {
    _currentSeconds = seconds;
    // Without a running fill only the counter changes.
    if (_subAnimationTweener) Fill(CountedShare(), _totalSeconds);
}

void ProgressBarAnimation::UpdateMaximumValue(int seconds) {
    if (seconds <= _totalSeconds) return;
    // Turns the shown share back into seconds under the old total. At 0.4 of 10 seconds, 4 are
    // spent, so a new total of 20 fills from 0.4 to 1 in the remaining 16 without a jump.
    const float spent = _currentSubAnimationValue * std::exchange(_totalSeconds, seconds);
    if (_subAnimationTweener) Fill(_currentSubAnimationValue, seconds - spent);
}

void ProgressBarAnimation::OnEnable() {
    if (_isAnimationPlaying && !_animationSequence && !_subAnimationTweener) Animate();
}

RoundedProgressBar& ProgressBarAnimation::Target() const {
    return *Ref(GetNode()->GetComponent<RoundedProgressBar>());
}

void ProgressBarAnimation::Animate() {
    KillTweens();
    // The fill is made first so that it takes its last step before the last tick stops it.
    Fill(CountedShare(), _totalSeconds);
    _animationSequence = Sequence::Create(this)
                             .AppendInterval(1)
                             .AppendCallback({this, &ProgressBarAnimation::Tick})
                             .SetLoops(-1)
                             .SetRealTime();
    _isAnimationPlaying = true;
}

void ProgressBarAnimation::Fill(float from, float duration) {
    const auto show = [this](float value) {
        _currentSubAnimationValue = value;
        Target().SetProgressValue(value);
    };
    _subAnimationTweener.Kill();
    _subAnimationTweener = tween::Float(this, from, 1, duration, show).SetEase(Ease::Linear);
}

void ProgressBarAnimation::Tick() {
    // The callback runs before the end check and while `IsPlay` is still true, so a total that it
    // raises on the last tick keeps the count going.
    OnCurrentSeconds(++_currentSeconds);
    Target().SetTextValue(std::to_string(_currentSeconds));
    if (_currentSeconds == _totalSeconds) Stop();
}

void ProgressBarAnimation::KillTweens() {
    _subAnimationTweener.Kill();
    _animationSequence.Kill();
}

}  // namespace veltrix::kit
