#pragma once

#include "localization/controller/LocalizationControllerBase.h"
#include "localization/rtl/Mirroring.h"

namespace veltrix::localization {

/// Mirrors a label's alignment and scale in right-to-left languages, and leaves its text alone.
class RichArabicFixer : public Component {
public:
    bool needArabicScaleInverse = true;
    /// Off, nothing is mirrored before the first language change.
    bool automaticFirstUpdate = true;

    /// Runs once; it may be called early.
    void Start() override;

private:
    void OnLanguageChange();

    Ref<LocalizationControllerBase> _localizationController;
    MirroredLayout _layout;
    bool _isInitialized = false;
};

}  // namespace veltrix::localization
