#pragma once

#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

/// Updates that the platform's store has downloaded while the game ran.
class InAppUpdate {
public:
    static bool IsUpdateReadyToInstall() {
        return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "IsUpdateReadyToInstall");
    }

    static bool TryToInstallUpdate() {
        return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "InstallUpdate");
    }
};

}  // namespace veltrix::platform
