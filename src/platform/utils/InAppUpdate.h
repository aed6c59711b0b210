#pragma once

#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

/// Updates that the platform's store has downloaded while the game ran. The caller's tag decides whether the call
/// is written to the debug log.
class IInAppUpdate {
public:
    virtual ~IInAppUpdate() = default;

    virtual bool IsUpdateReadyToInstall(LogTag logTag) = 0;
    virtual bool TryToInstallUpdate(LogTag logTag) = 0;
};

class InAppUpdateAndroid final : public IInAppUpdate {
public:
    bool IsUpdateReadyToInstall(LogTag logTag) override {
        return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "IsUpdateReadyToInstall", logTag);
    }
    bool TryToInstallUpdate(LogTag logTag) override {
        return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "InstallUpdate", logTag);
    }
};

/// Where there is no store to update from.
class InAppUpdateMock final : public IInAppUpdate {
public:
    bool IsUpdateReadyToInstall(LogTag) override { return false; }
    bool TryToInstallUpdate(LogTag) override { return false; }
};

class InAppUpdate {
public:
    static bool IsUpdateReadyToInstall(LogTag logTag) { return Implementation().IsUpdateReadyToInstall(logTag); }
    static bool TryToInstallUpdate(LogTag logTag) { return Implementation().TryToInstallUpdate(logTag); }

private:
    static IInAppUpdate& Implementation() {
        static InAppUpdateAndroid implementation;
        return implementation;
    }
};

}  // namespace veltrix::platform
