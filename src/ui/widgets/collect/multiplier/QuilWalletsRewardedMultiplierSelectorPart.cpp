/*
 * Draws one cell of the selector and keeps its factor and horizontal span. Compose leaves glow and
 * border transparent and the shine outside the mask. Initialize fills in the text and gradient and
 * measures the span that IsInside tests, so the cell must already be in place by then.
 * SelectSequence plays the highlight of the chosen cell.
 */
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierSelectorPart.h"

#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "themes/Palette.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::widgets {

ui::Element QuilWalletsRewardedMultiplierSelectorPart::Template() {
    return ui::View<QuilWalletsRewardedMultiplierSelectorPart>(&QuilWalletsRewardedMultiplierSelectorPart::Compose);
}

ui::Element QuilWalletsRewardedMultiplierSelectorPart::Compose() {
    constexpr float kRadius = 10;
    // The cells touch, so that the arrow is always on one; only their faces keep apart.
    const Insets face{2, 0};
    // Starts out of sight: tilted, the strip reaches about 17 to each side of its centre, so its
    // right end is near -29, while the masked face begins at -25.
    ui::Element shine =
        ui::Fill(Color::White().WithAlpha(0.6f)).Name("Shine").Size(10, 70).Rotation(-20).Offset(-46, 0);
    const ui::TextOptions style{.size = 19, .weight = FontWeight::Heavy, .color = Color::White(), .wrap = false};
    return ui::Element("Cell")
        .Add(ui::Panel({.color = palette::kGold.WithAlpha(0), .radius = kRadius, .softness = 10})
                 .Name("Glow")
                 .Inset(-2)
                 .Into(_glow),
             ui::Panel({.radius = kRadius})
                 .Name("Background")
                 .Inset(face)
                 .With<ui::UIGradient>()
                 .Into(_backgroundGradient),
             ui::Panel({.radius = kRadius}).Name("ShineMask").Inset(face).Masks(false).Add(shine.Into(_shine)),
             ui::Panel({.color = Color::White().WithAlpha(0), .radius = kRadius, .stroke = 2})
                 .Name("Border")
                 .Inset(face)
                 .Into(_border),
             ui::Text("", style).Into(_text))
        .Size(kSize.x, kSize.y);
}

void QuilWalletsRewardedMultiplierSelectorPart::Initialize(float multiplier, Color top, Color bottom) {
    _multiplier = multiplier;
    _text->SetText(FormatValue(multiplier, "F1"));
    _backgroundGradient->color1 = top;
    _backgroundGradient->color2 = bottom;
    _backgroundGradient->ManualUpdate();
    // Assumes a centred pivot. A cell at -54 with width 54 spans -81 to -27, in the same space as
    // the arrow.
    _minX = GetNode()->AnchoredPosition().x - GetNode()->Width() / 2;
    _maxX = _minX + GetNode()->Width();
}

Sequence QuilWalletsRewardedMultiplierSelectorPart::SelectSequence() {
    constexpr float kBlink = 0.02f;
    // Brings the cell in front of its neighbours, which it overlaps when it swells to 1.4 times
    // its size. Cells are placed by offset, so the new order does not shift them.
    GetNode()->SetAsLastSibling();
    const Sequence sequence = Sequence::Create(this);
    sequence.Append(tween::Fade(_border, 1, kBlink))
        .Append(tween::Fade(_glow, 1, kBlink))
        .AppendInterval(0.6f)
        .Insert(0, tween::Scale(GetNode(), 1.4f, Animations::kSpringCurveDuration).SetEase(Animations::SpringCurve2()))
        .Insert(0.3f,
                tween::AnchorPosX(_shine, -_shine->AnchoredPosition().x, 1.5f).SetEase(Animations::DefaultCurve()))
        .Insert(Animations::kSpringCurveDuration, tween::Scale(GetNode(), 1, 0.3f));
    // Taken once the other tweens are in, so that border and glow go out exactly at the end. The
    // shine runs from 0.3 to 1.8 s; unless the spring and shrink last longer, the fade starts at
    // 1.78 s.
    const float fadeAt = sequence.Duration() - kBlink;
    return sequence.Insert(fadeAt, tween::Fade(_border, 0, kBlink)).Insert(fadeAt, tween::Fade(_glow, 0, kBlink));
}

}  // namespace veltrix::widgets
