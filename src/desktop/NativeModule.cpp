#include "desktop/NativeModule.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "engine/base/Enum.h"
#include "engine/base/FileAccess.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::desktop {
namespace {

constexpr size_t kMaxRecordedCalls = 256;
/// A module keeps a few settings and flags, some kilobytes at most; a larger file is none of ours.
constexpr size_t kMaxStateSize = 1 << 20;

std::string DescribeCall(std::string_view method, std::span<const platform::NativeValue> arguments) {
    const auto describe = []<class T>(const T& value) -> std::string {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return fmt::to_string(value);
        } else {
            return "object";
        }
    };
    std::vector<std::string> texts;
    for (const platform::NativeValue& argument : arguments) texts.push_back(std::visit(describe, argument));
    return fmt::format("{}({})", method, Join(texts, ", "));
}

}  // namespace

NativeModule::NativeModule(DesktopPlatform& platform, platform::AndroidModule module)
    : NativeModule(platform, EnumName(module), platform::AndroidInvoker::GetNativeClassName(module)) {}

NativeModule::NativeModule(DesktopPlatform& platform, std::string_view className)
    : NativeModule(platform, std::string(className.substr(className.rfind('.') + 1)), className) {}

NativeModule::NativeModule(DesktopPlatform& platform, std::string name, std::string_view className)
    : _platform(platform),
      _name(std::move(name)),
      _className(className),
      _settings(std::make_unique<Json>(Json::object())) {
    // A pipe or a device at the name would hold the start or fill the memory; such a file is read as none.
    const std::optional<std::string> text = FileAccess::ReadText(StatePath().string(), kMaxStateSize);
    const int error = text ? 0 : errno;
    // Mends a loss: a file that the system refused (a permission, a failing disk) was read as none, and the first
    // save replaced what the module keeps between runs, such as the player's id, with a fresh state.
    _isHeld = error != 0 && FileAccess::IsRefusal(error);
    if (_isHeld) {
        Log::Error(fmt::format("Could not read {}: {}. It is kept as it is, and this run's changes are not saved",
                               StatePath().string(), std::strerror(error)));
    } else if (error != 0 && error != ENOENT) {
        Log::Warning(fmt::format("Could not read {}: {}", StatePath().string(), std::strerror(error)));
    }
    _state = std::make_unique<Json>(ObjectFromText(text.value_or("")));
    Method("GetModuleVersion", [] { return Application::Version() + "-desktop"; });
}

NativeModule::~NativeModule() = default;

platform::NativeValue NativeModule::Invoke(std::string_view method, Arguments arguments) {
    if (_calls.size() == kMaxRecordedCalls) _calls.pop_front();
    _calls.push_back(DescribeCall(method, arguments));

    const auto [first, last] = _methods.equal_range(method);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second.takes(arguments)) return entry->second.call(arguments);
    }
    throw platform::NativeCallException(fmt::format("{} has no method {}", _className, _calls.back()));
}

bool NativeModule::HasMethod(std::string_view method) const {
    if (const auto missing = _settings->find("missing_methods"); missing != _settings->end()) {
        if (std::find(missing->begin(), missing->end(), method) != missing->end()) return false;
    }
    return _methods.contains(method);
}

void NativeModule::Accept(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        _methods.emplace(name, Overload{[](Arguments) { return true; }, [](Arguments) { return std::monostate(); }});
    }
}

void NativeModule::Configure(const Json& settings) {
    if (!settings.is_object()) throw std::invalid_argument("A module's settings are a JSON object");
    _settings->merge_patch(settings);
    OnConfigured(settings);
}

std::vector<std::string> NativeModule::TakeCalls() {
    const std::deque<std::string> calls = std::exchange(_calls, {});
    return {calls.begin(), calls.end()};
}

std::filesystem::path NativeModule::StatePath() const {
    return _platform.Folder() / (_name + ".json");
}

// Written beside the game's file layer, not through it, as a phone's modules would: a fault injected into the game's
// saves must not land here.
void NativeModule::SaveState() const {
    if (_isHeld) return;
    if (!FileAccess::ReplaceText(StatePath().string(), ToText(*_state))) {
        Log::Warning(fmt::format("Could not write {}: {}", StatePath().string(), std::strerror(errno)));
    }
}

void NativeModule::Send(std::string message, std::string data) const {
    _platform.Send(std::move(message), std::move(data));
}

void NativeModule::SendState(std::string message, std::string_view state) const {
    Send(std::move(message), ToText({{"state", state}}));
}

}  // namespace veltrix::desktop
