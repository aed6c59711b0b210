/*
 * Declares a component that flips its node's rectangle with the language's direction.
 */
#pragma once

#include "localization/controller/LocalizationControllerBase.h"
#include "localization/rtl/Mirroring.h"

namespace veltrix::localization {

/// Mirrors any rectangle in right-to-left languages.
class LocalizedRectTransform : public Component {
public:
    bool needArabicScaleInverse = true;
    // The position is mirrored too, not only the pivot. Both flags are read in `UpdateArabic`, so
    // a change waits for its next call.
    bool needInversePosition = false;

    void UpdateArabic();

protected:
    void Awake() override;

private:
    Ref<LocalizationControllerBase> _localizationController;
    MirroredLayout _layout;
};

}  // namespace veltrix::localization
