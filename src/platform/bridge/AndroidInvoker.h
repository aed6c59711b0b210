#pragma once

#include "core/diagnostics/KLog.h"
#include "platform/bridge/AndroidModule.h"
#include "platform/bridge/NativeClass.h"

namespace veltrix::platform {

/// Which debug log a native call writes its arguments to; nothing is written in the product.
struct LogTag {
    constexpr explicit LogTag(std::string_view tag) : value(tag) {}

    std::string_view value;
};

/// The only road from game code into the native modules. Answers come back through `QuilDispatcher`.
class AndroidInvoker {
public:
    /// Connects the bridge to the native side; null disconnects it.
    static void SetRuntime(INativeRuntime* runtime);
    static bool HasRuntime();

    /// Calls a static method of a module's class: `CallStatic<bool>(AndroidModule::Ads, "ShowRewarded", kLogTag,
    /// placement)`. The arguments go to the debug log under the tag when it is on for it; the tag is not sent.
    template <class Result = void, class... Args>
    static Result CallStatic(AndroidModule module, std::string_view method, LogTag logTag, const Args&... arguments) {
        if (core::KLog::IsLog(logTag.value)) {
            const std::vector<NativeValue> values{IAndroidNativeInvoker::ToValue(arguments)...};
            core::KDebug::LogD(logTag.value, std::string(method) + " " + JoinArguments(values));
        }
        return GetNativeClass(module).CallStatic<Result>(method, arguments...);
    }
    /// The arguments as the debug log shows them, joined with ",".
    static std::string JoinArguments(std::span<const NativeValue> arguments);

    static std::string_view GetNativeClassName(AndroidModule androidModule);
    /// A module's handle, opened at its first call and kept.
    static IAndroidNativeInvoker& GetNativeClass(AndroidModule module);
    /// The handle of any class by name (see `native_class`). Throws `NativeCallException` when there is none.
    static IAndroidNativeInvoker& OpenClass(std::string_view className);

    /// The dotted number in the module's version text, or the whole text when it has none.
    static std::string GetModuleVersion(AndroidModule module);
    static bool IsMethodAvailable(AndroidModule module, std::string_view method);
};

/// The settings text that the message proxy and the ads module are started with.
inline constexpr std::string_view kNativeLogSettings = R"({"logs":False})";

}  // namespace veltrix::platform
