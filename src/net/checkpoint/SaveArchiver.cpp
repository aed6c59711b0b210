#include "net/checkpoint/SaveArchiver.h"

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "core/files/Path.h"
#include "engine/assets/Zip.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::net {

namespace {

constexpr size_t kCopyBlockSize = 64 * 1024;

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
    std::vector<ZipEntry> entries;
    std::string failedFiles;
    for (const std::string& path : core::Directory::GetFiles(folder, core::SearchOption::AllDirectories)) {
        const std::string name = core::Path::GetRelativePath(folder, path);
        Bytes content;
        if (!TryCopyFile(path, content)) failedFiles += name + "\n";
        entries.push_back({name, std::move(content), ZipLevel::Fastest});
    }
    if (!failedFiles.empty()) entries.push_back({"FailedFiles.txt", ToBytes(failedFiles)});
    return {WriteZip(entries), failedFiles.empty()};
}

}  // namespace veltrix::net
