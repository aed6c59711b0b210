/*
 * Builds a readable listing of a storage folder for the debug log. A recursive walk sorts the
 * files by name into copies, each reduced to the path of its record, and others. Each record's
 * folder is then listed again to find its copies in order, so a file changed between the two
 * passes can make them differ.
 */
#include "storage/local/LocalStorageLog.h"

#include <set>

#include <fmt/format.h>

#include "core/diagnostics/KLog.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "storage/local/Backups.h"

namespace veltrix::storage {
namespace {

constexpr std::string_view kModuleTag = "[LocalDataStorage]";

std::string DescribeRecord(const PathData& record) {
    std::string text = fmt::format("\nfile: {}\n - backups from early to late:\n", record.fileName);
    // FindBackups only lists, where constructing Backups from a path would also trim the ring, so
    // logging deletes nothing.
    const Backups::Listing found = Backups::FindBackups(record);
    for (const int id : found.copies.Ids()) {
        const std::string copy = record.CopyPath(id);
        text += fmt::format(" -- {} - last write time: {}\n", core::Path::GetFileName(copy),
                            core::File::GetLastWriteTimeUtc(copy).ToLocalTime().ToString());
    }
    return text;
}

}  // namespace

std::string DescribeFiles(const std::string& dataFolder) {
    // Copies of one record reduce to the same path, save_back00 and save_back01 both to save, so
    // the set describes it once.
    std::set<std::string> records;
    std::string otherFiles;
    for (const std::string& file : core::Directory::GetFiles(dataFolder, core::SearchOption::AllDirectories)) {
        if (Backups::LooksLikeCopy(file)) {
            // By the last "_back": a record's own name may hold the word too.
            records.insert(file.substr(0, file.rfind(kBackupPostfix)));
        } else {
            otherFiles += fmt::format("\n - {}\n", core::Path::GetFileName(file));
        }
    }
    std::string report = "Captured Files: \n";
    for (const std::string& record : records) {
        if (const auto path = PathData::TryCreate(record)) report += DescribeRecord(*path);
    }
    if (!otherFiles.empty()) report += "\nOther Files: \n" + otherFiles;
    return report;
}

void LogFilesInfo(const std::string& dataFolder) {
    core::KDebug::LogD(kModuleTag, DescribeFiles(dataFolder));
}

}  // namespace veltrix::storage
