#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace veltrix::platform {

/// The proxy through which the native side answers with (message name, data), from any thread.
using JavaMessageHandler = std::function<void(std::string message, std::string data)>;
/// The proxy through which the native side reports a bare number, such as an orientation.
using NativeIntHandler = std::function<void(int32_t)>;

/// One line of the stack trace in a crash report.
struct StackFrame {
    std::string className;
    std::string method;
    std::string file;
    int32_t line = 0;

    bool operator==(const StackFrame&) const = default;
};

/// An exception in the form that the crash module takes.
struct NativeThrowable {
    std::string message;
    std::vector<StackFrame> frames;
};

/// Anything that crosses the bridge as an argument or a result.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, JavaMessageHandler,
                                 NativeIntHandler, NativeThrowable>;

/// A native call failed: no such class or method, or arguments or a result of the wrong type.
class NativeCallException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The handle of one native class.
class IAndroidNativeInvoker {
public:
    virtual ~IAndroidNativeInvoker() = default;

    virtual NativeValue Invoke(std::string_view method, std::span<const NativeValue> arguments) = 0;
    virtual bool HasMethod(std::string_view method) const = 0;

    /// Calls a static method. A null text comes back empty.
    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, const Args&... arguments) {
        const std::vector<NativeValue> values{ToValue(arguments)...};
        NativeValue result = Invoke(method, values);
        if constexpr (!std::is_void_v<Result>) {
            if (auto* typed = std::get_if<Result>(&result)) return std::move(*typed);
            if (std::is_same_v<Result, std::string> && result.index() == 0) return {};
            throw NativeCallException("Unexpected result type of " + std::string(method));
        }
    }

    /// An argument as it crosses the bridge: any text as `String`.
    template <class T>
    static NativeValue ToValue(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(value);
        } else {
            return NativeValue(std::in_place_type<T>, value);
        }
    }
};

/// The native side as a whole: whatever holds the classes that the bridge calls.
class INativeRuntime {
public:
    virtual ~INativeRuntime() = default;

    /// Null when there is no such class. A handle lives as long as the runtime.
    virtual IAndroidNativeInvoker* FindClass(std::string_view className) = 0;
};

}  // namespace veltrix::platform
