/*
 * Takes the game's controller on waking, records the unmirrored layout, applies the current
 * direction and then follows language changes. If there is no controller at that moment, later
 * calls of `UpdateArabic` do nothing.
 */
#include "localization/components/LocalizedRectTransform.h"

namespace veltrix::localization {

void LocalizedRectTransform::Awake() {
    _localizationController = LocalizationControllerBase::Instance();
    if (!_localizationController) return;
    _layout.RecordDefaults(GetNode(), nullptr);
    UpdateArabic();
    _localizationController->OnLanguageChange.Subscribe(this, &LocalizedRectTransform::UpdateArabic);
}

void LocalizedRectTransform::UpdateArabic() {
    if (!needArabicScaleInverse || !_localizationController) return;
    _layout.SetMirrored(_localizationController->IsArabic(), {.pivot = true, .position = needInversePosition});
}

}  // namespace veltrix::localization
