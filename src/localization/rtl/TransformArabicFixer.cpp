/*
 * Keeps a node's flip in step with the language's direction, putting the flip off until OnEnable
 * while the node is inactive.
 */
#include "localization/rtl/TransformArabicFixer.h"

#include "core/extensions/TransformExt.h"
#include "engine/scene/Node.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::localization {

void TransformArabicFixer::UpdateTransform() {
    OnUpdateTransform();
    _isDirty = false;
}

void TransformArabicFixer::Awake() {
    LocalizationControllerBase* const controller = LocalizationControllerBase::Instance();
    if (!controller) return;
    controller->OnLanguageChange.Subscribe(this, &TransformArabicFixer::OnLocalizationChanged);
    OnLocalizationChanged();
}

void TransformArabicFixer::OnEnable() {
    if (_isDirty) UpdateTransform();
}

void TransformArabicFixer::OnUpdateTransform() {
    _alreadyReverted = !_alreadyReverted;
    core::FlipX(GetNode());
}

void TransformArabicFixer::OnLocalizationChanged() {
    // Compares the wanted state with the present one, so changes cancel out: going to Arabic and
    // back while inactive leaves nothing to flip.
    _isDirty = LocalizationControllerBase::Instance()->IsArabic() != _alreadyReverted;
    if (_isDirty && GetNode()->IsActiveInHierarchy()) UpdateTransform();
}

}  // namespace veltrix::localization
