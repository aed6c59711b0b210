/*
 * Builds the tweens with which items appear, disappear and take another's place, and runs the
 * pulsing glow. For the full show and replace of an object item, BeginHighlight swaps in a private
 * highlight material and EndHighlight puts the old one back; lighting items go through Fade alone.
 * The callbacks hold the item by reference and name its node as owner. Starting alphas are set
 * when a tween plays, not when it is built, so building one leaves the picture as it is.
 */
#include "liveops/preparation/screen/field/EventPreparationItemAnimations.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;

/// The highlight material of a show or replace: a copy of `material` with `shader`, on the picture until the end.
MaterialPtr Highlight(const MaterialPtr& material, const ShaderPtr& shader) {
    // The overlay tweens write colours into this material, so it has to be a copy: other pictures
    // may be drawn with the one passed in.
    MaterialPtr copy = material ? material->Clone() : Material::Create();
    copy->SetShader(shader);
    return copy;
}

// Moves the overlay colour from its present value to `color`, and the multiply and additional
// colours to clear over the same time.
Tween Overlay(const MaterialPtr& material, Color color, float duration) {
    return EventPreparationEffectsHelper::GetColorTween(material, color, Color::Clear(), LightingOverlayType::Overlay,
                                                        duration, Easing(Ease::Linear));
}

/// The start that a show and a replace share: after the delay the picture takes a highlight and fades in while it
/// grows; the sequence ends with the item's own material back.
struct Highlighted {
    Sequence sequence;
    MaterialPtr highlight;
    MaterialPtr remembered;
};

Highlighted BeginHighlight(EventPreparationItem& item, const MaterialPtr& material, const ShaderPtr& shader,
                           float delay, Tween fadeIn) {
    Node* node = item.Rect();
    // The item's material is remembered now, while the tween is being built, and not after the
    // delay. The item must therefore already carry the material it should end with.
    Highlighted result{Sequence::Create(node), Highlight(material, shader), item.GetMaterial()};
    result.sequence.AppendInterval(delay)
        .AppendCallback({node,
                         [&item, highlight = result.highlight] {
                             item.SetMaterial(highlight);
                             // The picture is made invisible in the same step that gives it the
                             // highlight, so the fade-in begins from nothing.
                             item.SetAlpha(0);
                         }})
        .Append(fadeIn)
        .Join(tween::Scale(node, item.GetScalesForAnimations().first, A::Duration20))
        .Join(Overlay(result.highlight, EventPreparationItemAnimationObject::kOverlayColor, A::Duration20));
    return result;
}

void EndHighlight(EventPreparationItem& item, Highlighted& highlighted) {
    highlighted.sequence.AppendCallback(
        {item.Rect(), [&item, remembered = highlighted.remembered] { item.SetMaterial(remembered); }});
}

}  // namespace

Tween EventPreparationItemAnimationBase::ColorTween(Color color, float duration) const {
    return tween::Tint(_item->GetImage(), color, duration);
}

Tween EventPreparationItemAnimationObject::GetShowTween(const MaterialPtr& material, const ShaderPtr& shader,
                                                        float delay, Action playEffect) {
    EventPreparationItem& item = Item();
    Node* node = item.Rect();
    Highlighted shown = BeginHighlight(item, material, shader, delay, ColorTween(item.Settings().color, A::Duration20));
    // After the delay come four steps of Duration20 each: the fade-in at the first scale, this
    // move to the second scale under grey, the return to full size under the overlay colour, and a
    // last fade to grey. The effect plays between the second and the third.
    shown.sequence.Append(tween::Scale(node, item.GetScalesForAnimations().second, A::Duration20))
        .Join(Overlay(shown.highlight, kGrey, A::Duration20))
        .AppendCallback(playEffect)
        .Append(tween::Scale(node, Vec2(1, 1), A::Duration20))
        .Join(Overlay(shown.highlight, kOverlayColor, A::Duration20))
        .Append(Overlay(shown.highlight, kGrey, A::Duration20));
    EndHighlight(item, shown);
    return shown.sequence;
}

Tween EventPreparationItemAnimationObject::GetHideTween(float delay, Action playEffect) {
    EventPreparationItem& item = Item();
    Node* node = item.Rect();
    // A hide visits the scales in the opposite order to a show: the second, then the first, then
    // ItemHideScale. It leaves the item at that scale and clear, and the container's ShowItem
    // resets both before the item is used again.
    const auto [up, down] = item.GetScalesForAnimations();
    Sequence sequence = Sequence::Create(node);
    sequence.AppendInterval(delay)
        .Append(tween::Scale(node, down, A::Duration15))
        .Join(ColorTween(kFadeColor, A::Duration15))
        .Append(tween::Scale(node, up, A::Duration25))
        .Join(ColorTween(Color::White(), A::Duration25))
        .AppendCallback(playEffect)
        .Append(tween::Scale(node, Vec2(A::ItemHideScale), A::Duration25))
        .Join(ColorTween(kFadeColor, A::Duration35))
        // Both colour tweens end together, at the clear colour.
        .Join(
            Sequence::Create(node).AppendInterval(A::Duration15).Append(ColorTween(item.ColorClear(), A::Duration20)));
    return sequence;
}

Tween EventPreparationItemAnimationObject::GetReplaceTween(const MaterialPtr& material, const ShaderPtr& shader,
                                                           float delay, Action playEffect) {
    EventPreparationItem& item = Item();
    Highlighted replaced =
        BeginHighlight(item, material, shader, delay, ColorTween(item.Settings().color, A::Duration20));
    // The effect plays as soon as the fade-in ends, and the second scale of a show is left out.
    // The grey overlay outlasts the scaling, so the item's own material returns only once the
    // overlay has finished.
    replaced.sequence.AppendCallback(playEffect)
        .Append(tween::Scale(item.Rect(), Vec2(1, 1), A::Duration20))
        .Join(Overlay(replaced.highlight, kGrey, A::Duration35));
    EndHighlight(item, replaced);
    return replaced.sequence;
}

Tween EventPreparationItemAnimationObject::GetSimpleShowTween() {
    EventPreparationItem& item = Item();
    return ColorTween(item.Settings().color, A::ItemAppearDuration)
        .SetEase(Ease::OutSine)
        .OnStart({item.Rect(), [&item] { item.SetAlpha(0); }});
}

Tween EventPreparationItemAnimationObject::GetSimpleHideTween() {
    EventPreparationItem& item = Item();
    // The clear colour is the item's own colour at zero alpha, so the tint does not drift towards
    // black on the way out.
    return ColorTween(item.ColorClear(), A::ItemAppearDuration)
        .SetEase(Ease::OutSine)
        .OnStart({item.Rect(), [&item] { item.SetAlpha(item.Settings().color.a); }});
}

Tween EventPreparationItemAnimationObject::Blink(bool show) {
    EventPreparationItem& item = Item();
    const Color shown = item.Settings().color;
    const Color clear = item.ColorClear();
    const float start = show ? 0 : shown.a;
    Sequence sequence = Sequence::Create(item.Rect());
    sequence.AppendCallback({item.Rect(), [&item, start] { item.SetAlpha(start); }});
    for (int i = 0; i < 5; ++i) {
        // A show runs shown, clear, shown, clear, shown; a hide runs clear, shown, clear, shown,
        // clear. The number of steps must stay odd, or the item would end in the opposite state.
        const bool visible = (i % 2 == 0) == show;
        sequence.Append(ColorTween(visible ? shown : clear, A::ItemAppearDuration).SetEase(Ease::OutSine));
    }
    return sequence;
}

Tween EventPreparationItemAnimationObject::GetOldShowTween() {
    return Blink(true);
}

Tween EventPreparationItemAnimationObject::GetOldHideTween() {
    return Blink(false);
}

Tween EventPreparationItemAnimationLighting::Fade(bool show, float duration, float delay, Easing ease) {
    EventPreparationItem& item = Item();
    // A show starts from zero alpha and a hide from the item's full alpha, whatever the picture
    // had before, so a fade that was cut short is not carried on.
    const float start = show ? 0 : item.Settings().color.a;
    return ColorTween(show ? item.Settings().color : item.ColorClear(), duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnStart({item.Rect(), [&item, start] { item.SetAlpha(start); }});
}

// The material, shader, delay and effect are all ignored here, as they are in the replace below.
// The callback does not run for a lighting item, so nothing may wait for it.
Tween EventPreparationItemAnimationLighting::GetShowTween(const MaterialPtr&, const ShaderPtr&, float, Action) {
    return Fade(true, A::LightingAppearDuration, 0, Easing(Ease::OutSine));
}

Tween EventPreparationItemAnimationLighting::GetReplaceTween(const MaterialPtr&, const ShaderPtr&, float, Action) {
    return Fade(true, A::LightingAppearDuration, 0, Easing(Ease::OutSine));
}

Tween EventPreparationItemAnimationLighting::GetHideTween(float, Action) {
    return Fade(false, A::LightingAppearDurationOld, A::LightingAppearDelay, Easing(Ease::OutSine));
}

Tween EventPreparationItemAnimationLighting::GetSimpleShowTween() {
    return Fade(true, A::LightingAppearDurationOld, 0, Easing());
}

Tween EventPreparationItemAnimationLighting::GetSimpleHideTween() {
    return Fade(false, A::LightingAppearDurationOld, 0, Easing());
}

Tween EventPreparationItemAnimationLighting::GetOldShowTween() {
    return Fade(true, A::LightingAppearDurationOld, A::LightingAppearDelay, Easing(Ease::OutSine));
}

Tween EventPreparationItemAnimationLighting::GetOldHideTween() {
    return Fade(false, A::LightingAppearDurationOld, A::LightingAppearDelay, Easing(Ease::OutSine));
}

void EventPreparationItemShine::OnEnable() {
    if (!_image) return;
    _image->SetAlpha(0);
    // Both tweens are stopped before a new fade starts, so that an older one does not write the
    // same alpha beside it.
    _showTween.Kill();
    _loopTween.Kill();
    _showTween =
        tween::Fade(_image, 1, A::ShowItemShineDuration).OnComplete({this, &EventPreparationItemShine::StartLoop});
}

void EventPreparationItemShine::StartLoop() {
    // With -1 loops the pulse has no end and stops only when it is killed. It swings between full
    // alpha, where the fade-in finished, and the pulsation alpha.
    _loopTween = tween::Fade(_image, _pulsationAlpha, _pulsationDuration).SetLoops(-1, LoopType::Yoyo);
}

void EventPreparationItemShine::OnDisable() {
    _showTween.Kill();
    _loopTween.Kill();
}

}  // namespace veltrix::preparation
