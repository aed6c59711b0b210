#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/FileBinaryDataProvider.h"
#include "storage/Schema.h"

namespace veltrix::net {

struct KVCSCachedContentData {
    std::vector<std::string> cachedData;

    static constexpr auto Schema =
        storage::Record<1>("KVCSCachedContentData", storage::ArrayField<1>(&KVCSCachedContentData::cachedData));
};

/// The list of content paths whose files were written whole and verified.
class ICachedContentProvider {
public:
    virtual ~ICachedContentProvider() = default;

    virtual bool HasContent(const std::string& path) const = 0;
    virtual void AddContent(const std::string& path) = 0;
    virtual void RemoveContent(const std::string& path) = 0;
    /// The content's absolute path; empty for a path that may not name a file of the store.
    virtual std::string GetContentPath(const std::string& path) const = 0;
};

/// Keeps that list in a file beside the content. Main thread only.
class CachedContentProvider final : public ICachedContentProvider {
public:
    explicit CachedContentProvider(std::unique_ptr<core::IBinaryDataProvider> store);

    bool HasContent(const std::string& path) const override { return _cachedContent.contains(path); }
    void AddContent(const std::string& path) override;
    void RemoveContent(const std::string& path) override;
    std::string GetContentPath(const std::string& path) const override;

    /// The list file's container, read and written in the safe forms: a failure is reported, never thrown.
    static bool ConvertBytesToObject(ByteView bytes, std::optional<KVCSCachedContentData>& list);
    static std::optional<Bytes> ConvertObjectToBytes(const KVCSCachedContentData& list);

private:
    void Save();

    std::unique_ptr<core::IBinaryDataProvider> _store;
    std::set<std::string> _cachedContent;
};

}  // namespace veltrix::net
