/*
 * Composes the badge's tree, fills it from a wallet and fits it to one of two layouts. `Compose`
 * creates the nodes, many with size zero, and stores references to them; `Initialize` then
 * supplies the wallet, the formatter and the click action, and `UpdateLayout` gives the sizes and
 * writes the amount. They have to run in that order, since each uses what the one before has set.
 * Taps reach the click action through an invisible touch graphic, which also dims the face while
 * pressed.
 */
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"

#include "themes/Themed.h"
#include "ui/widgets/framework/Constants.h"
#include "ui/widgets/wallet/QuilRewardedBadgeCanvasGroupButton.h"

namespace veltrix::widgets {

namespace {

using enum WidgetsThemeColorKey;

/// A pill over its soft shadow.
ui::Element Plate(WidgetsThemeColorKey face, WidgetsThemeColorKey shadow) {
    return ui::Element("Plate").Add(
        ui::Panel({.color = ui::Themed(shadow), .radius = ui::kRound, .softness = 4}).Name("Shadow").Offset(0, -2),
        ui::Pill(ui::Themed(face)));
}

}  // namespace

ui::Element QuilRewardBadgeBehaviour::Template() {
    return ui::View<QuilRewardBadgeBehaviour>(&QuilRewardBadgeBehaviour::Compose);
}

ui::Element QuilRewardBadgeBehaviour::Compose() {
    // Filled before the tree is built, because the amount's first font is read from the front
    // entry, here `Small`. `UpdateLayout` later applies the font of the layout in use.
    layoutSettingsList = {{.layoutType = QuilWalletLayoutType::Small,
                           .safeArea = {88, 94},
                           .rootSize = {78, 78},
                           .iconSize = {46, 46},
                           .amountHeight = 26,
                           .amountMinWidth = 52,
                           .amountMaxWidth = 84,
                           .amountBadgePaddings = 10,
                           .mainShadowOffsetMin = {0, -4},
                           .mainShadowOffsetMax = {0, -4},
                           .amountFontStyle = localization::ProjectFontStyle::CalloutBold},
                          {.layoutType = QuilWalletLayoutType::Large,
                           .safeArea = {100, 108},
                           .rootSize = {88, 88},
                           .iconSize = {54, 54},
                           .amountHeight = 30,
                           .amountMinWidth = 60,
                           .amountMaxWidth = 96,
                           .amountBadgePaddings = 12,
                           .mainShadowOffsetMin = {0, -5},
                           .mainShadowOffsetMax = {0, -5},
                           .amountFontStyle = localization::ProjectFontStyle::Title3Bold}};

    const localization::ProjectFontStyle fontStyle = layoutSettingsList.front().amountFontStyle;
    const ui::TextOptions style{.size = static_cast<float>(localization::LookOf(fontStyle).size),
                                .weight = FontWeight::Heavy,
                                .color = ui::Themed(WidgetsRewardedBadgeAmountText),
                                .wrap = false};
    ui::Element amount = Plate(WidgetsRewardedBadgeAmountBackground, WidgetsRewardedBadgeAmountBackgroundShadow)
                             .Name("Amount")
                             .Add(ui::Text("", style)
                                      .Inset({4, 0})
                                      .With<localization::LocalizedRichFont>(fontStyle)
                                      .Into(_amountText)
                                      .Into(_amountFont));
    // Anchored to the middle of the bottom edge with its pivot in the centre, the plate widens
    // equally to both sides.
    ui::Element face = ui::Element("Face").Add(
        ComposeDisc(), amount.Anchor({0.5f, 0}).Pivot({0.5f, 0.5f}).Size(0).Into(_amountCanvasGroup));

    // Needs the finished tree, since it looks up the touch graphic and the face among the node's
    // descendants.
    const auto wireButton = [this](Node& node) {
        auto* graphic = node.GetComponentInChildren<QuilRewardedBadgeCanvasGroupButton>(true);
        // A press fades the face's own group and not `_canvasGroup`, whose alpha the entrance and
        // the flight animate, so the two don't overwrite each other.
        graphic->groups = {node.Find("Face")->GetComponent<CanvasGroup>()};
        _button->SetTargetGraphic(graphic);
        // Pressing takes the face to 0.7 alpha. Disabled keeps full alpha, so a badge that can't
        // be boosted doesn't look dimmed.
        _button->SetColors({.pressed = Color::White().WithAlpha(0.7f), .disabled = Color::White()});
        _button->Clicked.Subscribe(this, &QuilRewardBadgeBehaviour::OnClick);
    };
    // The face ignores input, which leaves the taps to the touch graphic beside it.
    return ui::Element("Badge")
        .Add(face.IgnoreInput().Alpha(1), ui::Element("Touch").With<QuilRewardedBadgeCanvasGroupButton>())
        .Size(0)
        .Apply([this](Node& node) { _button = node.AddComponent<Button>(); })
        .Into(_canvasGroup)
        .Finish(wireButton);
}

ui::Element QuilRewardBadgeBehaviour::ComposeDisc() {
    // Waits out of sight: tilted by 20 degrees and 50 left of the centre, the strip's near edge is
    // about 41 from the centre, while the mask's radius is 39 in the `Large` layout (88 less 5 on
    // each side, halved).
    ui::Element shine =
        ui::Fill(Color::White().WithAlpha(0.8f)).Name("Shine").Size(12, 140).Rotation(-20).Offset(-50, 0);
    ui::Element background = ui::Pill(ui::Themed(WidgetsRewardedBadgeBackground))
                                 .Add(ui::Pill(ui::Themed(WidgetsRewardedBadgeBackgroundInternal)).Inset(5));
    // Keeps its 48 by 24 in both layouts, and stays transparent until a sequence shows it.
    ui::Element adBadge =
        Plate(WidgetsRewardedBadgeAdsBackground, WidgetsRewardedBadgeAdsBackgroundShadow)
            .Name("AdBadge")
            .Add(ui::Row({.padding = {4, 0, 8, 0}}, ui::Icon("play_arrow", 18, Color::White()).NeverMirrored(),
                         ui::Text("×2", {.size = 13, .weight = FontWeight::Heavy, .color = Color::White()})));
    return ui::Element("Content")
        .Add(
            ui::Panel({.color = ui::Themed(WidgetsRewardedBadgeBackgroundShadow), .radius = ui::kRound, .softness = 10})
                .Name("Shadow")
                .Into(_shadowCanvasGroup),
            background.Name("Background").Into(_backgroundCanvasGroup),
            ui::Picture().Name("Icon").Size(0).NeverMirrored().Into(_icon),
            ui::Pill({}).Name("ShineMask").Inset(5).Masks(false).Add(shine.Into(_shineRect)),
            adBadge.Anchor({1, 1}).Pivot({0.5f, 0.5f}).Offset(-14, -8).Size(48, 24).Alpha(0).Into(_adBadgeCanvasGroup))
        .Size(0)
        .Into(_contentRect);
}

void QuilRewardBadgeBehaviour::Initialize(WalletDataPtr data, ClickAction onClick, AmountFormatterPtr formatter,
                                          int chipIndex, bool isAdsButtonEnable) {
    // `data` must not be null: its amount and icon are read right away. The amount isn't written
    // to the label until `UpdateLayout`.
    _data = std::move(data);
    _formatter = std::move(formatter);
    _onClickAction = std::move(onClick);
    index = chipIndex;
    _amount = _data->amount;
    _icon->SetSprite(_data->icon);
    _shadowCanvasGroup->SetAlpha(0);
    // Comes after `_data` is set, because it asks the wallet whether it can be boosted.
    SetButtonInteractable(isAdsButtonEnable);
}

void QuilRewardBadgeBehaviour::SetButtonInteractable(bool interactable) {
    _button->SetInteractable(interactable && _data->IsBoostable());
}

void QuilRewardBadgeBehaviour::OnClick() {
    // Before `Initialize` there is neither a wallet nor an action, so a tap does nothing.
    if (_data) _onClickAction(*this);
}

const QuilRewardBadgeBehaviour::LayoutSettings* QuilRewardBadgeBehaviour::ActualSettings() const {
    // The first entry of the type counts. The pointer leads into the list, so it must not be kept
    // across a change to it.
    const auto found = std::ranges::find(layoutSettingsList, _actualLayout, &LayoutSettings::layoutType);
    return found == layoutSettingsList.end() ? nullptr : &*found;
}

void QuilRewardBadgeBehaviour::UpdateLayout(QuilWalletLayoutType type) {
    _actualLayout = type;
    const LayoutSettings* settings = ActualSettings();
    // Without an entry the badge keeps its sizes, though the new type is already remembered.
    if (!settings) return;

    GetNode()->SetSize(settings->safeArea);
    _contentRect->SetSize(settings->rootSize);
    // Raises the disc from the centre to the top of the safe area: for `Small`, (94 - 78) / 2 = 8.
    _contentRect->SetAnchoredPosition({0, (settings->safeArea.y - settings->rootSize.y) / 2});
    _shadowCanvasGroup->GetNode()->SetOffsets(settings->mainShadowOffsetMin, settings->mainShadowOffsetMax);
    _icon->GetNode()->SetSize(settings->iconSize);

    // Text and font come before the plate, whose width is measured from them. During a count this
    // shows the final amount, as `_amount` already holds it.
    ShowAmount(_amount);
    ApplyFontStyle(*_amountText, *_amountFont, settings->amountFontStyle);
    Node& plate = *_amountCanvasGroup->GetNode();
    plate.SetSize({GetAmountWidth(*settings, _amountText->PreferredSize()), settings->amountHeight});
    // Half its height up, the plate rests on the badge's lower edge. In `Small` it spans 0 to 26
    // and the disc starts at 16, so they overlap by 10.
    plate.SetAnchoredPosition({0, settings->amountHeight / 2});
}

float QuilRewardBadgeBehaviour::GetAmountWidth(const LayoutSettings& settings, Vec2 textSize) {
    // With the `Small` values, a text 40 wide gives 40 + 2 * 10 = 60; one of 20 is raised to 52
    // and one of 90 is cut to 84.
    return Clamp(textSize.x + 2 * settings.amountBadgePaddings, settings.amountMinWidth, settings.amountMaxWidth);
}

void QuilRewardBadgeBehaviour::ShowAmount(int amount) {
    // Changes the label alone, neither `_amount` nor the plate's width, so a count can pass
    // through its steps without resizing the plate.
    _amountText->SetText(_formatter->GetAmountLocalized(amount, true));
}

}  // namespace veltrix::widgets
