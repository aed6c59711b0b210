/*
 * Builds a tooltip from a zero-size root and a bubble that holds a label, then places it, fades it
 * in and hides it again. Compose binds the label, the bubble and the canvas group that the other
 * methods drive. A show measures the text, sizes the bubble, clamps the root inside its parent and
 * starts a sequence that fades in, waits and calls the hide. Showing and hiding share one sequence
 * handle, so each kills what the other left running.
 */
#include "liveops/preparation/screen/EventPreparationTooltip.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/preparation/screen/Constants.h"
#include "localization/rtl/RichTextExt.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;
constexpr Color kBubble = Color::Hex(0x051242, 0.92f);
constexpr Vec2 kPadding{14, 10};

}  // namespace

ui::Element EventPreparationTooltip::Template(Options options) {
    return ui::View<EventPreparationTooltip>(&EventPreparationTooltip::Compose, options);
}

ui::Element EventPreparationTooltip::Compose() {
    return ui::Element("Tooltip")
        .Anchor({0, 0})
        .Size(0, 0)
        .IgnoreInput()
        .Add(ui::Element("Content")
                 .Anchor({0.5f, 0})
                 .Pivot({0.5f, 0})
                 .Size(0, 0)
                 .Background({.color = kBubble, .radius = 14})
                 .Add(ui::Text("", {.size = 15, .weight = FontWeight::Medium, .color = Color::White()})
                          .Inset({kPadding.x, kPadding.y})
                          .Into(_label))
                 .Into(_content))
        .Into(_canvasGroup);
}

void EventPreparationTooltip::Awake() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void EventPreparationTooltip::OnDestroy() {
    _sequence.Kill();
}

void EventPreparationTooltip::ShowTooltip(const std::string& text, bool needFixArabicLines, Vec2 position,
                                          Vec2 additionalOffset) {
    _isShown = true;
    Node* node = GetNode();
    Node* parent = node->Parent();
    _label->SetText(text);
    // The bubble hugs its text, and a text wider than allowed wraps at the widest bubble.
    const float width = std::min(_label->PreferredWidth() + 2 * kPadding.x, _options.maxWidth);
    // The height is measured at the bubble's width less its padding. With the default options a
    // preferred width of 300 gives min(328, 260) = 260, so the text wraps at 232.
    const float height = _label->PreferredSize(width - 2 * kPadding.x).y + 2 * kPadding.y;
    _content->SetSize({width, height});
    Layout::RebuildNow(_content);

    node->SetPosition(position);
    // The point arrives in world space and is read back as an anchored position, the space in
    // which the offsets and the clamp work.
    Vec2 at = node->AnchoredPosition() + additionalOffset + _options.positionOffset;
    const Vec2 room = parent ? parent->Size() : Vec2(0, 0);
    const float edge = _options.arrowOffset + _options.offsetFromParentSide;
    // A parent narrower than both margins would give clamp an empty range, which is undefined; the arrow keeps the
    // left.
    at.x = std::clamp(at.x, edge, std::max(edge, room.x - edge));
    at.y = std::min(at.y, room.y);
    node->SetAnchoredPosition(at);

    // The bubble stays on the screen even where its arrow may not.
    _content->SetAnchoredPosition({0, 0});
    // Free space on each side of the bubble. With at.x = 26, a bubble 260 wide and a parent 400
    // wide, left is 26 - 130 - 12 = -116 and right is 232, so the bubble shifts by 116 and starts
    // at 12. When neither side has room it stays centred on the arrow.
    const float left = at.x - width / 2 - _options.offsetFromParentSide;
    const float right = room.x - (at.x + width / 2) - _options.offsetFromParentSide;
    if (left < 0 && right > 0) _content->SetAnchoredPosition({-left, 0});
    if (left > 0 && right < 0) _content->SetAnchoredPosition({right, 0});

    node->SetAnchoredPosition(at - Vec2(0, A::TooltipMoveDistance));
    _canvasGroup->SetAlpha(0);
    Layout::RebuildNow(node);
    if (needFixArabicLines) localization::RichTextExt::FixArabicLines(_label);

    _sequence.Kill();
    _sequence = Sequence::Create(this);
    _sequence.Append(tween::Fade(_canvasGroup, 1, A::TooltipShowDuration).SetEase(Ease::OutBack))
        .Join(tween::AnchorPosY(node, at.y, A::TooltipShowDuration).SetEase(Ease::OutBack))
        .AppendInterval(A::TooltipHideDelay)
        .AppendCallback({this, [this] {
                             // Lets go of the handle first, since HideTooltip kills `_sequence`,
                             // which would otherwise still be the one running this callback.
                             _sequence = nullptr;
                             HideTooltip();
                         }});
}

void EventPreparationTooltip::HideTooltip() {
    // A second hide would move the node down by another TooltipMoveDistance and restart the fade.
    if (!_isShown) return;
    _isShown = false;
    _sequence.Kill();
    Node* node = GetNode();
    _sequence = Sequence::Create(this);
    _sequence.Append(tween::Fade(_canvasGroup, 0, A::TooltipShowDuration).SetEase(Ease::OutCubic))
        .Join(tween::AnchorPosY(node, node->AnchoredPosition().y - A::TooltipMoveDistance, A::TooltipShowDuration)
                  .SetEase(Ease::OutCubic));
}

}  // namespace veltrix::preparation
