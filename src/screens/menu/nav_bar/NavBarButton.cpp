/*
 * Builds one button from its template, as an icon or a localized word, and gives its owner the
 * width and anchoring to place it with. Building stores the type that a click reports and the
 * least width that the measuring uses. The owner measures first, then calls one of the two side
 * methods, and moves the button last, because those methods set the offsets anew.
 */
#include "screens/menu/nav_bar/NavBarButton.h"

#include <algorithm>

#include "localization/Localized.h"
#include "ui/kit/layout/RectTransformExt.h"

namespace veltrix::screens {

namespace {

/// Keeps a word as far from the screen's edge as an icon is.
constexpr float kTextPadding = 10;

}  // namespace

ui::Element NavBarButton::Template(const NavBarButtonTemplate& look, const ui::Ink& color) {
    return ui::View<NavBarButton>([look, color](NavBarButton& button) { return button.Compose(look, color); })
        .Name(look.type == NavBarButtonType::DoneText ? "DoneText" : EnumName(look.type));
}

ui::Element NavBarButton::Compose(const NavBarButtonTemplate& look, const ui::Ink& color) {
    _type = look.type;
    _minWidth = look.minWidth;
    const ui::TextOptions textLook{.weight = FontWeight::SemiBold, .color = color, .wrap = false};
    // Only the word fills _textField; with an icon it stays null, which is how the width is told
    // apart later.
    const ui::Element face = look.icon.empty() ? ui::Text(ui::Localized(look.textKey), textLook).Into(_textField)
                                               : ui::Icon(look.icon, 26, color);
    return ui::Element("Button").Size(_minWidth, 0).Add(face).Tappable().Into(_button);
}

void NavBarButton::OnSubscribe(Callback<NavBarButtonType> onClick) {
    _button->Clicked.Subscribe(this, [this, onClick] { onClick(_type); });
}

// With a minimum of 44, a word 40 wide gives 60, and one 20 wide gives max(44, 40) = 44.
float NavBarButton::GetPreferredWidth() const {
    return _textField ? std::max(_minWidth, _textField->PreferredWidth() + 2 * kTextPadding) : _minWidth;
}

void NavBarButton::SetXPosition(float x) {
    kit::SetAnchoredPositionX(*GetNode(), x);
}

void NavBarButton::SetLeftSidedLayoutParameters(float width) {
    GetNode()->SetAnchors({0, 0}, {0, 1});
    GetNode()->SetPivot({0, 0.5f});
    GetNode()->SetOffsets({0, 0}, {width, 0});
}

// The pivot lies on the right edge, so a move inwards needs a negative x.
void NavBarButton::SetRightSidedLayoutParameters(float width) {
    GetNode()->SetAnchors({1, 0}, {1, 1});
    GetNode()->SetPivot({1, 0.5f});
    GetNode()->SetOffsets({-width, 0}, {0, 0});
}

}  // namespace veltrix::screens
