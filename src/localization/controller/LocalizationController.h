/*
 * Makes a controller the game's current one as it is initialized.
 */
#pragma once

#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::localization {

/// The game's one controller.
class LocalizationController : public LocalizationControllerBase {
public:
    using LocalizationControllerBase::LocalizationControllerBase;

    static LocalizationController* Instance() {
        // Also null when the current controller is of another type.
        return dynamic_cast<LocalizationController*>(LocalizationControllerBase::Instance());
    }

    void Initialize() override {
        // Registered first, because the base raises `OnLanguageChange`, and a listener may ask
        // `Instance()` for the controller.
        BecomeInstance();
        LocalizationControllerBase::Initialize();
    }
};

}  // namespace veltrix::localization
