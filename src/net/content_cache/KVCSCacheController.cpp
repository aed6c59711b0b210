#include "net/content_cache/KVCSCacheController.h"

#include <filesystem>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/base/Workers.h"
#include "net/content_cache/KvcsAnalytics.h"

namespace veltrix::net {

using core::Directory;
using core::File;
using enum KvcsAnalytics::Reason;

namespace {

bool WriteVerified(const std::string& contentPath, const std::string& file, ByteView bytes, uint32_t expectedCrc) {
    try {
        Directory::CreateParentOf(file);
        File::WriteAtomically(file, bytes);
        // 0 is the service's word for no CRC, and the download takes it so: compared, it would delete every such
        // copy, and the bundle would be fetched again on each use.
        if (expectedCrc == 0 || core::CrcCalculator::GetCrc(file) == expectedCrc) return true;
        File::Delete(file);
    } catch (const std::exception& error) {
        KvcsAnalytics::SendGameHandledException(write_exception, contentPath, error.what());
    }
    return false;
}

/// Goes up only through the folders that the content path itself names, so never as far as the store's root.
void PruneEmptyFolders(const std::string& contentPath, const std::string& file) {
    std::filesystem::path named = std::filesystem::path(contentPath).lexically_normal().parent_path();
    std::filesystem::path folder = std::filesystem::path(file).lexically_normal().parent_path();
    for (; !named.empty() && std::filesystem::is_empty(folder); named = named.parent_path()) {
        Directory::Delete(folder);
        folder = folder.parent_path();
    }
}

}  // namespace

KVCSCacheController::KVCSCacheController(std::unique_ptr<ICachedContentProvider> cachedContentProvider)
    : _cachedContentProvider(std::move(cachedContentProvider)) {}

std::string KVCSCacheController::GetContentAbsolutePath(const std::string& contentPath) const {
    return _cachedContentProvider->GetContentPath(contentPath);
}

bool KVCSCacheController::ContentCached(const std::string& contentPath) const {
    return _cachedContentProvider->HasContent(contentPath) && FileExists(GetContentAbsolutePath(contentPath));
}

BundlePtr KVCSCacheController::GetContent(const std::string& contentPath) {
    if (!ContentCached(contentPath)) return nullptr;
    std::string file;
    BundlePtr bundle;
    // The load reports a bad file as no bundle, but the list and the file system may still throw on the way there
    // (a list that answers from disk, or no memory for a large file): that is reported and gives no bundle.
    try {
        file = GetContentAbsolutePath(contentPath);
        bundle = Bundle::LoadFromFile(file);
    } catch (const std::exception& error) {
        KvcsAnalytics::SendGameHandledException(read_exception, contentPath, error.what());
        return nullptr;
    }
    if (!bundle) {
        KvcsAnalytics::SendGameHandledException(read_exception, file, "error on load asset bundle from file");
        InvalidateCachedFile(contentPath);
    }
    return bundle;
}

void KVCSCacheController::MarkContentCached(const std::string& contentPath) {
    if (FileExists(GetContentAbsolutePath(contentPath))) _cachedContentProvider->AddContent(contentPath);
}

void KVCSCacheController::RemoveCachedContentPath(const std::string& contentPath) {
    _cachedContentProvider->RemoveContent(contentPath);
}

void KVCSCacheController::CacheContent(const std::string& contentPath, Bytes bytes, uint32_t expectedCrc) {
    const std::string file = GetContentAbsolutePath(contentPath);
    if (file.empty()) return;
    Workers::Compute<bool>(
        [=, bytes = std::move(bytes)] { return WriteVerified(contentPath, file, bytes, expectedCrc); },
        {this, [this, contentPath](bool isVerified) {
             if (isVerified) MarkContentCached(contentPath);
         }});
}

void KVCSCacheController::InvalidateCachedFile(const std::string& contentPath) {
    const std::string file = GetContentAbsolutePath(contentPath);
    if (!FileExists(file)) return;
    try {
        File::Delete(file);
        RemoveCachedContentPath(contentPath);
        PruneEmptyFolders(contentPath, file);
    } catch (const std::exception& error) {
        KvcsAnalytics::SendGameHandledException(write_exception, contentPath, error.what());
    }
}

bool KVCSCacheController::FileExists(const std::string& absolutePath) const {
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(absolutePath, error);
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
        KvcsAnalytics::SendGameHandledException(no_file, absolutePath, error.message());
        return false;
    }
    return exists;
}

}  // namespace veltrix::net
