/*
 * Keeps the set of cached content paths in memory and mirrors it to one list file in the store.
 * The constructor reads that file, and each change to the set rewrites it whole.
 */
#include "net/content_cache/CachedContentProvider.h"

#include "core/files/Path.h"
#include "net/content_cache/KvcsAnalytics.h"
#include "storage/SerializerV1.h"

namespace veltrix::net {

using enum KvcsAnalytics::Reason;

namespace {

constexpr const char* kListFileName = "kvcs_content.data";
constexpr std::string_view kReporter = "CachedContentProvider";

}  // namespace

CachedContentProvider::CachedContentProvider(std::unique_ptr<core::IBinaryDataProvider> store)
    : _store(std::move(store)) {
    // A read that throws is reported and leaves the set empty, so construction still succeeds and
    // content counts as not cached.
    try {
        const std::optional<Bytes> bytes = _store->GetData(kListFileName);
        std::optional<KVCSCachedContentData> list;
        if (bytes && bytes->empty()) {
            KvcsAnalytics::SendGameHandledException(no_data, kReporter, "data is null or empty");
        } else if (bytes && ConvertBytesToObject(*bytes, list) && list) {
            _cachedContent.insert(list->cachedData.begin(), list->cachedData.end());
        }
    } catch (const std::exception&) {
        KvcsAnalytics::SendGameHandledException(read_exception, kReporter, "Issue with retrieving file");
    }
}

void CachedContentProvider::AddContent(const std::string& path) {
    // `second` is false for a path already listed, which saves a needless write.
    if (_cachedContent.insert(path).second) Save();
}

void CachedContentProvider::RemoveContent(const std::string& path) {
    if (_cachedContent.erase(path) > 0) Save();
}

// Only the file name is compared, so the list's name is refused in any folder:
// `a/kvcs_content.data` gives an empty path.
std::string CachedContentProvider::GetContentPath(const std::string& path) const {
    // Content of the list's own name would be written over the list and lose every entry.
    return core::Path::GetFileName(path) == kListFileName ? std::string() : _store->GetSaveKey(path);
}

bool CachedContentProvider::ConvertBytesToObject(ByteView bytes, std::optional<KVCSCachedContentData>& list) {
    return storage::v1::DeserializeContainerSafe(bytes, list);
}

std::optional<Bytes> CachedContentProvider::ConvertObjectToBytes(const KVCSCachedContentData& list) {
    return storage::v1::SerializeContainerSafe(&list);
}

void CachedContentProvider::Save() {
    const KVCSCachedContentData list{{_cachedContent.begin(), _cachedContent.end()}};
    const std::optional<Bytes> bytes = ConvertObjectToBytes(list);
    // After a failed write the set in memory keeps its change, and the next change writes the full
    // list again.
    if (!bytes || !_store->SaveData(kListFileName, *bytes)) {
        KvcsAnalytics::SendGameHandledException(write_exception, kReporter, "issue with updating file");
    }
}

}  // namespace veltrix::net
