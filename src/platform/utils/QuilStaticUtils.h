#pragma once

#include <memory>
#include <string>

#include "engine/base/Json.h"

namespace veltrix::platform {

/// Device values that are needed before any service exists.
class IQuilStaticUtils {
public:
    virtual ~IQuilStaticUtils() = default;

    virtual bool IsDarkMode() = 0;
    virtual float GetDeviceScale() = 0;
    virtual std::string GetLaunchParametersJson() = 0;
    /// The link that started the application, or empty.
    virtual std::string GetDeeplink() = 0;
    virtual void ResetDeeplink() = 0;
    virtual bool IsDebugBuild() = 0;
    virtual bool IsDebugModuleApi() = 0;
    virtual void RestartApp() = 0;
};

class QuilStaticUtilsAndroid final : public IQuilStaticUtils {
public:
    bool IsDarkMode() override;
    float GetDeviceScale() override;
    std::string GetLaunchParametersJson() override;
    std::string GetDeeplink() override;
    void ResetDeeplink() override;
    bool IsDebugBuild() override;
    bool IsDebugModuleApi() override { return IsDebugBuild(); }
    void RestartApp() override;
};

/// The values of one implementation, the native one unless another is set.
class QuilStaticUtils {
public:
    /// Null goes back to the native one.
    static void SetImplementation(std::unique_ptr<IQuilStaticUtils> implementation);

    static bool IsDarkMode() { return Implementation().IsDarkMode(); }
    static float GetDeviceScale() { return Implementation().GetDeviceScale(); }
    static std::string GetLaunchParametersJson() { return Implementation().GetLaunchParametersJson(); }
    /// A JSON object; empty when there are no parameters.
    static Json GetLaunchParametersDictionary();
    /// The link that started the application, or empty.
    static std::string GetDeeplink() { return Implementation().GetDeeplink(); }
    static void ResetDeeplink() { Implementation().ResetDeeplink(); }
    static bool IsDebugBuild() { return Implementation().IsDebugBuild(); }
    static bool IsDebugModuleApi() { return Implementation().IsDebugModuleApi(); }
    static void RestartApp() { Implementation().RestartApp(); }

private:
    static IQuilStaticUtils& Implementation();
};

}  // namespace veltrix::platform
