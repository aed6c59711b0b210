#pragma once

#include <atomic>
#include <exception>

#include "engine/base/Object.h"
#include "storage/local/Disk.h"
#include "storage/local/Migration.h"
#include "storage/local/Results.h"

namespace veltrix::storage {

/// Reports what local storage survived. Events may be asked for on any thread and go out, in order, on the main one.
class AnalyticEvents : public Object {
public:
    explicit AnalyticEvents(Disk disk);

    void SendReadFailure(const ReadResult& result);
    void SendBackupSuccessfullyRestored(const ReadResult& mainResult);
    void SendBackupRestoreFailure(const ReadResult& result);
    void SendAllBackupsRestoreFailure(const std::string& fullPath);
    void SendDeserializationFailure(const std::string& fullPath);
    void SendDeleteFailure(const std::exception& error, const std::string& path);
    /// Main thread only. A cancelled write is not reported, and lack of space only once.
    void SendWriteFailure(const WriteResult& result, size_t size);
    void SendIncorrectBackupNamingError(const std::vector<std::string>& files);
    void SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason, std::string_view error = {});
    void SendIncorrectPathOnDataWrapperCreation(const std::string& directory, const std::string& fileName,
                                                const std::string& wrapperName, const std::exception& error);
    void SendUnexpectedTaskException(const std::exception& error);

private:
    struct Report {
        const char* reason;
        std::optional<std::string> source;
        std::optional<std::string> message;
    };

    void Post(Report report);
    void Send(const Report& report);
    std::string ExtractRelativePath(const std::string& path) const;
    std::string JoinRelativePaths(const std::vector<std::string>& paths) const;
    std::string ValidateMessage(const std::string& message);
    bool IsLengthLimitEnabled();

    const std::string _persistentDataPath;
    Disk _disk;
    // The game builds one storage for the run, so these hold for the run; each test's storage starts afresh.
    bool _outOfDiskSpaceEventSent = false;
    std::atomic<int> _incorrectNamingSentCount = 0;
    /// Settled for the run once the remote configuration has loaded.
    std::optional<bool> _isLogLengthLimitEnabled;
};

}  // namespace veltrix::storage
