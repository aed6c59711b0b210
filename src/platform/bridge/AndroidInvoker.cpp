/*
 * Finds the native class behind a module and keeps its handle for later calls. The enumerator's
 * number picks both the class name and the handle's slot, so the table and the enum must change
 * together. `CallStatic` passes through `GetNativeClass` each time, which means that a runtime
 * must be set before the first call.
 */
#include "platform/bridge/AndroidInvoker.h"

#include <array>
#include <regex>
#include <string>
#include <type_traits>

namespace veltrix::platform {
namespace {

// In the order of AndroidModule.
constexpr auto kClassNames = std::to_array<std::string_view>({
    "com.tolvane.lifecycle.engine.LifecyclePlugin",
    "com.tolvane.consent2.engine.ConsentPlugin",
    "com.tolvane.ads.engine.AdsPlugin",
    "com.tolvane.abtest.engine.AbTestPlugin",
    "com.tolvane.analytics.engine.AnalyticsPlugin",
    "com.tolvane.rate.engine.RateDialogPlugin",
    "",
    "com.tolvane.crosspromo.engine.CrossPromoPlugin",
    "com.tolvane.config.engine.ConfigPlugin",
    "com.tolvane.modules.engine.EnginePlugin",
    "com.tolvane.identification.engine.IdentificationPlugin",
    "com.tolvane.stability.engine.StabilityPlugin",
    "com.tolvane.wrappers.QuilUtils",
    "com.tolvane.store.engine.StorePlugin",
    "com.tolvane.wrappers.ZendeskUtils",
    "com.tolvane.wrappers.WrapperAndroid",
    "com.tolvane.wrappers.Crashlytics",
    "com.tolvane.appupdate.engine.AppUpdatePlugin",
    "com.tolvane.metrics.engine.MetricsPlugin",
});

// Not owned; whoever sets it keeps it alive while calls are made.
INativeRuntime* sRuntime = nullptr;
// One slot for each class name, null until the module is first used.
std::array<IAndroidNativeInvoker*, kClassNames.size()> sInvokers{};

}  // namespace

std::string AndroidInvoker::JoinArguments(std::span<const NativeValue> arguments) {
    std::string joined;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) joined += ",";
        std::visit(
            [&joined]<class T>(const T& value) {
                // `bool` is an arithmetic type too, so it is tested first; otherwise true would be
                // logged as 1. The values true, 7 and "abc" come out as "true,7,abc".
                if constexpr (std::is_same_v<T, bool>) {
                    joined += value ? "true" : "false";
                } else if constexpr (std::is_arithmetic_v<T>) {
                    joined += std::to_string(value);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    joined += value;
                } else if constexpr (std::is_same_v<T, NativeThrowable>) {
                    // The stack frames are left out of the log.
                    joined += value.message;
                } else if constexpr (std::is_same_v<T, std::monostate>) {
                    joined += "null";
                } else {
                    // What remains are the two handler types, which have no text form.
                    joined += "proxy";
                }
            },
            arguments[i]);
    }
    return joined;
}

void AndroidInvoker::SetRuntime(INativeRuntime* runtime) {
    sRuntime = runtime;
    // Handles live only as long as the runtime that gave them, so keeping them past a change would
    // leave dangling pointers.
    sInvokers = {};
}

bool AndroidInvoker::HasRuntime() {
    return sRuntime != nullptr;
}

std::string_view AndroidInvoker::GetNativeClassName(AndroidModule androidModule) {
    const auto index = static_cast<size_t>(androidModule);
    // A negative value becomes a huge index in the cast, so one comparison covers both ends.
    // `EngineUtils` is within the range but has no class, and throws as well.
    if (index >= kClassNames.size() || kClassNames[index].empty()) throw std::out_of_range("androidModule");
    return kClassNames[index];
}

IAndroidNativeInvoker& AndroidInvoker::GetNativeClass(AndroidModule module) {
    const auto index = static_cast<size_t>(module);
    if (index >= sInvokers.size()) {
        throw std::invalid_argument("Wrong android module type: " + std::to_string(static_cast<int32_t>(module)));
    }
    // When opening throws, the slot stays null and the next call tries again.
    if (!sInvokers[index]) sInvokers[index] = &OpenClass(GetNativeClassName(module));
    return *sInvokers[index];
}

IAndroidNativeInvoker& AndroidInvoker::OpenClass(std::string_view className) {
    // A missing runtime and an unknown class end in the same exception.
    IAndroidNativeInvoker* handle = sRuntime ? sRuntime->FindClass(className) : nullptr;
    if (!handle) throw NativeCallException("Native class not found: " + std::string(className));
    return *handle;
}

std::string AndroidInvoker::GetModuleVersion(AndroidModule module) {
    static const std::regex kVersion(R"(\d{1,2}\.\d{1,2}(\.\d{1,3})?)");
    // Kept in a variable because the match holds iterators into it. A text such as "v2.20.1-rc"
    // gives "2.20.1".
    const auto text = CallStatic<std::string>(module, "GetModuleVersion", LogTag("[bridge]"));
    std::smatch match;
    return std::regex_search(text, match, kVersion) ? match.str() : text;
}

bool AndroidInvoker::IsMethodAvailable(AndroidModule module, std::string_view method) {
    // Opens the class if need be, so a missing class throws and does not read as false.
    return GetNativeClass(module).HasMethod(method);
}

}  // namespace veltrix::platform
