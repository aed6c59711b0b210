/*
 * Offers a controller's language through the core text interface. The controller's change event,
 * which carries no argument, is raised again with the new code, and every other question goes
 * straight to the controller, so no language is kept here that could fall out of step.
 */
#pragma once

#include "core/text/ILocalizationListener.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::localization {

/// Shows a controller's language to code that must not depend on this module.
class LocalizationListener final : public Object, public core::ILocalizationListener {
public:
    explicit LocalizationListener(
        Ref<LocalizationControllerBase> localizationController = LocalizationControllerBase::Instance())
        : _localizationController(std::move(localizationController)) {
        // The controller is used at once, so it must not be null.
        _localizationController->OnLanguageChange.Subscribe(this, &LocalizationListener::OnLanguageChanged);
    }

    Event<const std::string&>& LocalizationChanged() override { return _localizationChanged; }
    std::string GetLanguageCode() const override { return _localizationController->GetActual(); }
    std::string GetDefaultLanguageCode() const override { return _localizationController->GetDefault(); }
    bool IsArabic() const override { return _localizationController->IsArabic(); }

private:
    // The code is read while raising, so subscribers get what the controller holds at that moment.
    void OnLanguageChanged() { _localizationChanged.Raise(GetLanguageCode()); }

    Ref<LocalizationControllerBase> _localizationController;
    Event<const std::string&> _localizationChanged;
};

}  // namespace veltrix::localization
