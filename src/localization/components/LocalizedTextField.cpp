#include "localization/components/LocalizedTextField.h"

#include "engine/scene/Node.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::localization {

void LocalizedTextField::Start() {
    _localizationController = LocalizationControllerBase::Instance();
    if (!_localizationController) return;
    _textField = GetNode()->GetComponent<Label>();
    _layout.RecordDefaults(GetNode(), _textField);
    UpdateTextValue();
    _localizationController->OnLanguageChange.Subscribe(this, &LocalizedTextField::UpdateTextValue);
}

void LocalizedTextField::UpdateTextValue() {
    if (!_textField) return;
    const bool isArabic = _localizationController->IsArabic();
    const std::string text = _localizationController->GetValueByKey(key);
    _textField->SetKey(key);
    _textField->SetText(isArabic && needArabicFix ? ArabicFixer::Fix(text) : text);
    // The engine has one kind of label: its alignment is the plain text's nine-way anchor, and mirroring it swaps
    // left and right as `InvertHorizontalTextAnchor` does.
    if (needArabicScaleInverse) _layout.SetMirrored(isArabic, {});
}

}  // namespace veltrix::localization
