/*
 * Draws a pill-shaped button and keeps its colours and width in step with the theme, the language
 * and its text. `Initialize` stores the data and colours the pill, but the text waits for
 * `UpdateText`, and clicks and change events arrive only between `Subscribe` and `Unsubscribe`. A
 * click is passed on with the widget's own data, provided both data pointers are set.
 */
#include "ui/widgets/header/QuilWidgetButton.h"

#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "themes/ThemeManager.h"

namespace veltrix::widgets {

ui::Element QuilWidgetButton::Template() {
    return ui::View<QuilWidgetButton>(&QuilWidgetButton::Compose);
}

ui::Element QuilWidgetButton::Compose() {
    return ui::Pill({})
        .Add(ui::Text("", {.size = 14, .weight = FontWeight::Bold, .wrap = false}).Width(0).Into(_text))
        .Size(minWidth, 28)
        .Into(_background)
        .Into(_button)
        .Into(_canvasGroup);
}

void QuilWidgetButton::Initialize(std::shared_ptr<QuilWidgetButtonData> data, WidgetDataPtr widgetData) {
    _data = std::move(data);
    _widgetData = std::move(widgetData);
    UpdateButtonColors();
}

void QuilWidgetButton::Subscribe() {
    // A second call changes nothing, so a click can't be handled twice.
    if (_subscription) return;
    _subscription = std::make_unique<Object>();
    _button->Clicked.Subscribe(_subscription.get(), [this] { OnClick(); });
    themes::ThemeManager::OnThemeChanged().Subscribe(_subscription.get(), [this] { UpdateButtonColors(); });
    if (auto* strings = localization::LocalizationControllerBase::Instance()) {
        strings->OnLanguageChange.Subscribe(_subscription.get(), [this] { UpdateText(); });
    }
}

void QuilWidgetButton::Unsubscribe() {
    _subscription.reset();
}

void QuilWidgetButton::UpdateText() {
    if (!_data || !IsActiveAndEnabled()) return;
    localization::ShowText(_text, _data->GetButtonText());
    const float textWidth = _text->PreferredWidth();
    // A text 40 wide needs 40 + 20 = 60 and gets the minimum of 72; one 90 wide gets 110. The last
    // `max` keeps a `maxWidth` below `minWidth` from winning.
    const float width = std::min(std::max(minWidth, textWidth + 2 * paddings), std::max(minWidth, maxWidth));
    GetNode()->SetWidth(width);
    _text->GetNode()->SetWidth(std::min(textWidth, width - 2 * paddings));
}

void QuilWidgetButton::UpdateButtonColors() {
    const auto themed = [](const std::string& key, const Graphic& graphic) {
        // Without a themed colour the graphic keeps its present one.
        return themes::ThemeManager::GetColorStatic(key, true).value_or(graphic.GetColor());
    };
    ColorPair colors{themed(themeKeyBackground, *_background), themed(themeKeyText, *_text)};
    // The themed pair still serves where the override has no getter.
    if (_data && _data->ui.overrideColors) colors = _data->ui.getColors.Or(colors);
    _background->SetColor(colors.first);
    _text->SetColor(colors.second);
}

void QuilWidgetButton::OnClick() {
    // The click may end the widget.
    const WidgetDataPtr widgetData = _widgetData;
    if (_data && widgetData) _data->click(*widgetData);
}

}  // namespace veltrix::widgets
