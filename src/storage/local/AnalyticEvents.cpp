/*
 * Turns storage failures and recoveries into analytics events. Each public method builds a report
 * on the calling thread, with its source paths made relative to the persistent data folder, and
 * posts it; `Send` later fills in and sends the event on the main thread. What callers on several
 * threads share is therefore either constant or atomic, while the length-limit setting is touched
 * only during sending. Cancelled writes, repeated lack of space and a flood of naming errors are
 * dropped before anything is posted.
 */
#include "storage/local/AnalyticEvents.h"

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "core/files/Path.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/scene/Application.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/config/IConfigController.h"

namespace veltrix::storage {

namespace {

constexpr std::string_view kModuleName = "local_data_storage";
constexpr std::string_view kModuleVersion = "1.1.0";
constexpr size_t kDefaultLengthLimit = 128;
constexpr int kIncorrectNamingSentLimit = 20;
constexpr std::string_view kLimitLogsParamName = "lds_limit_logs";

/// Errors carry no stack trace, so the part after the bar stays empty.
std::string ErrorText(const std::optional<std::string>& exception) {
    return exception ? *exception + " | " : "";
}

std::string Kilobytes(double bytes) {
    // 1536 bytes read as "1.50 KB".
    return fmt::format("{:.2f} KB", bytes / 1024);
}

}  // namespace

// The folder is read once and kept constant, so any thread can shorten paths with it without a
// lock.
AnalyticEvents::AnalyticEvents(Disk disk)
    : _persistentDataPath(Application::PersistentDataPath()), _disk(std::move(disk)) {}

void AnalyticEvents::SendReadFailure(const ReadResult& result) {
    Post({"read_failure", ExtractRelativePath(result.backups.FullPath()),
          fmt::format("failure: {} | backups: {} | {}", EnumName(result.failureReason), result.backups.Count(),
                      ErrorText(result.exception))});
}

// Takes the result of the failed main read, not of the backup that replaced it, so the event tells
// why the restore was needed.
void AnalyticEvents::SendBackupSuccessfullyRestored(const ReadResult& mainResult) {
    Post({"restore_backup_success", ExtractRelativePath(mainResult.backups.FullPath()),
          fmt::format("main failure: {}  | {}", EnumName(mainResult.failureReason), ErrorText(mainResult.exception))});
}

void AnalyticEvents::SendBackupRestoreFailure(const ReadResult& result) {
    Post({"restore_backup_failure", ExtractRelativePath(result.backups.FullPath()),
          fmt::format("failure: {}  | {}", EnumName(result.failureReason), ErrorText(result.exception))});
}

void AnalyticEvents::SendAllBackupsRestoreFailure(const std::string& fullPath) {
    Post({"all_backups_restore_failure", ExtractRelativePath(fullPath)});
}

void AnalyticEvents::SendDeserializationFailure(const std::string& fullPath) {
    Post({"deserialization_failure", ExtractRelativePath(fullPath)});
}

void AnalyticEvents::SendDeleteFailure(const std::exception& error, const std::string& path) {
    Post({"delete_failure", ExtractRelativePath(path), error.what()});
}

void AnalyticEvents::SendWriteFailure(const WriteResult& result, size_t size) {
    // Checked first, so a cancelled write neither posts an event nor uses up the single report for
    // lack of space.
    if (result.failureReason == WriteFailureReason::OperationCanceled) return;
    // The flag is exchanged only when the reason is lack of space, so other write failures are
    // still reported each time. The first such failure gets the old value, false, and goes on;
    // later ones stop here.
    if (result.failureReason == WriteFailureReason::OutOfDiskSpace && std::exchange(_outOfDiskSpaceEventSent, true)) {
        return;
    }
    // Asking for the free space may throw, and the failure being handled is already a write error,
    // so the exception becomes an event of its own instead of reaching the caller.
    try {
        Post({"write_failure", ExtractRelativePath(result.backups.FullPath()),
              fmt::format("failure: {} | available: {} | file size: {} | {}", EnumName(result.failureReason),
                          Kilobytes(_disk()), Kilobytes(size), ErrorText(result.exception))});
    } catch (const std::exception& error) {
        SendUnexpectedTaskException(error);
    }
}

void AnalyticEvents::SendIncorrectBackupNamingError(const std::vector<std::string>& files) {
    // The old count is compared, so counts 0 to 19 pass and the 21st call is the first to be
    // dropped. The atomic increment gives each thread its own number.
    if (_incorrectNamingSentCount++ >= kIncorrectNamingSentLimit) return;
    Post({"incorrect_backup_naming_failure", JoinRelativePaths(files)});
}

void AnalyticEvents::SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                                          std::string_view error) {
    const auto& files = info.fullPathsFromEarlyToLate;
    // A migration that failed before it had any files still gets a source, the text "null".
    Post({"migration_failure", files.empty() ? "null" : JoinRelativePaths(files),
          fmt::format("failure: {} | target file name: {} | target directory: {} | {}", EnumName(reason),
                      info.targetFileName, ExtractRelativePath(info.targetDirectory), error)});
}

void AnalyticEvents::SendIncorrectPathOnDataWrapperCreation(const std::string& directory, const std::string& fileName,
                                                            const std::string& wrapperName,
                                                            const std::exception& error) {
    // There is no valid full path to give as the source here, so the parts go into the message as
    // they were passed.
    Post({"incorrect_path_on_data_wrapper_creation", std::nullopt,
          fmt::format("directory: {} | file name: {} | wrapper name: {} | {}", directory, fileName, wrapperName,
                      error.what())});
}

void AnalyticEvents::SendUnexpectedTaskException(const std::exception& error) {
    Post({"unexpected_task_exception", std::nullopt, ErrorText(error.what())});
}

void AnalyticEvents::Post(Report report) {
    // The report is moved into the task because the caller's results and strings may be gone by
    // the time it runs.
    Workers::Post({this, [this, report = std::move(report)] { Send(report); }});
}

void AnalyticEvents::Send(const Report& report) {
    auto& event = platform::TolvaneAnalytics::Create("game_handled_exception");
    event.AddParam("module", kModuleName).AddParam("version", kModuleVersion);
    // An absent source or message adds no parameter at all, rather than an empty one.
    if (report.source) event.AddParam("source", *report.source);
    event.AddParam("reason", report.reason);
    if (report.message) event.AddParamWithValidation("message", ValidateMessage(*report.message));
    event.Send(/*withConsentParams=*/false, "SendAsync");
}

std::string AnalyticEvents::ExtractRelativePath(const std::string& path) const {
    // An empty path stays empty instead of being resolved against the folder.
    return path.empty() ? path : core::Path::GetRelativePath(_persistentDataPath, path);
}

std::string AnalyticEvents::JoinRelativePaths(const std::vector<std::string>& paths) const {
    std::vector<std::string> relativePaths;
    for (const std::string& path : paths) relativePaths.push_back(ExtractRelativePath(path));
    return Join(relativePaths, " | ");
}

std::string AnalyticEvents::ValidateMessage(const std::string& message) {
    // Masking comes before the cut: a folder path cut in half would no longer match and would stay
    // in the message. It also covers paths inside exception texts, which were never made relative.
    const std::string masked = ReplaceAll(message, _persistentDataPath, "_persistentDataPath");
    // Counted in characters, so that no character is cut in two.
    return IsLengthLimitEnabled() ? Truncate(masked, kDefaultLengthLimit) : masked;
}

bool AnalyticEvents::IsLengthLimitEnabled() {
    // Once the setting is held, the configuration is not asked again. Until the configuration has
    // loaded nothing is stored, so each message tries anew.
    if (!_isLogLengthLimitEnabled && core::ProjectContext::IsProjectContext()) {
        const platform::IConfigController* config = core::ProjectContext::TryGetInstance<platform::IConfigController>();
        if (config && config->IsConfigLoaded()) {
            // Only the value 1 keeps the limit; any other number turns it off for later messages.
            _isLogLengthLimitEnabled = config->GetConfigValue(kLimitLogsParamName, 1) == 1;
        }
    }
    // Messages sent before the setting is known are cut as if the limit were on.
    return _isLogLengthLimitEnabled.value_or(true);
}

}  // namespace veltrix::storage
