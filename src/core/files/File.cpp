#include "core/files/File.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/FileSeam.h"
#include "engine/base/FileAccess.h"

namespace veltrix::core {

namespace {

constexpr size_t kReadBlockSize = 64 * 1024;
constexpr int64_t kNanosecondsPerTick = 100;

/// The access and write times, both at `time`.
std::array<timespec, 2> StampOf(DateTime time) {
    const int64_t ticks = std::max<int64_t>(time.ticks - DateTime::UnixEpoch().ticks, 0);
    const timespec stamp{ticks / TimeSpan::kTicksPerSecond, ticks % TimeSpan::kTicksPerSecond * kNanosecondsPerTick};
    return {stamp, stamp};
}

/// An open file whose failures are thrown as those of one operation.
class OpenFile {
public:
    /// Takes the descriptor of one of `FileAccess`'s opens, whose failure it throws.
    OpenFile(FileOperation operation, const std::string& path, int descriptor)
        : _operation(operation), _path(path), _descriptor(descriptor) {
        if (_descriptor < 0) Fail();
    }
    ~OpenFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// 0 at the end of the file.
    size_t Read(std::span<uint8_t> buffer) const {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(_descriptor, buffer.data(), buffer.size()));
        if (count < 0) Fail();
        return count;
    }

    void Write(ByteView bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(_descriptor, bytes.data(), bytes.size()));
            if (count < 0) Fail();
            bytes = bytes.subspan(count);
        }
    }

    /// Where the stamp is refused the system's own stands, which is no reason to fail a finished write.
    void Stamp(DateTime time) const { ::futimens(_descriptor, StampOf(time).data()); }

    /// Some file systems report a failed write only here.
    void Close() {
        if (::close(std::exchange(_descriptor, -1)) != 0 && errno != EINTR) Fail();
    }

private:
    [[noreturn]] void Fail() const { FileSeam::Fail(_operation, _path, errno); }

    FileOperation _operation;
    const std::string& _path;
    int _descriptor;
};

struct stat StatusOf(const std::string& path) {
    FileSeam::Pass(FileOperation::Read, path);
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) FileSeam::Fail(FileOperation::Read, path, errno);
    return status;
}

/// How a write opens its file: in place (O_TRUNC or O_APPEND), or made anew.
enum class Opening { Truncate, Append, Fresh };

void Write(const std::string& path, ByteView bytes, Opening opening) {
    const FileVerdict verdict = FileSeam::Ask(FileOperation::Write, path);
    const bool fails = verdict.errorCode != 0;
    if (!fails || verdict.writtenShare >= 0) {
        // No write follows a link or a second name out of the data folder.
        const int descriptor =
            opening == Opening::Fresh
                ? FileAccess::CreateFresh(path)
                : FileAccess::OpenForWriting(path, O_CREAT | (opening == Opening::Append ? O_APPEND : O_TRUNC));
        OpenFile file(FileOperation::Write, path, descriptor);
        file.Write(fails ? bytes.first(static_cast<size_t>(bytes.size() * verdict.writtenShare)) : bytes);
        file.Stamp(DateTime::UtcNow());
        file.Close();
    }
    if (fails) FileSeam::Fail(FileOperation::Write, path, verdict.errorCode);
}

}  // namespace

bool File::Exists(const std::string& path) {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

int64_t File::Size(const std::string& path) {
    return StatusOf(path).st_size;
}

DateTime File::GetLastWriteTimeUtc(const std::string& path) {
    const timespec stamp = StatusOf(path).st_mtim;
    return DateTime::FromUnixSeconds(stamp.tv_sec) + TimeSpan{stamp.tv_nsec / kNanosecondsPerTick};
}

void File::SetLastWriteTimeUtc(const std::string& path, DateTime time) {
    FileSeam::Pass(FileOperation::Write, path);
    // A link at the name keeps its target's time: a stamp set through it would change a file elsewhere.
    const FileAccess::Place place(path);
    if (!place.IsOpen() || ::utimensat(place.Folder(), place.Name(), StampOf(time).data(), AT_SYMLINK_NOFOLLOW) != 0) {
        FileSeam::Fail(FileOperation::Write, path, errno);
    }
}

Bytes File::ReadAllBytes(const std::string& path) {
    Bytes bytes;
    ReadBlocks(path, kReadBlockSize, [&](ByteView block) { bytes.insert(bytes.end(), block.begin(), block.end()); });
    return bytes;
}

std::string File::ReadAllText(const std::string& path) {
    std::string text;
    ReadBlocks(path, kReadBlockSize, [&](ByteView block) { text += AsText(block); });
    return text;
}

void File::ReadBlocks(const std::string& path, size_t blockSize, const std::function<void(ByteView)>& consume) {
    FileSeam::Pass(FileOperation::Read, path);
    const OpenFile file(FileOperation::Read, path, FileAccess::OpenForReading(path));
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(blockSize);
    while (const size_t count = file.Read({buffer.get(), blockSize})) consume({buffer.get(), count});
}

void File::WriteAllBytes(const std::string& path, ByteView bytes) {
    Write(path, bytes, Opening::Truncate);
}

void File::WriteAllText(const std::string& path, std::string_view text) {
    WriteAllBytes(path, AsBytes(text));
}

void File::AppendBytes(const std::string& path, ByteView bytes) {
    Write(path, bytes, Opening::Append);
}

void File::WriteNewFile(const std::string& path, ByteView bytes) {
    Write(path, bytes, Opening::Fresh);
}

void File::WriteAtomically(const std::string& path, ByteView bytes, std::string_view temporarySuffix) {
    const std::string temporary = path + std::string(temporarySuffix);
    try {
        WriteNewFile(temporary, bytes);
        Move(temporary, path);
    } catch (const FileException&) {
        // The first failure is the one to report, so this deletion's own is dropped.
        if (FileSeam::Ask(FileOperation::Delete, temporary).errorCode == 0) FileAccess::Remove(temporary);
        throw;
    }
}

void File::WriteTextAtomically(const std::string& path, std::string_view text) {
    WriteAtomically(path, AsBytes(text));
}

void File::Move(const std::string& from, const std::string& to) {
    FileSeam::Pass(FileOperation::Move, to);
    if (FileAccess::Move(from, to) != 0) FileSeam::Fail(FileOperation::Move, from, errno);
}

void File::Copy(const std::string& from, const std::string& to) {
    WriteAllBytes(to, ReadAllBytes(from));
}

void File::Delete(const std::string& path) {
    FileSeam::Pass(FileOperation::Delete, path);
    if (FileAccess::Remove(path) != 0 && errno != ENOENT) FileSeam::Fail(FileOperation::Delete, path, errno);
}

}  // namespace veltrix::core
