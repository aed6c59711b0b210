#pragma once

#include "ui/kit/buttons/QuilButtonAnimations.h"
#include "ui/kit/settings/KitSettings.h"

namespace veltrix::kit {

/// The service that gives every control the kit's settings and the shared press animation.
class UiElementsController : public Object {
public:
    explicit UiElementsController(KitSettingsPtr settings,
                                  ButtonAnimationPtr animation = std::make_shared<QuilButtonDefaultAnimation>())
        : _settings(std::move(settings)), _buttonAnimation(std::move(animation)) {}

    /// The bound one, or null.
    static UiElementsController* Find();

    const KitSettingsPtr& Settings() const { return _settings; }
    const ButtonAnimationPtr& ButtonAnimation() const { return _buttonAnimation; }

private:
    KitSettingsPtr _settings;
    ButtonAnimationPtr _buttonAnimation;
};

}  // namespace veltrix::kit
