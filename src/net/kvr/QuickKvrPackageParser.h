#pragma once

#include <unordered_map>

#include "net/kvr/KvrPackageParserBase.h"

namespace veltrix::net {

/// Answers look-ups from a hash table: for packages that are asked for many names, such as level packs.
class QuickKvrPackageParser : public KvrPackageParserBase {
protected:
    const KVRResourceHeader* GetResourceHeader(uint32_t hash) const override;
    void HandleResources(const KvrReader& reader) override;

private:
    std::unordered_map<uint32_t, KVRResourceHeader> _resources;
};

}  // namespace veltrix::net
