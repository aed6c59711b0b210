/*
 * Numbers the text styles and declares the calls that give a style its look and find a style for a
 * weight.
 */
#pragma once

#include "engine/base/Namespace.h"
#include "engine/text/Font.h"

namespace veltrix::localization {

enum class ProjectFontStyle {
    BodyDefault = 0,
    BodyBold,
    BodyItalic,
    BodyBoldItalic,
    BodyBlack,
    CalloutDefault,
    CalloutBold,
    CalloutItalic,
    CalloutBoldItalic,
    CalloutBlack,
    Caption1Default,
    Caption1Bold,
    Caption1Italic,
    Caption1BoldItalic,
    Caption2Default,
    Caption2Bold,
    Caption2Italic,
    Caption2BoldItalic,
    // The number 18 is skipped, so 38 styles run from 0 to 38; code that counts or casts numbers
    // must allow for the gap.
    FootnoteDefault = 19,
    FootnoteBold,
    FootnoteItalic,
    FootnoteBoldItalic,
    FootnoteMedium,
    LargeTitleDefault,
    LargeTitleBold,
    ExtraTitleBold,
    HeadlineBold,
    HeadlineBoldItalic,
    SubheadlineDefault,
    SubheadlineBold,
    SubheadlineItalic,
    SubheadlineBoldItalic,
    Title1Default,
    Title1Bold,
    Title2Default,
    Title2Bold,
    Title3Default,
    Title3Bold,
};

/// What a style looks like in any typeface.
struct FontStyleLook {
    // These defaults equal the look of BodyDefault, and LookOf returns them for an unknown number.
    int size = 17;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
};

FontStyleLook LookOf(ProjectFontStyle style);
/// An upright style of that weight, or of the nearest one.
ProjectFontStyle StyleOfWeight(FontWeight weight);

}  // namespace veltrix::localization
