#pragma once

#include "engine/scene/Component.h"
#include "platform/crash/QuilExceptionLogger.h"

namespace veltrix::platform {

struct CrashReportSettings {
    /// The repeat of a trace that is reported once more, marked as spam. All other repeats are dropped.
    int32_t spamCount = 2;
    /// Reports logged errors too, not only exceptions.
    bool errorAsNonFatal = false;
};

/// Sends the exceptions in the engine's log to the crash module. Only the first such component of a run counts.
class QuilCrashlytics : public Component {
public:
    explicit QuilCrashlytics(CrashReportSettings settings = {}) : _settings(settings) {}

    static IQuilExceptionLogger& Implementation();
    static void SetImplementation(std::unique_ptr<IQuilExceptionLogger> logger);

    static void LogException(std::string_view message, std::string_view stackTrace);

protected:
    void Awake() override;

private:
    CrashReportSettings _settings;
};

}  // namespace veltrix::platform
