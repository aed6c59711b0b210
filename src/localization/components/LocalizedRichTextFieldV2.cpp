/*
 * Puts the text on the label and sets direction, mirroring and Arabic shaping afresh at each
 * update.
 */
#include "localization/components/LocalizedRichTextFieldV2.h"

#include "localization/rtl/ArabicFixer.h"

namespace veltrix::localization {

void LocalizedRichTextFieldV2::SetKey(StringKey key) {
    _key = std::move(key.text);
    UpdateTextValue();
}

void LocalizedRichTextFieldV2::UpdateTextValue() {
    if (!Connect()) return;
    const bool isArabic = IsArabic();
    _textField->SetKey(_key);
    _textField->SetText(ReadText());
    _textField->SetRightToLeft(isArabic);
    if (needScaleInverse) isArabic ? SetInversedScale() : SetDirectScale();
    // This must follow `SetText`, because it shapes what the label holds. `ReadText` has to give
    // unshaped text, or it would be shaped twice.
    if (isArabic && needArabicFix) FixArabicText();
    InvokeChanged();
}

void LocalizedRichTextFieldV2::FixArabicText() {
    if (Connect()) _textField->SetText(ArabicFixer::Fix(_textField->Text(), false, false, false, needPreserveTags));
}

}  // namespace veltrix::localization
