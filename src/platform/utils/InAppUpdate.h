#pragma once

#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

/// Updates that the platform's store has downloaded while the game ran.
class InAppUpdate {
public:
    /// The caller's tag decides whether the call is written to the debug log.
    static bool IsUpdateReadyToInstall(LogTag logTag) {
        return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "IsUpdateReadyToInstall", logTag);
    }

    static bool TryToInstallUpdate(LogTag logTag) {
        return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "InstallUpdate", logTag);
    }
};

}  // namespace veltrix::platform
