/*
 * Copies the resource table in file order and looks hashes up by linear search, so the first of
 * several equal hashes wins.
 */
#include "net/kvr/SimpleKvrPackageParser.h"

#include <algorithm>

namespace veltrix::net {

const KVRResourceHeader* SimpleKvrPackageParser::GetResourceHeader(uint32_t hash) const {
    const auto found =
        std::ranges::find_if(_resources, [hash](const KVRResourceHeader& record) { return record.hashName == hash; });
    // Points into the vector, so it is valid only until HandleResources runs again.
    return found == _resources.end() ? nullptr : &*found;
}

void SimpleKvrPackageParser::HandleResources(const KvrReader& reader) {
    _resources.clear();
    _resources.reserve(reader.Header().resourcesCount);
    reader.ForEachResource([this](const KVRResourceHeader& record) { _resources.push_back(record); });
}

}  // namespace veltrix::net
