/*
 * Shows a text bubble with an optional tap action, either at a point or above a control. `Show`
 * slides the bubble to wherever it stands when called, so it has to be placed first; `ShowAbove`
 * does both. While a control is set, the late update places the bubble again when the control or
 * the bubble's height changes, but leaves a running tween alone. `Hide` forgets the control, fades
 * the bubble and then switches its node off.
 */
#include "screens/game/tutorials/pointers/TooltipView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "game_data/theme/GameColorsKey.h"
#include "game_services/AnimationConstants.h"
#include "localization/Localized.h"
#include "themes/Themed.h"

namespace veltrix::screens {
namespace {

namespace curves = game_services::curves;
using game_data::GameColorsKey;

constexpr float kAppearDeltaY = 8;
constexpr float kAppearDuration = 0.3f;
constexpr float kMaxWidth = 288;
constexpr Vec2 kTipSize{22, 9};

}  // namespace

ui::Element TooltipView::Compose() {
    const ui::Ink fill = ui::Themed(GameColorsKey::game_tutorial_tooltip_background_color);
    const ui::TextOptions style{.weight = FontWeight::SemiBold,
                                .color = ui::Themed(GameColorsKey::game_tutorial_tooltip_text_color)};
    // The tip reaches a point into the bubble, so that no seam shows.
    const ui::Element tip = ui::Picture("tutorials/tooltip_tip", fill)
                                .Name("Tip")
                                .Size(kTipSize.x, kTipSize.y)
                                .At(Align::Top, {0, -1})
                                .Pivot({0.5f, 0})
                                .Into(_tip);
    // The pivot is on the top edge, so a longer text makes the bubble grow downwards and the tip
    // stays where it was.
    return ui::Column({.padding = {20, 12}}, ui::Text("", style).Into(_text), tip)
        .Background({.color = fill, .radius = 16, .shadow = ui::kSoftShadow})
        .Hug()
        .MaxWidth(kMaxWidth)
        .Anchor(Vec2(0.5f))
        .Pivot({0.5f, 1})
        .Hidden()
        .Into(_background)
        .Into(_button)
        .Into(_canvasGroup);
}

void TooltipView::SetPosition(Vec2 point, float offsetY) {
    // The tip's pivot is on its base, so this is the world point `offsetY` above its end: with a
    // height of 9 and an offset of 4, 13 above the base. Moving the node by the difference brings
    // that point onto the target.
    const Vec2 up = _tip->TransformPoint({0, _tip->Height() + offsetY});
    GetNode()->SetPosition(GetNode()->Position() + point - up);
}

void TooltipView::Show(const std::string& textKey, const AppearSettings& settings) {
    Node* node = GetNode();
    localization::ShowLocalized(_text, textKey);
    node->SetActive(true);
    _canvasGroup->SetEnabled(true);
    _tip->SetActive(settings.showTip);
    // Without a tap action the bubble takes no raycasts, so it doesn't block what lies under it.
    _background->SetRaycastTarget(static_cast<bool>(settings.onTap));
    // Drops the action of an earlier show, which would otherwise run as well.
    _button->Clicked.Clear();
    _button->Clicked.Subscribe(settings.onTap);

    _tween.Kill();
    const Vec2 rest = node->AnchoredPosition();
    // Starts 8 units higher and sinks to `rest` after the delay.
    node->SetAnchoredPosition(rest + Vec2(0, kAppearDeltaY));
    _tween = Sequence::Create(this)
                 .AppendInterval(settings.delay)
                 .Append(tween::AnchorPosY(node, rest.y, kAppearDuration).SetEase(curves::Custom6()))
                 .Join(tween::Fade(_canvasGroup, 1, kAppearDuration).From(0).SetEase(curves::Custom6()))
                 .OnComplete({this, [this] { _canvasGroup->SetEnabled(false); }});
}

void TooltipView::ShowAbove(Node& control, float gap, const std::string& textKey, const AppearSettings& settings) {
    Node* node = GetNode();
    _tip->SetActive(false);
    // The bubble takes the height of its text only once it is laid out.
    localization::ShowLocalized(_text, textKey);
    node->SetActive(true);
    Layout::RebuildNow(node);
    _control = &control;
    _gap = gap;
    // Must follow the rebuild, whose height it uses, and come before `Show`, which takes the place
    // set here as the resting one.
    PlaceAbove();
    Show(textKey, {.delay = settings.delay, .onTap = settings.onTap});
}

void TooltipView::PlaceAbove() {
    Node* node = GetNode();
    const Node& parent = *node->Parent();
    _placedCorner = _control->WorldCorners()[1];
    _placedHeight = node->Height();
    const Rect area = parent.LocalRect();
    const float anchorY = area.y + node->AnchorMin().y * area.height;
    // Anchored positions count from the anchor, so the wanted top edge is worked out in the
    // parent's space and the anchor's height taken off. With the control's top at 100, a gap of 8
    // and a bubble 40 high, the top edge goes to 148.
    const float top = parent.InverseTransformPoint(_placedCorner).y + _gap + _placedHeight;
    node->SetAnchoredPosition({0, top - anchorY});
}

void TooltipView::LateUpdate() {
    // Placing during a tween would fight with its slide; a change in the meantime is caught once
    // it ends.
    if (!_control || _tween.IsPlaying()) return;
    if (_control->WorldCorners()[1] == _placedCorner && GetNode()->Height() == _placedHeight) return;
    PlaceAbove();
}

void TooltipView::Hide() {
    _tween.Kill();
    _control = nullptr;
    // `Show` disables the group when it has finished, and the fade out needs it again.
    _canvasGroup->SetEnabled(true);
    // Cleared at once, so that a tap on the fading bubble does nothing.
    _button->Clicked.Clear();
    const auto putAway = [this] {
        _canvasGroup->SetEnabled(false);
        GetNode()->SetActive(false);
    };
    const float raised = GetNode()->AnchoredPosition().y + kAppearDeltaY;
    _tween = Sequence::Create(this)
                 .Append(tween::AnchorPosY(GetNode(), raised, kAppearDuration).SetEase(curves::DefaultCurve()))
                 .Join(tween::Fade(_canvasGroup, 0, kAppearDuration).SetEase(curves::DefaultCurve()))
                 .OnComplete({this, putAway});
}

void TooltipView::OnDestroy() {
    if (_button) _button->Clicked.Clear();
}

}  // namespace veltrix::screens
