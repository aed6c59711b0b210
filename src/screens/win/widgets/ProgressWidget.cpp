/*
 * Builds a progress card with a title, a count, a bar and a prize, and writes the count.
 * ComposeCard ties the parts to the widget's fields, so it has to be built before SetLevelsText
 * can write to the label.
 */
#include "screens/win/widgets/ProgressWidget.h"

#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "themes/Palette.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

namespace {

constexpr float kCardHeight = 76;
constexpr float kPrizeSize = 52;
constexpr char kLevelsPattern[] = "{0} of {1}";

}  // namespace

ui::Element ProgressWidget::ComposeCard(const ui::Element& background, const char* titleKey, const ui::Element& prize) {
    const Color white = Color::White();
    ui::Element title =
        kit::Heading(titleKey, {.color = white, .align = TextAlignment::Left, .size = 16, .wrap = false});
    // Empty until SetLevelsText fills it.
    ui::Element count =
        kit::Caption("", {.color = white.WithAlpha(0.9f), .align = TextAlignment::Right, .size = 14, .wrap = false});
    ui::Element bar =
        ui::ProgressTrack({.color = palette::kGold, .track = palette::kInk.WithAlpha(0.2f), .thickness = 12});
    // The column takes the free width and the prize keeps its 52, so a narrower card shortens the
    // title and the bar.
    ui::Element elements =
        ui::Row({.spacing = 14, .padding = {20, 0, 14, 0}},
                ui::Column({.spacing = 9}, ui::Row({.spacing = 8}, title.Flex(), count.Name("Count").Into(_text)),
                           bar.Into(_slider))
                    .Flex(),
                ui::Box(prize).Name("Prize").Size(kPrizeSize));

    // The background stays outside _elementsGroup, so a change to that group leaves it alone.
    ui::Element card = ui::Box(background, elements.Into(_elementsGroup)).Name("Card");
    // The outer box holds the height of 76 in the layout, while the card pinned inside it is a
    // node of its own.
    return ui::Box(card.Top().Left().Right().Height(kCardHeight).Into(_contentParent))
        .MinHeight(kCardHeight)
        .PreferredHeight(kCardHeight)
        .IgnoreInput()
        .Into(_group)
        .Into(_layoutElement);
}

void ProgressWidget::SetLevelsText(int levels, int outOf) {
    const auto* const strings = localization::LocalizationControllerBase::Instance();
    const std::optional<std::string> pattern = strings ? strings->TryGetValue(_locKey0Of1) : std::nullopt;
    // No controller, an unknown key and an empty pattern all lead to the fallback below, where 3
    // and 10 read "3 of 10".
    if (pattern && !pattern->empty()) return localization::ShowLocalized(_text, _locKey0Of1, levels, outOf);
    // A count that reads in English beats an empty one while the strings are missing.
    localization::ShowText(_text, Format(kLevelsPattern, levels, outOf));
}

}  // namespace veltrix::screens
