#include "storage/local/Backups.h"

#include <algorithm>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "core/files/Path.h"
#include "storage/local/AnalyticEvents.h"

namespace veltrix::storage {
namespace {

constexpr size_t kIdLength = 2;

std::optional<int> ParseId(std::string_view file) {
    int id = 0;
    for (const char digit : file.substr(file.size() - kIdLength)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        id = id * 10 + (digit - '0');
    }
    return id;
}

}  // namespace

Backups::Backups(std::string fullPath) {
    _path.fullPath = std::move(fullPath);
}

Backups::Backups(PathData path, int saveFilesCount, AnalyticEvents& analytic)
    : _path(std::move(path)), _saveFilesCount(saveFilesCount) {
    Listing found = FindBackups(_path);
    if (!found.wronglyNamed.empty()) analytic.SendIncorrectBackupNamingError(found.wronglyNamed);
    _sorted = std::move(found.copies);
    OrderFullRingByAge(saveFilesCount);
    // A copy that will not go stays in the list, since it still decides the order of the others: dropped from it, the
    // next listing would find it again and could take it for later than the copy written next, losing that write.
    int deleted = 0;
    while (Count() - deleted > saveFilesCount &&
           DataRemover{analytic}.DeleteFile(_path.CopyPath(_sorted.Ids()[deleted]))) {
        ++deleted;
    }
    _sorted = _sorted.ExceptEarliestRange(deleted);
}

std::string Backups::GetWritePath() const {
    return _path.CopyPath(_sorted.GetNextWriteIndex(_saveFilesCount));
}

Backups::Listing Backups::FindBackups(const PathData& path) {
    if (!core::Directory::Exists(path.pathToDirectory)) return {};
    const std::string prefix = path.fileName + std::string(kBackupPostfix);
    std::vector<int> ids;
    std::vector<std::string> wronglyNamed;
    for (const std::string& file : core::Directory::GetFiles(path.pathToDirectory)) {
        const std::string name = core::Path::GetFileName(file);
        if (name.size() != prefix.size() + kIdLength || !name.starts_with(prefix)) continue;
        if (const auto id = ParseId(name)) {
            ids.push_back(*id);
        } else {
            wronglyNamed.push_back(file);
        }
    }
    return {SortedBackups(std::move(ids)), std::move(wronglyNamed)};
}

bool Backups::LooksLikeCopy(std::string_view file) {
    const std::string name = core::Path::GetFileName(file);
    return name.size() > kIdLength && name.substr(0, name.size() - kIdLength).ends_with(kBackupPostfix);
}

// Our own writes always leave a number free. If every number is taken all the same, say in a folder pieced together
// from a device backup, no gap marks the latest copy and only the write times can tell: by the numbers alone an older
// copy would be read as the record, and the trimming would delete a newer one.
void Backups::OrderFullRingByAge(int saveFilesCount) {
    if (Count() != saveFilesCount + 1 || !_sorted.AreIdsContinuous() || _sorted.GetEarliest() != 0) return;
    const auto age = [&](int id) { return std::pair(core::File::GetLastWriteTimeUtc(_path.CopyPath(id)), id); };
    _sorted.MakeLatest(std::ranges::max(_sorted.Ids(), {}, age));
}

std::string Backups::TakeUnchecked() {
    ++_checkedCount;
    return _path.CopyPath(_sorted.Ids()[Count() - _checkedCount]);
}

bool DataRemover::DeleteFile(const std::string& path) const {
    if (path.empty()) return true;
    try {
        core::File::Delete(path);
        return true;
    } catch (const core::FileException& error) {
        analytic.SendDeleteFailure(error, path);
        return false;
    }
}

void DataRemover::DeleteFiles(std::span<const std::string> paths) const {
    for (const std::string& path : paths) DeleteFile(path);
}

}  // namespace veltrix::storage
