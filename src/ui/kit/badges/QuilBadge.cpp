/*
 * Shows a small pill with a text, coloured and sized by a style that can come from the content,
 * the badge or the kit's settings. Show takes content from the badge's data, and when something
 * changed it runs the colour, layout and content updates in that order before switching the node
 * on or off. Colour schemes are laid over the style and can change at any time, as can the theme
 * once Subscribe was called.
 */
#include "ui/kit/badges/QuilBadge.h"

#include "localization/components/LocalizedLabel.h"
#include "themes/ThemeManager.h"
#include "themes/ThemedElements.h"
#include "ui/framework/effects/gradients/LinearGradients.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {

ui::Element QuilBadge::Template(StyleName style) {
    return ui::View<QuilBadge>([style](QuilBadge& badge) {
        badge.style = style;
        return ui::Pill({})
            .Size(0)
            .Hidden()
            .IgnoreInput()
            .Into(badge._backgroundImage)
            .Add(ui::Text("", {.weight = FontWeight::Bold, .wrap = false, .shrink = 1}).Into(badge._messageText));
    });
}

void QuilBadge::Initialize(QuilBadgeDataPtr data) {
    _badgeData = std::move(data);
    _contentData = {};
    _isShown = false;
    _runtimeColorScheme.reset();
}

bool QuilBadge::Show(bool force) {
    // An unforced call on a shown badge stops here, so new content from the data's delegate is not
    // picked up.
    if (_isShown && !force) return _contentData.isShown;

    const QuilBadgeContentData content = _badgeData ? _badgeData->GetContent(force) : QuilBadgeContentData();
    // The second test matters after Hide, which keeps the content: the content then compares
    // equal, yet the badge has to be drawn again.
    const bool isChanged = content != _contentData || content.isShown != _isShown;
    _contentData = content;
    _isShown = content.isShown;
    if (_isShown && isChanged) {
        UpdateColors();
        // Has to come before UpdateContent: it sets the font that the text is measured with, and
        // puts the width back to the style's minimum, which UpdateContent then widens.
        UpdateLayout();
        UpdateContent();
    }
    // Also when nothing changed: a badge that was initialised again may still be on screen.
    GetNode()->SetActive(_isShown);
    return _isShown;
}

bool QuilBadge::ShowContent(QuilBadgeContentData content) {
    _badgeData = std::make_shared<QuilBadgeData>(std::move(content));
    return Show(true);
}

void QuilBadge::Hide() {
    // The content stays, so a later Show brings the same badge back without new data.
    if (std::exchange(_isShown, false)) GetNode()->SetActive(false);
}

void QuilBadge::ApplyColorScheme(const QuilBadgeColorScheme& scheme) {
    if (_runtimeColorScheme == scheme) return;
    _runtimeColorScheme = scheme;
    UpdateColors();
}

void QuilBadge::ApplyGradientColorScheme(ui::QuilLinearGradientDataSo data, Color text, Color fallback) {
    ApplyColorScheme(QuilBadgeColorScheme::Gradient(std::move(data), text, fallback));
}

void QuilBadge::ApplyGradientColorScheme(Color start, Color end, Color text, float angle) {
    ApplyColorScheme(QuilBadgeColorScheme::Gradient(start, end, text, angle));
}

void QuilBadge::ResetColorScheme() {
    // Colours fall back to `colorOverrides` if set, otherwise to the style.
    if (std::exchange(_runtimeColorScheme, std::nullopt)) UpdateColors();
}

void QuilBadge::Subscribe() {
    // Calling Subscribe twice thus leaves a single subscription.
    Unsubscribe();
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &QuilBadge::UpdateColors);
}

void QuilBadge::Unsubscribe() {
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

QuilBadgeStylePtr QuilBadge::GetStyle() const {
    if (_contentData.style) return _contentData.style;
    if (styleOverride) return styleOverride;
    // Comparing names makes a change of `style` drop the cached one. A null result is never taken
    // from the cache, so a badge that asked before the controller existed asks again next time.
    if (_cachedStyle && _cachedStyle->name == style) return _cachedStyle;
    const UiElementsController* controller = UiElementsController::Find();
    _cachedStyle = controller ? controller->Settings()->GetBadgeStyle(style) : nullptr;
    return _cachedStyle;
}

void QuilBadge::UpdateColors() {
    // A runtime scheme hides `colorOverrides` completely; the two are not merged field by field.
    if (const auto& scheme = _runtimeColorScheme ? _runtimeColorScheme : colorOverrides) {
        _messageText->SetColor(scheme->textColor);
        // Set for gradients too: it is what remains when the gradient data turns out to be invalid
        // and SetGradient disables the effect.
        _backgroundImage->SetColor(scheme->backgroundColor);
        return SetGradient(scheme->isGradient ? scheme->gradientBackgroundData : nullptr);
    }

    const QuilBadgeStylePtr look = GetStyle();
    if (!look) return;
    themes::ApplyTheme(themes::ThemedColorData{_backgroundImage, look->backgroundColorThemeKey, true});
    if (look->textColor) {
        _messageText->SetColor(*look->textColor);
    } else {
        themes::ApplyTheme(themes::ThemedColorData{_messageText, look->textColorThemeKey, true});
    }
    SetGradient(look->isGradient ? look->gradientBackgroundData : nullptr);
}

void QuilBadge::UpdateLayout() {
    const QuilBadgeStylePtr look = GetStyle();
    if (!look) return;
    localization::LocalizedLabel::Of(*_messageText).SetFontStyle(look->fontStyle);
    _messageText->SetFontSize(localization::LookOf(look->fontStyle).size);
    // The pill is drawn with fully round ends at any height, so no sprite density needs fitting to it.
    GetNode()->SetSize({look->minWidth, look->minHeight});
}

void QuilBadge::UpdateContent() {
    const QuilBadgeStylePtr look = GetStyle();
    if (!look) return;
    const bool hasText = look->name != StyleName::Tiny && !_contentData.text.empty();
    if (hasText) localization::LocalizedLabel::Of(*_messageText).ShowText(_contentData.text);
    _messageText->GetNode()->SetActive(hasText);
    // The padding counts once for each side. With a minimum of 20 and a padding of 6, a text 30
    // wide gives 42, while one 5 wide gives 17 and so stays at 20.
    const float textWidth = hasText ? _messageText->PreferredWidth() + 2 * look->horizontalPadding : 0;
    GetNode()->SetWidth(std::max(look->minWidth, textWidth));
}

void QuilBadge::SetGradient(const ui::QuilLinearGradientDataSo& data) {
    // Looked for on every path, the style's too: a gradient that the template put there, and that no scheme has
    // touched yet, would otherwise stay on over the style's plain colour.
    Node& node = *_backgroundImage->GetNode();
    const bool isValid = QuilBadgeColorScheme::IsGradientDataValid(data);
    // The component is added only for valid data. Null data or a single stop merely disables one
    // that is already there.
    if (isValid) node.GetOrAddComponent<ui::QuilLinearGradient>()->SetData(*data);
    if (auto* gradient = node.GetComponent<ui::QuilLinearGradient>()) gradient->SetEnabled(isValid);
}

}  // namespace veltrix::kit
