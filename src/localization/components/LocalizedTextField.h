#pragma once

#include "localization/controller/LocalizationControllerBase.h"
#include "localization/rtl/Mirroring.h"

namespace veltrix::localization {

/// Fills a plain label from a key, in its own font. Arabic comes in visual order, always with Eastern digits.
class LocalizedTextField : public Component {
public:
    explicit LocalizedTextField(StringKey textKey = {}) : key(std::move(textKey.text)) {}

    std::string key;
    bool needArabicScaleInverse = true;
    bool needArabicFix = true;

    void UpdateTextValue();

protected:
    void Start() override;

private:
    Ref<LocalizationControllerBase> _localizationController;
    Ref<Label> _textField;
    MirroredLayout _layout;
};

}  // namespace veltrix::localization
