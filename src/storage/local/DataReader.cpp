#include "storage/local/DataReader.h"

#include "core/files/File.h"
#include "core/files/FileException.h"
#include "storage/local/AnalyticEvents.h"
#include "storage/local/Seal.h"

namespace veltrix::storage {
namespace {

ReadResult ReadNextCopy(Backups backups) {
    const std::string copy = backups.TakeUnchecked();
    ReadResult result{.backups = std::move(backups)};
    try {
        result.bytes = core::File::ReadAllBytes(copy);
        if (result.bytes.empty()) {
            result.failureReason = ReadFailureReason::FileIsEmpty;
        } else if (const std::optional<size_t> length = Unseal(result.backups.Path().RecordName(), result.bytes)) {
            result.bytes.resize(*length);
        } else {
            result.bytes.clear();
            result.isDamaged = true;
        }
    } catch (const core::FileException& error) {
        result.failureReason = ReadFailureReason::Undefined;
        result.exception = error.what();
        result.isRefused = error.IsRefusal();
    }
    return result;
}

}  // namespace

DataReader::DataReader(int saveFilesCount, AnalyticEvents& analytic, Hold hold)
    : _saveFilesCount(saveFilesCount), _analytic(analytic), _hold(std::move(hold)) {}

ReadResult DataReader::Read(const PathData& path, const std::stop_token& token) const {
    Backups backups(path, _saveFilesCount, _analytic);
    if (backups.IsEmpty()) {
        ReadResult missing{ReadFailureReason::FileNotFound, std::move(backups)};
        _analytic.SendReadFailure(missing);
        return missing;
    }
    if (token.stop_requested()) return {ReadFailureReason::OperationCanceled, std::move(backups)};

    ReadResult latest = ReadNextCopy(std::move(backups));
    if (latest.IsSuccess()) return latest;
    _analytic.SendReadFailure(latest);
    // Mends a loss: a latest copy that the player may not read (one that a run as root left behind) gave way to the
    // older ones, and the next writes rotated it out.
    if (latest.isRefused) {
        if (_hold) _hold(path.fullPath);
        return latest;
    }
    ReadResult older;
    ReadFromBackups(latest, {}, older);
    return older;
}

bool DataReader::Restore(const ReadResult& rejected, const Accept& accept) const {
    _analytic.SendDeserializationFailure(rejected.backups.FullPath());
    ReadResult older;
    return ReadFromBackups(rejected, accept, older);
}

// No wait before each older copy: the caller has waited for the path's queue, or runs inside it, and on the main
// thread nothing can be queued for the path while the walk goes on.
bool DataReader::ReadFromBackups(const ReadResult& mainResult, const Accept& accept, ReadResult& last) const {
    last = mainResult;
    while (last.backups.HasUnchecked()) {
        last = ReadNextCopy(last.backups);
        if (last.IsSuccess() && (!accept || (!last.isDamaged && accept(last.bytes)))) {
            _analytic.SendBackupSuccessfullyRestored(mainResult);
            return true;
        }
        _analytic.SendBackupRestoreFailure(last);
        // What the refused copy holds may be newer than every copy before it.
        if (last.isRefused) {
            if (_hold) _hold(mainResult.backups.FullPath());
            return false;
        }
    }
    _analytic.SendAllBackupsRestoreFailure(mainResult.backups.FullPath());
    return false;
}

}  // namespace veltrix::storage
