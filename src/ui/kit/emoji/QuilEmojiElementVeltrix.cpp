/*
 * Adds a second look and timing to the emoji card, chosen by `_isNewEmoji`; without it the base
 * card's behaviour is kept. The values that the new look changes are remembered once, right after
 * the card is built, and later settings are worked out from them, so a card can switch between
 * looks without the changes adding up. The flag is read by `Initialize` as well as by the
 * animations, so it has to be set before both.
 */
#include "ui/kit/emoji/QuilEmojiElementVeltrix.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::kit {

namespace {

/// This card's caption shadow is a soft panel a few pixels under its box, so the new look lowers it to 5 below, not
/// to the 16 of a shadow sprite.
constexpr float kTextShadowBottomOffset = -5;
// Before the pop-in starts.
constexpr float kStartDelay = 0.05f;
constexpr float kShowDuration = 0.2f;
// Counted from the end of the pop-in, not from the end of the face.
constexpr float kHideDelay = 0.35f;
constexpr float kHideDuration = 0.4f;
// How far the root rises while it fades.
constexpr float kHideRise = 30;

}  // namespace

ui::Element QuilEmojiElementVeltrix::Template() {
    return ui::View<QuilEmojiElementVeltrix>([](QuilEmojiElementVeltrix& card) {
        card._textShadowBottomOffsetForNewEmoji = kTextShadowBottomOffset;
        // The defaults are read from the finished nodes, since the references to them are filled
        // only by composing.
        return card.Compose().Finish([&card](Node&) { card.RememberDefaults(); });
    });
}

void QuilEmojiElementVeltrix::RememberDefaults() {
    _defaults = {.shadowScale = _emojiShadow->LocalScale(),
                 .textSizeDelta = _text.label->GetNode()->SizeDelta(),
                 .textPaddings = _text.paddings,
                 .minTextSize = _text.minSize,
                 .textShadowOffsetMin = _textShadow->GetNode()->OffsetMin(),
                 .textShadowPpu = _textShadow->PixelsPerUnitMultiplier()};
}

// The minimum size and the shadow are set first, because the base call fits the caption at once.
// Each value has a branch for the old look too, which undoes an earlier showing in the new one.
void QuilEmojiElementVeltrix::Initialize(QuilEmojiData data) {
    _text.minSize = _isNewEmoji ? _minTextSizeForNewEmoji : _defaults.minTextSize;
    const Vec2 corner = _defaults.textShadowOffsetMin;
    // Only the bottom edge moves; the left one keeps its default.
    _textShadow->GetNode()->SetOffsetMin({corner.x, _isNewEmoji ? _textShadowBottomOffsetForNewEmoji : corner.y});
    _textShadow->SetPixelsPerUnitMultiplier(_isNewEmoji ? _textShadowPpuForNewEmoji : _defaults.textShadowPpu);
    QuilEmojiElementBase::Initialize(std::move(data));
}

// Scales the label's size delta and the paddings by the same factor, so that the label's inset and
// the margins in `ShowCaption` agree. Starting from the defaults, a factor of 1.5 turns a padding
// of 20 into 30 on every call, not into 45 on the second.
void QuilEmojiElementVeltrix::UpdateText() {
    const Vec2 factor = _isNewEmoji ? _textPaddingScaleForNewEmoji : Vec2(1);
    _text.label->GetNode()->SetSizeDelta(_defaults.textSizeDelta * factor);
    _text.paddings = _defaults.textPaddings * factor;
    QuilEmojiElementBase::UpdateText();
}

void QuilEmojiElementVeltrix::UpdateView() {
    // Goes first because it sets the shadow's activity too, and the choice below is the one that
    // stays.
    QuilEmojiElementBase::UpdateView();
    if (!IsInitialized() || !Data()) return;
    const bool hasNoShadow = _isNewEmoji && std::ranges::find(_idsWithoutShadowForNewEmoji, Data()->EmojiId()) !=
                                                _idsWithoutShadowForNewEmoji.end();
    _emojiShadow->SetActive(!hasNoShadow);
    _emojiShadow->SetLocalScale(_defaults.shadowScale * (_isNewEmoji ? _shadowScaleForNewEmoji : 1));
}

Sequence QuilEmojiElementVeltrix::PlayAnimation(Action onComplete) {
    if (!_isNewEmoji) return QuilEmojiElementBase::PlayAnimation(std::move(onComplete));
    const Sequence showing = BeginShowing();
    // Taken while the sequence holds only the show: 0.2 + 0.35 = 0.55, whatever the face's length.
    // A face of 1 second runs from 0.2 to 1.2 and is still playing when the hide goes from 0.55 to
    // 0.95; `onComplete` then waits for 1.2. The start delay of 0.05 comes on top.
    const float hideTime = showing.Duration() + kHideDelay;
    showing.SetDelay(kStartDelay);
    return showing.Append(PlayFace()).Insert(hideTime, HideAnimation()).AppendCallback(std::move(onComplete));
}

Sequence QuilEmojiElementVeltrix::ShowAnimation() {
    if (!_isNewEmoji) return QuilEmojiElementBase::ShowAnimation();
    // The game's `Custom6`, which lies above the kit's layer.
    return PopIn(kShowDuration, ui::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f));
}

Sequence QuilEmojiElementVeltrix::HideAnimation() {
    if (!_isNewEmoji) return QuilEmojiElementBase::HideAnimation();
    // The game's `EaseBoth2`, likewise.
    const Easing ease = ui::AnimationUtils::CreateCurve(0.42f, 0, 0.58f, 1);
    // The resting height, read before anything moves the root.
    const float y = _root->AnchoredPosition().y;
    const Sequence hide = Sequence::Create(this)
                              .Join(tween::AnchorPosY(_root, y + kHideRise, kHideDuration).SetEase(ease))
                              .Join(tween::Fade(_canvasGroup, 0, kHideDuration).SetEase(ease));
    // Puts the root back at its resting height once it is invisible; otherwise each showing would
    // start 30 higher than the last.
    hide.OnKill({this, [this, y] {
                     _root->SetAnchoredPosition({_root->AnchoredPosition().x, y});
                     _canvasGroup->SetAlpha(0);
                     GetNode()->SetActive(false);
                 }});
    return hide;
}

}  // namespace veltrix::kit
