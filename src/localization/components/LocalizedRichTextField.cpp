#include "localization/components/LocalizedRichTextField.h"

#include "engine/scene/Node.h"
#include "localization/rtl/ArabicFixer.h"
#include "localization/rtl/RichTextExt.h"

namespace veltrix::localization {

void LocalizedRichTextField::SetKeyProperty(StringKey key) {
    _key = std::move(key.text);
    UpdateTextValue();
}

void LocalizedRichTextField::UpdateTextValue() {
    if (!Connect()) return;
    const std::string text = TextOf(_key);
    _textField->SetKey(_key);
    _textField->SetText(IsArabic() && needArabicFix ? ToVisualOrder(text) : text);
    if (needArabicScaleInverse) UpdateMirror();
    if (IsArabic() && needFixLinesOrder) {
        _arabicTextWithoutBreaks = _textField->Text();
        // Cleared as well as set: a fix owed by an earlier text must not run again over this one's lines.
        _hasDelayedLinesOrderFix = GetNode()->Width() <= kRectTransformSizeDelta;
        if (!_hasDelayedLinesOrderFix) FixArabicLinesOrder();
    }
    InvokeChanged();
}

void LocalizedRichTextField::FixArabicLinesOrder(const std::string& text) {
    if (!Connect()) return;
    // No layout update is forced: the fixes measure the text in the node's rectangle as it is now.
    // A text that now fits one line needs no fix, but must still lose the breaks of an earlier one.
    if (!text.empty()) _textField->SetText(text);
    if (needPreserveTags) {
        RichTextExt::FixArabicLinesTagged(_textField, _taggedString ? &*_taggedString : nullptr);
    } else {
        RichTextExt::FixArabicLines(_textField);
    }
}

void LocalizedRichTextField::OnRectSizeChanged() {
    if (!IsStarted() || !IsActiveAndEnabled() || !needArabicFix || !needFixLinesOrder) return;
    const float width = GetNode()->Width();
    if (_hasDelayedLinesOrderFix && width > kRectTransformSizeDelta) {
        _hasDelayedLinesOrderFix = false;
        if (IsArabic()) FixArabicLinesOrder();
        return;
    }
    if (!needFixLinesOrderDynamically || _arabicTextWithoutBreaks.empty() || !IsArabic()) return;
    if (std::abs(width - _previousTransformWidth) <= kRectTransformSizeDelta) return;
    _previousTransformWidth = width;
    FixArabicLinesOrder(_arabicTextWithoutBreaks);
}

std::string LocalizedRichTextField::ToVisualOrder(const std::string& text) {
    if (!needPreserveTags)
        return ArabicFixer::Fix(text, false, useHinduIfPossible && _localizationController->UseHindu());
    _taggedString.emplace(text).ApplyAndSplitLtr();
    return _taggedString->ConstructLtr();
}

}  // namespace veltrix::localization
