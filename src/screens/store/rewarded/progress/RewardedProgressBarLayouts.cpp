/*
 * Fills the text under a progress bar, either one line or a percentage above a line. Template
 * stores the localization keys in the component and binds labels that are still empty. Setup looks
 * the keys up and writes the labels, so it has to run before there is anything to read.
 */
#include "screens/store/rewarded/progress/RewardedProgressBarLayouts.h"

#include "core/extensions/ColorExt.h"
#include "engine/base/Strings.h"
#include "localization/Localized.h"
#include "screens/store/rewarded/RewardedKeys.h"
#include "screens/store/rewarded/content/RewardedPopupContentPart.h"
#include "themes/Themed.h"

namespace veltrix::screens {

namespace {

constexpr float kSpaceBeforeText = 16;
constexpr float kSpaceBetweenTexts = 8;
constexpr float kSpaceAfterText = 20;

// The spacing counts only for the two-text layout, as the other adds a single child.
ui::Element Lines() {
    return ui::Column({.spacing = kSpaceBetweenTexts, .padding = {0, kSpaceBeforeText, 0, kSpaceAfterText}});
}

}  // namespace

ui::Element RewardedProgressBarLayout::Template(std::string textKey) {
    return ui::View<RewardedProgressBarLayout>([textKey](RewardedProgressBarLayout& self) {
        self._textLocalizationKey = textKey;
        return Lines().Add(RewardDescription({}).Into(self._text));
    });
}

// The line reads the same at any progress; the parameter is there for the shared base.
void RewardedProgressBarLayout::Setup(float /*progress*/) {
    localization::ShowLocalized(_text, _textLocalizationKey);
}

ui::Element RewardedProgressBarTwoTextLayout::Template(std::string percentKey, Color percentColor,
                                                       std::string labelKey) {
    return ui::View<RewardedProgressBarTwoTextLayout>([=](RewardedProgressBarTwoTextLayout& self) {
        self._percentLocalizationKey = percentKey;
        self._percentTextColor = percentColor;
        self._labelLocalizationKey = labelKey;
        const ui::TextOptions style{
            .size = 20, .weight = FontWeight::Bold, .color = ui::Themed(RewardedThemeColorsKey::rw_title)};
        return Lines().Add(ui::Text("", style).Name("Percent").Into(self._percentText),
                           RewardDescription({}).Into(self._labelText));
    });
}

void RewardedProgressBarTwoTextLayout::Setup(float progress) {
    // As a float, 29 of 100 falls just short of 0.29.
    constexpr float kRoundingSlack = 1e-4f;
    const std::string pattern = localization::Localize(_percentLocalizationKey);
    // With an empty pattern the percentage label is left as it was, and the line below it is still
    // set.
    if (!pattern.empty()) {
        // The colour goes in before Format runs, and the search text includes the quotes, so they
        // are replaced along with the name.
        const std::string colored = ReplaceAll(pattern, "\"progress_orange\"", core::ToStringHexRGB(_percentTextColor));
        // Rounding down keeps an unfinished level from reading 100: a progress of 0.996 gives 99.
        localization::ShowText(_percentText, Format(colored, FloorToInt(progress * 100 + kRoundingSlack)));
    }
    localization::ShowLocalized(_labelText, _labelLocalizationKey);
}

}  // namespace veltrix::screens
