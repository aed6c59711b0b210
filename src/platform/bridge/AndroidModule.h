#pragma once

#include <cstdint>
#include <string_view>

namespace veltrix::platform {

/// The native modules. Each stands for one native class (see `AndroidInvoker::GetNativeClassName`).
enum class AndroidModule : int32_t {
    Lifecycle,
    Consent,
    Ads,
    Ab,
    Analytics,
    Rate,
    EngineUtils,  ///< Has no class; naming it is an error.
    CrossPromo,
    Config,
    EnginePlugin,
    Id,
    Stability,
    QuilUtils,
    Store,
    Zendesk,
    WrapperAndroid,
    Crashlytics,
    AppUpdatePlugin,
    MetricsPlugin,
};

/// Native classes outside the module table, reached through `AndroidInvoker::OpenClass`.
namespace native_class {
inline constexpr std::string_view kCoreEngineUtils = "com.tolvane.core.CoreEngineUtils";
inline constexpr std::string_view kOrientationListener = "com.tolvane.core.OrientationListener";
inline constexpr std::string_view kDeviceUtils = "com.tolvane.core.DeviceUtils";
inline constexpr std::string_view kRateUsHelper = "com.tolvane.engine.RateUsHelper";
inline constexpr std::string_view kNotifications = "com.tolvane.engine.Notifications";
inline constexpr std::string_view kHaptics = "com.tolvane.engine.Haptics";
inline constexpr std::string_view kBuildConfig = "com.tolvane.veltrix.BuildConfig";
}  // namespace native_class

}  // namespace veltrix::platform
