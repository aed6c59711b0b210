/*
 * Hands each text to the label's `LocalizedLabel`, which is added to the node on first use and
 * shows the text again when the language changes. The builder forms wrap the same calls in a
 * `Wording`.
 */
#include "localization/Localized.h"

#include "localization/components/LocalizedLabel.h"

namespace veltrix::localization {

void ShowLocalizedList(Label* label, StringKey key, std::vector<FormatArg> arguments) {
    if (label) LocalizedLabel::Of(*label).Show(std::move(key), std::move(arguments));
}

void ShowText(Label* label, std::string text) {
    if (label) LocalizedLabel::Of(*label).ShowText(std::move(text));
}

}  // namespace veltrix::localization

namespace veltrix::ui {

Wording LocalizedList(localization::StringKey key, std::vector<FormatArg> arguments) {
    // Captured by value, because the wording can run after this call has returned and its
    // parameters are gone.
    return Wording([=](Label& label) { localization::ShowLocalizedList(&label, key, arguments); });
}

Wording Shaped(std::string text) {
    return Wording([=](Label& label) { localization::ShowText(&label, text); });
}

TextOptions Styled(ProjectFontStyle style, Ink color, TextAlignment align) {
    const localization::FontStyleLook look = localization::LookOf(style);
    return {.size = static_cast<float>(look.size), .weight = look.weight, .color = std::move(color), .align = align};
}

}  // namespace veltrix::ui
