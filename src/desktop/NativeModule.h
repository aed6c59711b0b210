#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "platform/bridge/AndroidModule.h"
#include "platform/bridge/NativeClass.h"

namespace veltrix::desktop {

class DesktopPlatform;

/// One native class behind the bridge: a table of methods, a small saved state, and settings that change its answers.
class NativeModule : public Object, public platform::IAndroidNativeInvoker {
public:
    /// A module of the bridge's table, named after its enumerator.
    NativeModule(DesktopPlatform& platform, platform::AndroidModule module);
    /// Any other class, named after the last word of `className`.
    NativeModule(DesktopPlatform& platform, std::string_view className);
    ~NativeModule() override;

    const std::string& Name() const { return _name; }
    const std::string& ClassName() const { return _className; }

    platform::NativeValue Invoke(std::string_view method, std::span<const platform::NativeValue> arguments) override;
    bool HasMethod(std::string_view method) const override;

    /// Merges a JSON object into the settings; null removes one. docs/platform.md lists them.
    void Configure(const Json& settings);
    /// What the module keeps between runs.
    const Json& State() const { return *_state; }
    /// The latest calls since the last take, each written as `Method(argument, argument)`.
    std::vector<std::string> TakeCalls();

    virtual void OnBackground() {}
    virtual void OnForeground() {}
    /// The window is closing; `OnBackground` has already run.
    virtual void OnClosing() {}
    /// The player asked for their data to be deleted. The journals are erased by the platform.
    virtual void OnEraseRecords() {}

protected:
    /// Declares a method. The lambda's parameter and result types are the method's signature.
    template <class Handler>
    void Method(std::string name, Handler handler) {
        AddMethod(std::move(name), std::function(std::move(handler)));
    }
    /// Declares methods that a desktop has nothing to do for. Their calls are still recorded.
    void Accept(std::initializer_list<const char*> names);

    virtual void OnConfigured(const Json& /*changes*/) {}
    const Json& Settings() const { return *_settings; }

    Json& MutableState() { return *_state; }
    void SaveState() const;

    void Send(std::string message, std::string data = {}) const;
    /// Sends {"state": state}.
    void SendState(std::string message, std::string_view state) const;

    DesktopPlatform& _platform;

private:
    using Arguments = std::span<const platform::NativeValue>;
    struct Overload {
        bool (*takes)(Arguments);
        std::function<platform::NativeValue(Arguments)> call;
    };

    NativeModule(DesktopPlatform& platform, std::string name, std::string_view className);

    template <class Result, class... Args>
    void AddMethod(std::string name, std::function<Result(Args...)> handler) {
        auto call = [handler = std::move(handler)](Arguments arguments) {
            return [&]<size_t... I>(std::index_sequence<I...>) -> platform::NativeValue {
                if constexpr (std::is_void_v<Result>) {
                    handler(std::get<std::remove_cvref_t<Args>>(arguments[I])...);
                    return {};
                } else {
                    return handler(std::get<std::remove_cvref_t<Args>>(arguments[I])...);
                }
            }(std::index_sequence_for<Args...>());
        };
        const auto takes = [](Arguments arguments) {
            [[maybe_unused]] size_t next = 0;
            return arguments.size() == sizeof...(Args) &&
                   (std::holds_alternative<std::remove_cvref_t<Args>>(arguments[next++]) && ...);
        };
        _methods.emplace(std::move(name), Overload{takes, std::move(call)});
    }

    std::filesystem::path StatePath() const;

    std::string _name;
    std::string _className;
    std::multimap<std::string, Overload, std::less<>> _methods;
    std::unique_ptr<Json> _settings;
    std::unique_ptr<Json> _state;
    std::deque<std::string> _calls;
    /// The state file is there but the system would not give it: the run keeps the state in memory.
    bool _isHeld = false;
};

}  // namespace veltrix::desktop
