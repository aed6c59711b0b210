/*
 * Ties a label's MirroredLayout to the controller's language: Start records the defaults and
 * subscribes, and each language change then sets the mirrored state.
 */
#include "localization/rtl/RichArabicFixer.h"

#include "engine/scene/Node.h"

namespace veltrix::localization {

void RichArabicFixer::Start() {
    if (std::exchange(_isInitialized, true)) return;
    _localizationController = LocalizationControllerBase::Instance();
    Label* const label = FindLabel(*GetNode());
    if (!label || !_localizationController) return;
    // Must come before the first update, as SetMirrored does nothing until a node is recorded.
    _layout.RecordDefaults(GetNode(), label);
    if (automaticFirstUpdate) OnLanguageChange();
    _localizationController->OnLanguageChange.Subscribe(this, &RichArabicFixer::OnLanguageChange);
}

void RichArabicFixer::OnLanguageChange() {
    if (needArabicScaleInverse) _layout.SetMirrored(_localizationController->IsArabic(), {});
}

}  // namespace veltrix::localization
