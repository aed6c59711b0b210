/*
 * Builds the tween timelines for a carousel banner and hands them back without keeping them. Each
 * builder starts from `SetupSequence`, which puts in the delay and the callbacks, then appends its
 * first tween and joins the others to it, so that they run together once the delay is over.
 */
#include "liveops/banners/carousel/AnimationsCreator.h"

namespace veltrix::banners {

Sequence AnimationsCreator::ScaleAndFadeSequence(const SequenceParameters<ScaleAndAlpha>& parameters) const {
    QuilBannerHolder& holder = *parameters.target;
    return SetupSequence(parameters)
        .Append(Eased(tween::Scale(holder.GetNode(), parameters.value.scale, parameters.duration), parameters))
        .Join(Eased(tween::Fade(holder.Group(), parameters.value.alpha, parameters.duration), parameters));
}

// The position is an absolute anchored one, not an offset from where the holder stands.
Sequence AnimationsCreator::GetMoveSequence(const SequenceParameters<Vec2>& parameters) const {
    QuilBannerHolder& holder = *parameters.target;
    return SetupSequence(parameters)
        .Append(Eased(tween::AnchorPos(holder.GetNode(), parameters.value, parameters.duration), parameters));
}

Sequence AnimationsCreator::GetFadeInSequence(const SequenceParameters<float>& parameters) const {
    QuilBannerHolder& holder = *parameters.target;
    // `From(0)` makes the fade start transparent whatever alpha the holder has now.
    return SetupSequence(parameters)
        .Append(Eased(tween::Fade(holder.Group(), parameters.value, parameters.duration).From(0), parameters));
}

Sequence AnimationsCreator::BannerPointerUpSequence(const SequenceParameters<>& parameters) const {
    QuilBannerHolder& holder = *parameters.target;
    // The press moves and scales the content, not the holder's node, so it leaves alone the slot
    // position that `GetMoveSequence` animates.
    return SetupSequence(parameters)
        .Append(Eased(tween::Fade(holder.Group(), 1, parameters.duration), parameters))
        .Join(Eased(tween::Scale(holder.ContentRt(), 1, parameters.duration), parameters))
        .Join(Eased(tween::AnchorPos(holder.ContentRt(), {0, 0}, parameters.duration), parameters));
}

Sequence AnimationsCreator::BannerPointerDownSequence(const SequenceParameters<>& parameters) const {
    QuilBannerHolder& holder = *parameters.target;
    // Read when the sequence is built, so the drop is relative: content at y 0 goes to -2.
    // `BannerPointerUpSequence` returns to an absolute zero instead.
    const Vec2 lowered = holder.ContentRt()->AnchoredPosition() + Vec2(0, -2);
    return SetupSequence(parameters)
        .Append(Eased(tween::Fade(holder.Group(), 0.8f, parameters.duration), parameters))
        .Join(Eased(tween::Scale(holder.ContentRt(), 0.9f, parameters.duration), parameters))
        .Join(Eased(tween::AnchorPos(holder.ContentRt(), lowered, parameters.duration), parameters));
}

}  // namespace veltrix::banners
