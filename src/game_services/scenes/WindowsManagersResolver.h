/*
 * Declares the link between opened windows, the app's state and the native side's active screen.
 */
#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/app/IQuilAppController.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::game_services {

/// Tells the native side which screen the player sees.
class WindowsManagersResolver final : public core::KInitializeBase {
public:
    WindowsManagersResolver(platform::IQuilAppController& appController, platform::IQuilUtils& utils)
        : _appController(appController), _utils(utils) {}

    // Also remembers the id, for the next return to the foreground.
    void SetActiveScreenToModule(std::string screenId);

private:
    void OnInitialize() override;

    Ref<platform::IQuilAppController> _appController;
    Ref<platform::IQuilUtils> _utils;
    // The id of the latest report, replaced by each new one.
    std::string _lastRegisteredScreenId;
};

}  // namespace veltrix::game_services
