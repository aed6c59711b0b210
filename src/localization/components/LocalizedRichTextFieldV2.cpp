#include "localization/components/LocalizedRichTextFieldV2.h"

#include "localization/rtl/ArabicFixer.h"

namespace veltrix::localization {

void LocalizedRichTextFieldV2::SetKey(StringKey key) {
    _key = std::move(key.text);
    UpdateTextValue();
}

void LocalizedRichTextFieldV2::UpdateTextValue() {
    if (!Connect()) return;
    const std::string text = ReadText();
    _textField->SetKey(_key);
    _textField->SetText(IsArabic() && needArabicFix ? ArabicFixer::Fix(text, false, false, false, needPreserveTags)
                                                    : text);
    _textField->SetRightToLeft(IsArabic());
    if (needScaleInverse) UpdateMirror();
    InvokeChanged();
}

}  // namespace veltrix::localization
