/*
 * Gathers resource bodies in one growing data block, beside a table of their hashes, offsets and
 * lengths, and joins everything into a package on request. The name and text overloads end in the
 * hash overload of Add, which alone changes the table, the hash set and the data, so the three
 * stay in step. Build only reads this state, so more can be added and the package built again.
 */
#include "net/kvr/KvrWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/compression/GZipUtils.h"
#include "net/kvr/HashValue.h"

namespace veltrix::net {

namespace {

template <class Record>
void Append(Bytes& package, const Record& record) {
    // Copies the record's memory as it lies, so the struct's layout is the file's layout.
    const auto* first = reinterpret_cast<const uint8_t*>(&record);
    package.insert(package.end(), first, first + sizeof(Record));
}

KVRCategoryHeader MakeCategory(std::string_view name, size_t count) {
    // The field has 16 bits: a count of 70000 is stored as 65535 instead of wrapping to 4464.
    const size_t clamped = std::min<size_t>(count, std::numeric_limits<uint16_t>::max());
    return {HashValue::Hash(name), static_cast<uint16_t>(clamped)};
}

}  // namespace

KvrWriter& KvrWriter::Add(std::string_view name, ByteView body) {
    const uint32_t hash = HashValue::Hash(name);
    if (_hashes.contains(hash)) throw std::invalid_argument(fmt::format("the hash of '{}' is taken", name));
    return Add(hash, body);
}

KvrWriter& KvrWriter::Add(uint32_t hash, ByteView body) {
    if (_data.size() + body.size() > std::numeric_limits<uint32_t>::max()) {
        throw std::length_error("the package is too large");
    }
    if (!_hashes.insert(hash).second) throw std::invalid_argument(fmt::format("the hash {} is taken", hash));
    // The offset must be taken before the body goes in, and the length is the size before
    // compression. Uncompressed bodies of 3, 0 and 5 bytes start at 0, 3 and 4, as the empty one
    // leaves a filler byte.
    _resources.push_back({hash, static_cast<uint32_t>(_data.size()), static_cast<uint32_t>(body.size())});
    if (_dataType == KVRDataType::Compressed) {
        const Bytes member = core::GZipUtils::Compress(body);
        _data.insert(_data.end(), member.begin(), member.end());
    } else {
        _data.insert(_data.end(), body.begin(), body.end());
        // Readers want every body to start inside the file, an empty one too.
        if (body.empty()) _data.push_back(0);
    }
    return *this;
}

KvrWriter& KvrWriter::AddText(std::string_view name, std::string_view text) {
    return Add(name, AsBytes(text));
}

KvrWriter& KvrWriter::AddCategory(std::string_view name, size_t count) {
    _categories.push_back(MakeCategory(name, count));
    return *this;
}

Bytes KvrWriter::Build() const {
    std::vector<KVRCategoryHeader> categories = _categories;
    if (categories.empty()) categories.push_back(MakeCategory("", _resources.size()));

    Bytes package;
    Append(package, KVRFileHeader{.dataType = _dataType,
                                  .categoriesCount = static_cast<uint32_t>(categories.size()),
                                  .resourcesCount = static_cast<uint32_t>(_resources.size())});
    for (const KVRCategoryHeader& category : categories) Append(package, category);
    for (const KVRResourceHeader& resource : _resources) Append(package, resource);
    package.insert(package.end(), _data.begin(), _data.end());
    return package;
}

}  // namespace veltrix::net
