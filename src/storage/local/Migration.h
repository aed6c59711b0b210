#pragma once

#include <string>
#include <vector>

namespace veltrix::storage {

class AnalyticEvents;

/// Plain files of an older storage scheme, and the record that they become.
struct MigrationInfo {
    std::string targetFileName;
    /// An absolute path.
    std::string targetDirectory;
    std::vector<std::string> fullPathsFromEarlyToLate;

    bool IsValid() const;
};

/// The names appear in analytics messages.
enum class MigrationFailureReason { Undefined, InvalidMigrationInfo, DataAlreadyExistsOnDisk };

/// Moves legacy files into a ring of copies. Call it before anything else touches that record.
class Migration {
public:
    Migration(int saveFilesCount, AnalyticEvents& analytic);

    /// Keeps the latest files that fit the ring and deletes the rest. A failure is reported and gives false.
    bool TryMigrate(const MigrationInfo& info) const;

private:
    bool TryMoveAndDeleteFiles(const MigrationInfo& info) const;

    int _saveFilesCount;
    AnalyticEvents& _analytic;
};

}  // namespace veltrix::storage
