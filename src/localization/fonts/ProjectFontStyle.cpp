/*
 * Maps between text styles and their size, weight and slant. LookOf is a plain table from style to
 * look, and StyleOfWeight goes the other way from a weight alone. The two must agree: the look of
 * a style that StyleOfWeight returns has the weight of the threshold that chose it, or Regular
 * below the lowest.
 */
#include "localization/fonts/ProjectFontStyle.h"

namespace veltrix::localization {

FontStyleLook LookOf(ProjectFontStyle style) {
    using enum ProjectFontStyle;
    using enum FontWeight;
    switch (style) {
        case BodyDefault: return {17, Regular};
        case BodyBold: return {17, Bold};
        case BodyItalic: return {17, Regular, true};
        case BodyBoldItalic: return {17, Bold, true};
        case BodyBlack: return {17, Black};
        case CalloutDefault: return {16, Regular};
        case CalloutBold: return {16, Bold};
        case CalloutItalic: return {16, Regular, true};
        case CalloutBoldItalic: return {16, Bold, true};
        case CalloutBlack: return {16, Black};
        case Caption1Default: return {13, Regular};
        case Caption1Bold: return {13, Bold};
        case Caption1Italic: return {13, Regular, true};
        case Caption1BoldItalic: return {13, Bold, true};
        case Caption2Default: return {12, Regular};
        case Caption2Bold: return {12, Bold};
        case Caption2Italic: return {12, Regular, true};
        case Caption2BoldItalic: return {12, Bold, true};
        case FootnoteDefault: return {14, Regular};
        case FootnoteBold: return {14, Bold};
        case FootnoteItalic: return {14, Regular, true};
        case FootnoteBoldItalic: return {14, Bold, true};
        case FootnoteMedium: return {14, Medium};
        case LargeTitleDefault: return {34, Regular};
        // Bold in a style's name is not always FontWeight::Bold: the large, extra, first and
        // second titles use Heavy and the headline SemiBold, while the third title does use Bold.
        case LargeTitleBold: return {34, Heavy};
        case ExtraTitleBold: return {40, Heavy};
        case HeadlineBold: return {17, SemiBold};
        case HeadlineBoldItalic: return {17, SemiBold, true};
        case SubheadlineDefault: return {15, Regular};
        case SubheadlineBold: return {15, Bold};
        case SubheadlineItalic: return {15, Regular, true};
        case SubheadlineBoldItalic: return {15, Bold, true};
        case Title1Default: return {28, Regular};
        case Title1Bold: return {28, Heavy};
        case Title2Default: return {24, Regular};
        case Title2Bold: return {24, Heavy};
        case Title3Default: return {20, Regular};
        case Title3Bold: return {20, Bold};
    }
    // Reached by a number that names no style, such as 18, and gives the same look as BodyDefault:
    // 17, Regular, upright.
    return {};
}

ProjectFontStyle StyleOfWeight(FontWeight weight) {
    // Heaviest first, because a heavy weight also passes the lighter tests. A weight between two
    // thresholds goes to the lower one. The size varies with the choice: Heavy gives a style of
    // size 28 and Medium one of 14.
    if (weight >= FontWeight::Black) return ProjectFontStyle::BodyBlack;
    if (weight >= FontWeight::Heavy) return ProjectFontStyle::Title1Bold;
    if (weight >= FontWeight::Bold) return ProjectFontStyle::BodyBold;
    if (weight >= FontWeight::SemiBold) return ProjectFontStyle::HeadlineBold;
    if (weight >= FontWeight::Medium) return ProjectFontStyle::FootnoteMedium;
    return ProjectFontStyle::BodyDefault;
}

}  // namespace veltrix::localization
