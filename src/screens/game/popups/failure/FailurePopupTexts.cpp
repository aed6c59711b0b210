/*
 * Sizes the texts of the failure popups' buttons and of the store offer. The button part works in
 * one pass, while the offer label needs two: Refresh lays the text out at full size, and FitLines,
 * a frame later, reads the resulting lines and shrinks the text only if it has to.
 */
#include "screens/game/popups/failure/FailurePopupTexts.h"

#include "core/container/ProjectContext.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/Constants.h"
#include "game_services/modes/MovesSecondChance.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/rtl/RichTextExt.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {
namespace {

constexpr float kNoOverride = -1;

}  // namespace

void SecondChancePopupButtonText::Apply() {
    const auto* button = GetNode()->GetComponent<kit::QuilAnimatedButton>();
    if (Label* price = button->Price()) {
        price->SetFontSize(kFontSize);
        // The width is measured after the font size is set, so the layout keeps room for the whole
        // price at that size.
        price->GetNode()->GetOrAddComponent<LayoutElement>()->SetMinWidth(price->PreferredWidth());
    }
    button->Text()->SetFontSize(kFontSize);
    // The limit is a ratio, not a size: 13 / 20 lets the text shrink to 0.65 of its full size.
    button->Text()->SetShrinkLimit(kMinFontSize / kFontSize);
    Layout::MarkDirty(GetNode());
}

void SafetyNetOfferMovesLabel::Refresh() {
    const auto* save = core::ProjectContext::GetInstance<game_data::GameSaveDataManager>();
    auto* label = GetNode()->GetComponent<Label>();
    _isArabic = localization::IsArabic();
    // Measured at its full size first; only a text that needs more than two lines is fitted into them.
    TextStyle style = label->Style();
    style.autoSize = false;
    style.size = kFontSize;
    label->SetStyle(style);
    label->SetShrinkLimit(1);
    localization::ShowLocalized(label, game_services::constants::localization_keys::kSafetyNetOfferMovesKey,
                                game_services::MovesSecondChance::GetSafetyNetOfferMoves(save));
    // Clears the height that an earlier FitLines may have set, which would otherwise constrain
    // this measurement.
    GetNode()->GetOrAddComponent<LayoutElement>()->SetPreferredHeight(kNoOverride);
    kit::RoutineUtils::DoAfterFrame(this, {this, &SafetyNetOfferMovesLabel::FitLines});
}

void SafetyNetOfferMovesLabel::FitLines() {
    auto* label = GetNode()->GetComponent<Label>();
    const std::vector<TextLine>& lines = label->LaidOut().lines;
    if (lines.size() > kMaxLines) {
        const TextLine& first = lines[0];
        const TextLine& second = lines[1];
        // Heights grow upwards: baselines of -14 and -34, ascents of 14 and a line height of 20
        // give 0 and -40, so the label becomes 40 high.
        const float top = first.baseline + first.ascent;
        const float bottom = second.baseline - (second.height - second.ascent);
        GetNode()->GetComponent<LayoutElement>()->SetPreferredHeight(top - bottom);
        label->SetAutoSize(kMinFontSize, kFontSize);
    } else if (label->IsTruncated()) {
        // The offer's title keeps to one line beside its badge: at full size a long one would run under it.
        label->SetAutoSize(kMinFontSize, kFontSize);
    }
    localization::RichTextExt::FixArabicLines(label, _isArabic);
}

}  // namespace veltrix::screens
