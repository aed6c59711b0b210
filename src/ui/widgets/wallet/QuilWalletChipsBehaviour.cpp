/*
 * Builds one wallet chip, fits its pill to the formatted amount, and makes the sequence that
 * counts the amount up. `Compose` fills the element references and the layout list, so it has to
 * run before `Initialize`, which takes the data and picks a layout by screen width. Text comes
 * next and `UpdateLayout` last, because the pill's width is measured from the label.
 * `AddAmountSequence` then joins the icon's pulse, the counting steps and, where needed, the
 * change of width.
 */
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"

#include "engine/tween/Tweens.h"
#include "sound/PlaybackController.h"
#include "themes/Themed.h"
#include "ui/kit/utils/TweenExtensions.h"
#include "ui/widgets/framework/Constants.h"
#include "ui/widgets/framework/FragmentsSlicer.h"

namespace veltrix::widgets {

namespace {

constexpr const char* kCollectSound = "WidgetCoinsCollect";

}  // namespace

void ApplyFontStyle(Label& label, localization::LocalizedRichFont& font, localization::ProjectFontStyle style) {
    // An unchanged style skips the size reset, so a size that the language's font has already
    // brought is not overwritten.
    if (font.FontStyle() != style) {
        // The language's font of the new style, once applied, brings its own size.
        label.SetFontSize(static_cast<float>(localization::LookOf(style).size));
        font.SetFontStyle(style);
    }
    font.Start();
}

ui::Element QuilWalletChipsBehaviour::Template() {
    return ui::View<QuilWalletChipsBehaviour>(&QuilWalletChipsBehaviour::Compose);
}

ui::Element QuilWalletChipsBehaviour::Compose() {
    using enum WidgetsThemeColorKey;
    layoutSettingsList = {{.layoutType = QuilWalletLayoutType::Medium,
                           .rootHeight = 32,
                           .rootMinWidth = 68,
                           .rootMaxWidth = 88,
                           .iconSize = {24, 24},
                           .paddings = {4, 10},
                           .shadowOffsetMin = {0, -2},
                           .shadowOffsetMax = {0, -2},
                           .space = 4,
                           .amountFontStyle = localization::ProjectFontStyle::SubheadlineBold},
                          {.layoutType = QuilWalletLayoutType::Large,
                           .rootHeight = 40,
                           .rootMinWidth = 84,
                           .rootMaxWidth = 104,
                           .iconSize = {28, 28},
                           .paddings = {6, 12},
                           .shadowOffsetMin = {0, -2},
                           .shadowOffsetMax = {0, -2},
                           .space = 6,
                           .amountFontStyle = localization::ProjectFontStyle::BodyBold}};
    // Only a starting style: `UpdateTextWithCustomValue` switches to the chosen layout's own, so a
    // Large chip goes from SubheadlineBold to BodyBold with its first text.
    const localization::ProjectFontStyle fontStyle = layoutSettingsList.front().amountFontStyle;
    const ui::TextOptions style{.size = static_cast<float>(localization::LookOf(fontStyle).size),
                                .weight = FontWeight::Heavy,
                                .color = ui::Themed(WidgetsWalletText),
                                .wrap = false};
    return ui::Element("Chip")
        .Add(ui::Panel({.color = ui::Themed(WidgetsWalletBackgroundShadow), .radius = ui::kRound, .softness = 6})
                 .Name("Shadow")
                 .Into(_shadow),
             ui::Pill(ui::Themed(WidgetsWalletBackground)).Name("Background"),
             ui::Picture().Name("Icon").Anchor({0, 0.5f}).Pivot({0.5f, 0.5f}).Size(0).NeverMirrored().Into(_icon),
             ui::Text("", style).With<localization::LocalizedRichFont>(fontStyle).Into(_text).Into(_font))
        .Size(0)
        .IgnoreInput();
}

// Both pointers must be set: the icon is read from the data at once, and later calls use data and
// formatter unchecked.
void QuilWalletChipsBehaviour::Initialize(WalletDataPtr data, AmountFormatterPtr formatter, float fullScreenWidth,
                                          int chipIndex) {
    _data = std::move(data);
    _formatter = std::move(formatter);
    index = chipIndex;
    _icon->SetSprite(_data->icon);

    _actualLayout = GetWalletLayout(fullScreenWidth);
    // Without a matching entry the settings stay as they were; on a first call they are all zero,
    // and `WidthFor` would then return 0.
    const auto found = std::ranges::find(layoutSettingsList, _actualLayout, &LayoutSettings::layoutType);
    if (found != layoutSettingsList.end()) _actualLayoutSettings = *found;
}

QuilWalletLayoutType QuilWalletChipsBehaviour::GetWalletLayout(float fullScreenWidth) const {
    // The limit itself counts as large: by default 360 gives Large and 359 gives Medium. Small is
    // never chosen here.
    return fullScreenWidth >= largeItemScreenWidth ? QuilWalletLayoutType::Large : QuilWalletLayoutType::Medium;
}

void QuilWalletChipsBehaviour::UpdateTextWithCustomValue(int value) {
    // The style goes first, so that the text is measured later in the font of the chosen layout.
    ApplyFontStyle(*_text, *_font, _actualLayoutSettings.amountFontStyle);
    _text->SetText(_formatter->GetAmountLocalized(value));
}

void QuilWalletChipsBehaviour::UpdateText(bool showResultAmount) {
    UpdateTextWithCustomValue(_data->startAmount + (showResultAmount ? additionalAmount : 0));
}

float QuilWalletChipsBehaviour::MarginsWidth() const {
    const LayoutSettings& layout = _actualLayoutSettings;
    // Everything across the chip except the text; for Medium 4 + 24 + 4 + 10 = 42.
    return layout.paddings.x + layout.iconSize.x + layout.space + layout.paddings.y;
}

float QuilWalletChipsBehaviour::WidthFor(float textWidth) const {
    const LayoutSettings& layout = _actualLayoutSettings;
    // The maximum is applied last and wins. On Medium a text 30 wide gives 72, one of 20 gives 62
    // and is raised to 68, and one of 60 gives 102 and is cut to 88.
    return std::min(std::max(textWidth + MarginsWidth(), layout.rootMinWidth), layout.rootMaxWidth);
}

void QuilWalletChipsBehaviour::UpdateLayout() {
    const LayoutSettings& layout = _actualLayoutSettings;
    Icon()->SetSize(layout.iconSize);
    // The icon's pivot is its centre, hence the half width: on Medium its centre lies at 4 + 12 =
    // 16.
    Icon()->SetAnchoredPosition({layout.paddings.x + layout.iconSize.x / 2, 0});
    Node& text = *_text->GetNode();
    // Taking the right margin off again leaves the text's left edge, 42 - 10 = 32 on Medium. The
    // vertical offsets are kept.
    text.SetOffsets({MarginsWidth() - layout.paddings.y, text.OffsetMin().y}, {-layout.paddings.y, text.OffsetMax().y});
    GetNode()->SetSize({WidthFor(_text->PreferredWidth()), layout.rootHeight});
    _shadow->SetOffsets(layout.shadowOffsetMin, layout.shadowOffsetMax);
}

QuilWalletChipsBehaviour::Resize QuilWalletChipsBehaviour::UpdateSizeSequence(float duration) {
    // Measures the final text without showing it, so the pill can be resized while the label still
    // shows another amount.
    const std::string result = _formatter->GetAmountLocalized(_data->startAmount + additionalAmount);
    const float width = WidthFor(_text->PreferredSize(result).x);
    return {kit::SequenceOf(*this).Append(tween::SizeDelta(GetNode(), {width, GetNode()->Height()}, duration)),
            width > GetNode()->Width()};
}

Sequence QuilWalletChipsBehaviour::AddAmountSequence() {
    const Curve& ease = Animations::DefaultCurve();
    // Mirroring here is the renderer's, never a negative scale, so the pulse leaves the icon as the language shows it.
    const Sequence sequence = kit::SequenceOf(*this);
    // The kill handler puts the scale back to 1, so a pulse cut short does not leave the icon
    // enlarged.
    sequence.Append(tween::Scale(Icon(), animation.iconScale, animation.iconScaleDuration).SetEase(ease))
        .Append(tween::Scale(Icon(), 1, animation.iconScaleDuration).SetEase(ease))
        .OnKill({this, [this] { Icon()->SetLocalScale(1); }});

    float at = 0;
    const int start = _data->startAmount;
    // The steps are inserted at their own times and run alongside the pulse. With the defaults,
    // nine values would end at 0.4 s, within the pulse's 0.6 s.
    for (const int value : FragmentsSlicer::GetFragments(start, start + additionalAmount, animation.fragmentsLimit)) {
        const auto step = [this, value] {
            UpdateTextWithCustomValue(value);
            // All chips count together, so one sounds for all.
            if (index == 0) sound::PlaybackController::PlaySound(kCollectSound);
        };
        sequence.InsertCallback(at, {this, step});
        at += animation.fragmentsChangeInterval;
    }

    // A chip that grows has done so during its badge's flight.
    const Resize resize = UpdateSizeSequence(animation.iconScaleDuration);
    if (resize.grows) {
        // The sequence exists before `grows` is known, so one that is not placed has to be killed.
        // A chip of equal or smaller width is resized after the pulse instead.
        resize.sequence.Kill();
    } else {
        sequence.Append(resize.sequence);
    }
    return sequence;
}

}  // namespace veltrix::widgets
