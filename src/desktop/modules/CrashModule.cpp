/*
 * Gathers log lines and key values in memory, and copies both into a journal record when an
 * exception is reported. Neither is cleared afterwards, so a second exception repeats whatever
 * context is still held.
 */
#include <fmt/format.h>

#include "desktop/DesktopPlatform.h"
#include "desktop/Journal.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// Writes each reported exception to a local journal, with the log lines and keys that led up to it.
class CrashModule : public NativeModule {
public:
    explicit CrashModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Crashlytics) {
        Method("LogToFirebase", [this](const std::string& line) {
            if (_log.size() == kMaxLogLines) _log.pop_front();
            _log.push_back(line);
        });
        Method("SetFirebaseCustomValue",
               [this](const std::string& key, const std::string& value) { _keys[key] = value; });
        Method("LogEngineException", [this](const platform::NativeThrowable& exception) { Record(exception); });
    }

private:
    static constexpr size_t kMaxLogLines = 64;

    void Record(const platform::NativeThrowable& exception) const {
        // Starting from an array makes an exception without frames write an empty list rather than
        // null. A frame reads like "Board.Load (Board.cs:12)".
        Json frames = Json::array();
        for (const platform::StackFrame& frame : exception.frames) {
            frames.push_back(fmt::format("{}.{} ({}:{})", frame.className, frame.method, frame.file, frame.line));
        }
        _journal.Append({{"message", exception.message}, {"frames", frames}, {"keys", _keys}, {"log", _log}});
    }

    std::deque<std::string> _log;
    std::map<std::string, std::string> _keys;
    Journal _journal = _platform.OpenJournal("crashes");
};

}  // namespace

std::unique_ptr<NativeModule> CreateCrashModule(DesktopPlatform& platform) {
    return std::make_unique<CrashModule>(platform);
}

}  // namespace veltrix::desktop
