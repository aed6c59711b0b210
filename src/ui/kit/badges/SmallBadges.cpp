/*
 * Draws notification marks: a dot, a pill with text, and a combination that switches between the
 * two. The combined mark keeps its text in the pill even while the dot is showing, and chooses
 * again whenever the text is set or the mark is shown. Each mark is shown by activating its
 * content node, which starts hidden.
 */
#include "ui/kit/badges/SmallBadges.h"

#include "themes/Themed.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {
namespace {

constexpr float kDotSize = 10;
constexpr float kPillHeight = 19;
constexpr float kTextMargin = 4;

ui::Element Mark(float size) {
    return ui::Circle(size, ui::Themed(ColorKey::badge_background)).Name("Content").Hidden().IgnoreInput();
}

/// In UTF-16 units.
size_t LengthOf(const std::string& text) {
    const std::u32string characters = ToUtf32(text);
    // A character above 0xFFFF takes two units. One emoji of that kind therefore fills a limit of
    // 2, and a digit beside it makes 3.
    return characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
}

}  // namespace

ui::Element BadgeTiny::Template() {
    return ui::View<BadgeTiny>([](BadgeTiny& badge) { return ui::Box(Mark(kDotSize).Into(badge._content)).Hug(); });
}

void BadgeTiny::Show() {
    _content->SetActive(true);
    _isShown = true;
}

void BadgeTiny::Hide() {
    _content->SetActive(false);
    _isShown = false;
}

ui::Element BadgeSmall::Template(float minWidth) {
    return ui::View<BadgeSmall>([minWidth](BadgeSmall& badge) {
        badge._minWidth = minWidth;
        const ui::TextOptions style{.size = 12,
                                    .weight = FontWeight::Bold,
                                    .color = ui::Themed(ColorKey::badge_text),
                                    .wrap = false,
                                    .shrink = 1};
        return ui::Box(Mark(kPillHeight).Into(badge._content).Add(ui::Text("", style).Into(badge._text))).Hug();
    });
}

void BadgeSmall::SetText(std::string text) {
    _text->SetText(std::move(text));
    UpdateWidth();
}

void BadgeSmall::Show() {
    // The template merely stores the minimum width, so this applies it to a pill whose text was
    // never set.
    UpdateWidth();
    BadgeSmallBase::Show();
}

void BadgeSmall::UpdateWidth() {
    // The label has no padding of its own: the pill keeps a margin each side of the text.
    _content->SetWidth(std::max(_text->PreferredWidth() + 2 * kTextMargin, _minWidth));
}

ui::Element BadgeTinySmall::Template(size_t maxCharacters) {
    return ui::View<BadgeTinySmall>([maxCharacters](BadgeTinySmall& badge) {
        badge._maxCharacters = maxCharacters;
        ui::Element content =
            ui::Box(BadgeTiny::Template().Into(badge._badgeTiny), BadgeSmall::Template().Into(badge._badgeSmall));
        return ui::Box(content.Name("Content").Hidden().Into(badge._content)).Hug();
    });
}

void BadgeTinySmall::SetText(std::string text) {
    _badgeSmall->SetText(std::move(text));
    ChooseBadge();
}

void BadgeTinySmall::Show() {
    // Has to come first, because ChooseBadge does nothing until the mark counts as shown.
    BadgeSmallBase::Show();
    ChooseBadge();
}

void BadgeTinySmall::Hide() {
    _badgeTiny->Hide();
    _badgeSmall->Hide();
    BadgeSmallBase::Hide();
}

void BadgeTinySmall::ChooseBadge() {
    // A text set while hidden is just stored; Show makes the choice later.
    if (!IsShown()) return;
    const size_t length = LengthOf(Text());
    // With a limit of 2, "7" and "42" get the pill, while "100" and an empty text get the dot.
    if (length == 0 || length > _maxCharacters) {
        _badgeTiny->Show();
        _badgeSmall->Hide();
    } else {
        _badgeTiny->Hide();
        _badgeSmall->Show();
    }
}

}  // namespace veltrix::kit
