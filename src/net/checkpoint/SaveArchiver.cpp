#include "net/checkpoint/SaveArchiver.h"

#include <list>
#include <memory>

#include <zip.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "core/files/Path.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::net {

namespace {

constexpr uint32_t kDefaultLevel = 0;
constexpr uint32_t kFastestLevel = 1;
constexpr size_t kCopyBlockSize = 64 * 1024;

/// A ZIP archive being written to memory.
class ZipWriter {
public:
    ZipWriter() : _buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free) {
        _archive.reset(zip_open_from_source(_buffer.get(), ZIP_TRUNCATE, nullptr));
        if (!_archive) throw std::bad_alloc();
        zip_source_keep(_buffer.get());
    }

    void Add(const std::string& name, Bytes content, uint32_t level) {
        // The library reads the content only when the archive is closed.
        const Bytes& kept = _contents.emplace_back(std::move(content));
        zip_source_t* source = zip_source_buffer(_archive.get(), kept.data(), kept.size(), 0);
        const zip_int64_t index = zip_file_add(_archive.get(), name.c_str(), source, ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error(zip_strerror(_archive.get()));
        }
        zip_set_file_compression(_archive.get(), index, ZIP_CM_DEFLATE, level);
    }

    Bytes Close() {
        // The library writes nothing at all for an archive without entries; that is a lone end record.
        if (_contents.empty()) return {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        if (zip_close(_archive.get()) != 0) throw std::runtime_error(zip_strerror(_archive.get()));
        (void)_archive.release();

        zip_stat_t status;
        if (zip_source_stat(_buffer.get(), &status) != 0 || zip_source_open(_buffer.get()) != 0) {
            throw std::runtime_error("The archive cannot be read back");
        }
        Bytes bytes(status.size);
        zip_source_read(_buffer.get(), bytes.data(), bytes.size());
        zip_source_close(_buffer.get());
        return bytes;
    }

private:
    std::list<Bytes> _contents;
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> _buffer;
    std::unique_ptr<zip_t, decltype(&zip_discard)> _archive{nullptr, zip_discard};
};

/// On failure `content` keeps what could be read.
bool TryCopyFile(const std::string& path, Bytes& content) {
    try {
        core::File::ReadBlocks(path, kCopyBlockSize,
                               [&](ByteView block) { content.insert(content.end(), block.begin(), block.end()); });
        return true;
    } catch (const core::FileException&) {
        return false;
    }
}

}  // namespace

SaveArchive SaveArchiver::TryToArchive() {
    try {
        return Archive(core::ApplicationUtils::SaveDirectory());
    } catch (const std::exception& error) {
        platform::TolvaneAnalytics::HandledException("checkpoint", {}, "undefined", "1.1.0", {}, error.what());
        return {};
    }
}

SaveArchive SaveArchiver::Archive(const std::string& folder) {
    ZipWriter zip;
    std::string failedFiles;
    for (const std::string& path : core::Directory::GetFiles(folder, core::SearchOption::AllDirectories)) {
        const std::string name = core::Path::GetRelativePath(folder, path);
        Bytes content;
        if (!TryCopyFile(path, content)) failedFiles += name + "\n";
        zip.Add(name, std::move(content), kFastestLevel);
    }
    if (!failedFiles.empty()) zip.Add("FailedFiles.txt", ToBytes(failedFiles), kDefaultLevel);
    return {zip.Close(), failedFiles.empty()};
}

}  // namespace veltrix::net
