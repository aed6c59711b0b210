#include "core/files/File.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/FileSeam.h"

namespace veltrix::core {

namespace {

constexpr size_t kReadBlockSize = 64 * 1024;
constexpr int64_t kNanosecondsPerTick = 100;

/// An open file whose failures are thrown as those of one operation.
class OpenFile {
public:
    OpenFile(FileOperation operation, const std::string& path, int flags)
        : _operation(operation), _path(path), _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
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

bool Stamp(const std::string& path, DateTime time) {
    const int64_t ticks = std::max<int64_t>(time.ticks - DateTime::UnixEpoch().ticks, 0);
    const timespec stamp{ticks / TimeSpan::kTicksPerSecond, ticks % TimeSpan::kTicksPerSecond * kNanosecondsPerTick};
    const timespec accessAndWrite[] = {stamp, stamp};
    return ::utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) == 0;
}

void Write(const std::string& path, ByteView bytes, int mode) {
    const FileVerdict verdict = FileSeam::Ask(FileOperation::Write, path);
    const bool fails = verdict.errorCode != 0;
    if (!fails || verdict.writtenShare >= 0) {
        OpenFile file(FileOperation::Write, path, O_WRONLY | O_CREAT | mode);
        file.Write(fails ? bytes.first(static_cast<size_t>(bytes.size() * verdict.writtenShare)) : bytes);
        file.Close();
        // Where the stamp is refused the system's own stands, which is no reason to fail a finished write.
        Stamp(path, DateTime::UtcNow());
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
    if (!Stamp(path, time)) FileSeam::Fail(FileOperation::Write, path, errno);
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
    const OpenFile file(FileOperation::Read, path, O_RDONLY);
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(blockSize);
    while (const size_t count = file.Read({buffer.get(), blockSize})) consume({buffer.get(), count});
}

void File::WriteAllBytes(const std::string& path, ByteView bytes) {
    Write(path, bytes, O_TRUNC);
}

void File::WriteAllText(const std::string& path, std::string_view text) {
    WriteAllBytes(path, AsBytes(text));
}

void File::AppendBytes(const std::string& path, ByteView bytes) {
    Write(path, bytes, O_APPEND);
}

void File::WriteAtomically(const std::string& path, ByteView bytes, std::string_view temporarySuffix) {
    const std::string temporary = path + std::string(temporarySuffix);
    try {
        WriteAllBytes(temporary, bytes);
        Move(temporary, path);
    } catch (const FileException&) {
        // The first failure is the one to report, so this deletion's own is dropped.
        if (FileSeam::Ask(FileOperation::Delete, temporary).errorCode == 0) ::unlink(temporary.c_str());
        throw;
    }
}

void File::WriteTextAtomically(const std::string& path, std::string_view text) {
    WriteAtomically(path, AsBytes(text));
}

void File::Move(const std::string& from, const std::string& to) {
    FileSeam::Pass(FileOperation::Move, to);
    if (std::rename(from.c_str(), to.c_str()) != 0) FileSeam::Fail(FileOperation::Move, from, errno);
}

void File::Copy(const std::string& from, const std::string& to) {
    WriteAllBytes(to, ReadAllBytes(from));
}

void File::Delete(const std::string& path) {
    FileSeam::Pass(FileOperation::Delete, path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) FileSeam::Fail(FileOperation::Delete, path, errno);
}

}  // namespace veltrix::core
