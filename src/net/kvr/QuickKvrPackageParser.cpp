/*
 * Indexes the resource table by hash, replacing the former index each time a package is handled.
 */
#include "net/kvr/QuickKvrPackageParser.h"

namespace veltrix::net {

const KVRResourceHeader* QuickKvrPackageParser::GetResourceHeader(uint32_t hash) const {
    const auto found = _resources.find(hash);
    return found == _resources.end() ? nullptr : &found->second;
}

void QuickKvrPackageParser::HandleResources(const KvrReader& reader) {
    _resources.clear();
    _resources.reserve(reader.Header().resourcesCount);
    // Of records that share a hash the first is kept, as try_emplace ignores later ones.
    reader.ForEachResource(
        [this](const KVRResourceHeader& record) { _resources.try_emplace(uint32_t{record.hashName}, record); });
}

}  // namespace veltrix::net
