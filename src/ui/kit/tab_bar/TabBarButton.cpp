/*
 * Builds one tab from an icon and a label, colours both by the selected state and passes taps on
 * with the tab's type. On phones the composed positions stand; on tablets `UpdateLayoutForTablet`
 * has to place the pair, once the button has its width.
 */
#include "ui/kit/tab_bar/TabBarButton.h"

#include "localization/Localized.h"
#include "localization/components/LocalizedRichComponent.h"
#include "themes/ThemeManager.h"

namespace veltrix::kit {

ui::Element TabBarButton::Compose(const TabLook& look, bool isTablet) {
    _type = look.type;
    // Each part is stored twice: by itself for layout, and in `_graphics`, so `SetState` colours
    // the icon and the label in one loop.
    ui::Element icon = ui::Icon(look.icon, isTablet ? 24 : 28).Name("Icon").Into(_icon).Into(_graphics);
    ui::Element label = ui::Text(ui::Localized(look.labelKey),
                                 {.size = isTablet ? 15 : kLabelSize, .weight = FontWeight::SemiBold, .wrap = false})
                            .Name("Label")
                            .Into(_text)
                            .Into(_graphics);
    if (isTablet) {
        icon.At(Align::Left);
        // The width of 0 is a placeholder that `UpdateLayoutForTablet` replaces with the measured
        // one.
        label.At(Align::Left).Size(0, 24);
    } else {
        icon.At(Align::Top, {0, -6});
        label.Left(4).Right(4).Top(34).Height(20);
    }
    return ui::Element("Tab").Size(0, 0).Add(icon, label).Tappable().Into(_button);
}

void TabBarButton::Initialize() {
    StartLabel();
    SetState(_state);
}

void TabBarButton::StartLabel() {
    if (!_text) return;
    if (auto* field = _text->GetNode()->GetComponent<localization::LocalizedRichComponent>()) field->Start();
}

void TabBarButton::SetState(bool isSelected) {
    _state = isSelected;
    const Color color = themes::ColorOf(isSelected ? _enabledColorKey : _disabledColorKey);
    for (const Ref<Graphic>& graphic : _graphics) graphic->SetColor(color);
}

void TabBarButton::OnSubscribe(Callback<TabBarButtonType> onClick) {
    // `_type` is read at the tap, through `this`, not when the subscription is made.
    _button->Clicked.Subscribe(this, [this, onClick] { onClick(_type); });
}

void TabBarButton::OnUnsubscribe() {
    // Empties the whole event, so any other listener on this button's `Clicked` goes too.
    _button->Clicked.Clear();
}

void TabBarButton::SetCommonLayoutParameters() {
    Node& rect = *RectTransform();
    // Both horizontal anchors sit on the parent's left edge, so x counts from there, while the
    // vertical ones stretch. Zero vertical offsets then give the full height, and the horizontal
    // offsets are kept.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetOffsets({rect.OffsetMin().x, 0}, {rect.OffsetMax().x, 0});
}

void TabBarButton::UpdateLayoutForTablet() {
    StartLabel();
    const float width = RectTransform()->Width();
    const float lead = _icon->GetNode()->Width() + _spaceBetweenIconAndText;
    // The text gets its preferred width unless the padding would suffer. With a button 200 wide,
    // an icon 24 wide and text that wants 70, `lead` is 32 and the limit 152, so the text keeps
    // 70, the icon starts at 49 and the label at 81.
    const float textWidth = std::min(_text->PreferredWidth(), width - 2 * _minPadding - lead);
    const float start = (width - lead - textWidth) / 2;

    _icon->GetNode()->SetAnchoredPosition({start, 0});
    _text->GetNode()->SetAnchoredPosition({start + lead, 0});
    _text->GetNode()->SetWidth(textWidth);
}

}  // namespace veltrix::kit
