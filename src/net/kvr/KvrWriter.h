#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/base/Bytes.h"
#include "net/kvr/KvrFormat.h"

namespace veltrix::net {

/// Builds a package in memory, for tools, the back end and tests. The same input gives the same bytes.
class KvrWriter {
public:
    explicit KvrWriter(KVRDataType dataType = KVRDataType::Compressed) : _dataType(dataType) {}

    /// Throws when the hash is taken: no reader could ever reach the second resource.
    KvrWriter& Add(std::string_view name, ByteView body);
    KvrWriter& Add(uint32_t hash, ByteView body);
    KvrWriter& AddText(std::string_view name, std::string_view text);

    KvrWriter& AddCategory(std::string_view name, size_t count);

    /// A package that was given no category gets the root one, because level packs without any are rejected.
    Bytes Build() const;

private:
    KVRDataType _dataType;
    std::vector<KVRCategoryHeader> _categories;
    std::vector<KVRResourceHeader> _resources;
    std::unordered_set<uint32_t> _hashes;
    Bytes _data;
};

}  // namespace veltrix::net
