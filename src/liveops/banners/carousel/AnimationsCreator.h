#pragma once

#include <optional>

#include "liveops/banners/carousel/QuilBannerHolder.h"

namespace veltrix::banners {

struct NoValue {};

/// A banner's scale and its holder's opacity.
struct ScaleAndAlpha {
    float scale = 1;
    float alpha = 1;
};

/// What one sequence of a holder is built from.
template <class T = NoValue>
struct SequenceParameters {
    Ref<QuilBannerHolder> target;
    float duration = 0;
    /// After the delay, before the tweens.
    Action onStart;
    Action onComplete;
    /// The tween library's default ease when none.
    std::optional<Easing> curve;
    float delay = 0;
    T value{};
};

/// Builds the holders' sequences: each a timeline of its own that dies with its holder.
class AnimationsCreator {
public:
    /// Scales the holder and fades it, together.
    Sequence ScaleAndFadeSequence(const SequenceParameters<ScaleAndAlpha>& parameters) const;
    /// Moves the holder to the position.
    Sequence GetMoveSequence(const SequenceParameters<Vec2>& parameters) const;
    /// Fades the holder in from nothing to the alpha.
    Sequence GetFadeInSequence(const SequenceParameters<float>& parameters) const;
    /// The content back to its place and size, the holder opaque.
    Sequence BannerPointerUpSequence(const SequenceParameters<>& parameters) const;
    /// The content shrunk and a little lower, the holder a little faded.
    Sequence BannerPointerDownSequence(const SequenceParameters<>& parameters) const;

    template <class T>
    Sequence SetupSequence(const SequenceParameters<T>& parameters) const {
        Sequence sequence = Sequence::Create(parameters.target);
        if (parameters.delay > 0) sequence.PrependInterval(parameters.delay);
        if (parameters.onStart) sequence.AppendCallback(parameters.onStart);
        if (parameters.onComplete) sequence.OnComplete(parameters.onComplete);
        return sequence;
    }

private:
    template <class T>
    static Tween Eased(Tween tween, const SequenceParameters<T>& parameters) {
        return parameters.curve ? tween.SetEase(*parameters.curve) : tween;
    }
};

}  // namespace veltrix::banners
