#pragma once

#include <string>

#include "engine/base/Json.h"

namespace veltrix::platform {

/// Device values that are needed before any service exists.
class QuilStaticUtils {
public:
    static bool IsDarkMode();
    static float GetDeviceScale();
    static std::string GetLaunchParametersJson();
    /// A JSON object; empty when there are no parameters.
    static Json GetLaunchParametersDictionary();
    /// The link that started the application, or empty.
    static std::string GetDeeplink();
    static void ResetDeeplink();
    static bool IsDebugBuild();
    static bool IsDebugModuleApi() { return IsDebugBuild(); }
    static void RestartApp();
};

}  // namespace veltrix::platform
