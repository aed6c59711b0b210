#pragma once

#include "platform/bridge/AndroidModule.h"
#include "platform/bridge/NativeClass.h"

namespace veltrix::platform {

/// The only road from game code into the native modules. Answers come back through `QuilDispatcher`.
class AndroidInvoker {
public:
    /// Connects the bridge to the native side; null disconnects it.
    static void SetRuntime(INativeRuntime* runtime);
    static bool HasRuntime();

    /// Calls a static method of a module's class: `CallStatic<bool>(AndroidModule::Ads, "ShowRewarded", placement)`.
    template <class Result = void, class... Args>
    static Result CallStatic(AndroidModule module, std::string_view method, const Args&... arguments) {
        return GetNativeClass(module).CallStatic<Result>(method, arguments...);
    }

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
